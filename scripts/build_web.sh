#!/usr/bin/env bash
# Builds the browser edition in build/web (the page in build/web/web/) with the font, artwork and
# house edge generators of a native tree: the one named, or build/host, made here without SDL or tests.
# JOBS sets the number of build jobs (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
host=${1:-build/host}
jobs=${JOBS:-$(nproc)}
# emscripten's linker loads Debian's JavaScript modules from here.
export NODE_PATH=/usr/share/nodejs
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)

if [ ! -f "$host/CMakeCache.txt" ]; then
    cmake -S . -B "$host" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DRUXO_WITH_SDL=OFF -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build "$host" -j"$jobs" --target ruxo_fontgen artgen house_edge icon_png >/dev/null
generator_for_web=()
[ -f build/web/CMakeCache.txt ] || generator_for_web=("${generator[@]}")
# emcmake names the command it runs on the error stream; only CMake's own complaints are kept.
emcmake cmake -S . -B build/web "${generator_for_web[@]}" \
    -DRUXO_HOST_TOOLS="$(realpath "$host")/ruxo_host_tools.cmake" 2> >(grep -v '^configure: ' >&2) >/dev/null
cmake --build build/web -j"$jobs"
