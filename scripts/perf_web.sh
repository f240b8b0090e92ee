#!/usr/bin/env bash
# Measures the browser edition in headless Chromium and prints a table; it checks nothing:
# the download's size, the offline files and an offline start, the first frame against a bare
# module's, a roll with sound, the idle CPU of the page.
# Usage: scripts/perf_web.sh [IDLE_SECONDS]   (20 by default)
#        scripts/perf_web.sh --levels [IDLE_SECONDS]   builds and measures it at -O2, -O3, -Os
#        and -Oz (in build/web-O2 ...), to choose the optimisation level.
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs
levels=()
if [ "${1:-}" = --levels ]; then
    levels=(O2 O3 Os Oz)
    shift
fi
idle=${1:-20}
jobs=${JOBS:-$(nproc)}
scripts/deps.sh
scripts/build_web.sh >/dev/null
npm ci --prefix tests/web --prefer-offline --no-audit --no-fund >/dev/null
# The yardstick: a bare module that puts one picture of the game's size on a canvas.
bare=build/web/bare
mkdir -p "$bare"
em++ -Os -sENVIRONMENT=web --js-library tools/perf/bare_page.js tools/perf/bare_page.cpp -o "$bare/bare.js"
cp tools/perf/bare_page.html "$bare/index.html"

if [ ${#levels[@]} -eq 0 ]; then
    node tests/web/measure_page.mjs build/web/web "$idle" "$bare"
    exit 0
fi
for level in "${levels[@]}"; do
    emcmake cmake -S . -B "build/web-$level" -DCMAKE_BUILD_TYPE=Release \
        -DRUXO_HOST_TOOLS="$(realpath build/host)/ruxo_host_tools.cmake" \
        -DCMAKE_CXX_FLAGS_RELEASE="-$level -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-$level -DNDEBUG" \
        2> >(grep -v '^configure: ' >&2) >/dev/null
    cmake --build "build/web-$level" -j"$jobs" >/dev/null
    echo "-$level:"
    node tests/web/measure_page.mjs "build/web-$level/web" "$idle" "$bare"
    echo
done
