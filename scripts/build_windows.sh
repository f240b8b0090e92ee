#!/usr/bin/env bash
# Cross-builds the Windows program into build/windows with Debian's mingw-w64, and its installer
# and zip: SDL2, zlib and libpng from Debian's own source packages (built once into
# build/windows-deps), the game's generators from a native tree (the one named, or build/host,
# made here without SDL or tests).
# JOBS sets the number of build jobs (all cores by default); TESTS=ON also builds the test
# programs, which run under wine64 (ctest --test-dir build/windows).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh windows
host=${1:-build/host}
jobs=${JOBS:-$(nproc)}
tests=${TESTS:-OFF}
deps=$PWD/build/windows-deps
prefix=$deps/prefix
toolchain=$PWD/cmake/mingw_w64.cmake
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# apt-get source through a configuration of our own: the machine's package sources with their
# source-package twins, and lists of their own, so the machine's apt setup is left as it is.
fetch_source() {
    local package=$1 apt=$deps/apt
    local options=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/sources.list.d"
                   -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o Debug::NoLocking=1)
    [ "$(id -u)" -eq 0 ] || options+=(-o APT::Sandbox::User="$(id -un)")
    if [ ! -d "$apt/lists" ]; then
        mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
        touch "$apt/sources.list"
        for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
            [ -f "$file" ] && sed -n 's/^deb \(.*\)/deb-src \1/p' "$file" >>"$apt/sources.list"
        done
        for file in /etc/apt/sources.list.d/*.sources; do
            [ -f "$file" ] && sed 's/^Types:.*/Types: deb-src/' "$file" >"$apt/sources.list.d/$(basename "$file")"
        done
        apt-get "${options[@]}" update -qq
    fi
    mkdir -p "$deps/src/$package"
    (cd "$deps/src/$package" && apt-get "${options[@]}" source -qq "$package" >/dev/null 2>&1) ||
        { echo "build_windows.sh: apt-get source $package failed" >&2; rm -rf "$deps/src/$package"; exit 1; }
}

# Builds one source package with CMake into the prefix, once.
build_library() {
    local package=$1
    shift
    [ -f "$deps/built/$package" ] && return 0
    [ -d "$deps/src/$package" ] || fetch_source "$package"
    local source
    source=$(find "$deps/src/$package" -mindepth 1 -maxdepth 1 -type d | head -n1)
    cmake -S "$source" -B "$deps/build/$package" "${generator[@]}" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DRUXO_WINDOWS_PREFIX="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
        "${launcher[@]}" "$@" >/dev/null
    cmake --build "$deps/build/$package" -j"$jobs" >/dev/null
    cmake --install "$deps/build/$package" >/dev/null
    mkdir -p "$deps/built"
    touch "$deps/built/$package"
}

build_library libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
# The headless backend's screenshots and the runner's tests need libpng, and it needs zlib, whose
# Debian source has no Windows resource file: only its static library is built, and put in by hand.
if [ ! -f "$deps/built/zlib" ]; then
    [ -d "$deps/src/zlib" ] || fetch_source zlib
    source=$(find "$deps/src/zlib" -mindepth 1 -maxdepth 1 -type d | head -n1)
    cmake -S "$source" -B "$deps/build/zlib" "${generator[@]}" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" -Wno-dev >/dev/null 2>&1
    cmake --build "$deps/build/zlib" -j"$jobs" --target zlibstatic >/dev/null
    mkdir -p "$prefix/lib" "$prefix/include" "$deps/built"
    cp "$deps/build/zlib/libzlibstatic.a" "$prefix/lib/libz.a"
    cp "$source/zlib.h" "$deps/build/zlib/zconf.h" "$prefix/include/"
    touch "$deps/built/zlib"
fi
build_library libpng1.6 -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF

if [ ! -f "$host/CMakeCache.txt" ]; then
    cmake -S . -B "$host" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DRUXO_WITH_SDL=OFF -DBUILD_TESTING=OFF \
        "${launcher[@]}" >/dev/null
fi
# The runner draws the pictures that the Windows program's window is compared with.
cmake --build "$host" -j"$jobs" --target ruxo_fontgen artgen house_edge icon_ico ruxo_runner >/dev/null

# Each wine start costs seconds: a test program runs as one test, in a wine folder of the build's own.
build=build/windows
generator_for_windows=()
[ -f "$build/CMakeCache.txt" ] || generator_for_windows=("${generator[@]}")
cmake -S . -B "$build" "${generator_for_windows[@]}" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DRUXO_WINDOWS_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING="$tests" \
    -DRUXO_HOST_TOOLS="$(realpath "$host")/ruxo_host_tools.cmake" \
    -DRUXO_HOST_RUNNER="$(realpath "$host")/tools/runner/ruxo_runner" \
    "${launcher[@]}" \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=env;WINEPREFIX=$PWD/$build/wine;WINEDEBUG=-all;WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=d;$PWD/tests/windows/run_under_wine.sh" \
    >/dev/null
cmake --build "$build" -j"$jobs"
# The installer and the zip: build/windows/ruxo-<version>-win64.exe and .zip.
(cd "$build" && cpack >/dev/null)
