#!/usr/bin/env bash
# The browser edition's tests: built with the generators of a native tree with SDL (default
# build/debug, which also draws the desktop's first picture), installed into a folder of static
# files, and played from there in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
host=${1:-build/debug}
jobs=${JOBS:-$(nproc)}

scripts/build_web.sh "$host" >/dev/null
rm -rf build/web/site
cmake --install build/web --prefix build/web/site >/dev/null
cmake --build "$host" -j"$jobs" --target ruxo_game_first_picture >/dev/null
"$host/tests/e2e/ruxo_game_first_picture" build/web/first_picture.png

npm ci --prefix tests/web --prefer-offline --no-audit --no-fund >/dev/null
RUXO_WEB_DIR=build/web/site RUXO_WEB_GOLDEN=build/web/first_picture.png \
    node --test --test-reporter=tap tests/web/
