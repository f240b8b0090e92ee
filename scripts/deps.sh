#!/usr/bin/env bash
# Installs the Debian packages that are missing for what is asked, and only those:
#   deps.sh play   building and playing the game (scripts/play.sh)
#   deps.sh web    that, and building and serving the browser edition (scripts/play_web.sh)
#   deps.sh windows  that of playing, and cross-building the Windows program and running its tests
#                  under wine (scripts/build_windows.sh, scripts/test_windows.sh)
#   deps.sh test   everything the tests and the measurements need (the default)
set -euo pipefail

play=(
    build-essential cmake pkg-config
    libsdl2-dev libfreetype-dev fonts-dejavu-core libpng-dev nlohmann-json3-dev
)
web=(emscripten binaryen nodejs)
# SDL2, zlib and libpng come from their Debian source packages (dpkg-dev unpacks them);
# GoogleTest from the sources that libgtest-dev ships.
windows=(
    mingw-w64 gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    mingw-w64-tools dpkg-dev libgtest-dev wine wine64 nsis zip unzip
    xvfb xdotool x11-apps imagemagick
)
tests=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang clang-format libclang-rt-14-dev
    xvfb xdotool x11-apps x11-utils openbox imagemagick
    lintian desktop-file-utils appstream
    chromium
)

case "${1:-test}" in
    play) packages=("${play[@]}") ;;
    web) packages=("${play[@]}" "${web[@]}") ;;
    windows) packages=("${play[@]}" "${windows[@]}") ;;
    test)
        packages=("${play[@]}" "${web[@]}" "${windows[@]}" "${tests[@]}")
        # npm comes with some builds of nodejs and is a package of its own in Debian's.
        command -v npm >/dev/null || packages+=(npm)
        ;;
    *)
        echo "usage: scripts/deps.sh [play | web | windows | test]" >&2
        exit 2
        ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
