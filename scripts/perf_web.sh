#!/usr/bin/env bash
# Measures the browser edition in headless Chromium and prints a table; it checks nothing:
# the download's size, the offline files and an offline start, the first frame, a roll with
# sound, the idle CPU of the page.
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

if [ ${#levels[@]} -eq 0 ]; then
    node tests/web/measure_page.mjs build/web/web "$idle"
    exit 0
fi
for level in "${levels[@]}"; do
    emcmake cmake -S . -B "build/web-$level" -DCMAKE_BUILD_TYPE=Release \
        -DRUXO_HOST_TOOLS="$(realpath build/host)/ruxo_host_tools.cmake" \
        -DCMAKE_CXX_FLAGS_RELEASE="-$level -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-$level -DNDEBUG" \
        2> >(grep -v '^configure: ' >&2) >/dev/null
    cmake --build "build/web-$level" -j"$jobs" >/dev/null
    echo "-$level:"
    node tests/web/measure_page.mjs "build/web-$level/web" "$idle"
    echo
done
