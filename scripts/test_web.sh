#!/usr/bin/env bash
# The browser edition's tests: built with the generators of a native tree with SDL (default
# build/debug, which also draws the desktop's first picture), installed into a folder of static
# files, and played from there in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
host=${1:-build/debug}
jobs=${JOBS:-$(nproc)}

# The build's output is kept out of the log unless the build fails, when it is what tells why.
mkdir -p build
scripts/build_web.sh "$host" >build/web_build.log 2>&1 || { cat build/web_build.log; exit 1; }
rm -rf build/web/site
cmake --install build/web --prefix build/web/site >/dev/null
cmake --build "$host" -j"$jobs" --target ruxo_game_first_picture ruxo_runner >/dev/null
"$host/tests/e2e/ruxo_game_first_picture" build/web/first_picture.png
# The table after a click on the rack's 5 zone, for the click at a fractional scale.
printf 'click 130 425\nscreenshot %s\n' "$PWD/build/web/five_picture.png" | "$host/tools/runner/ruxo_runner" - >/dev/null
# Settings files as the desktop writes them: at a first start, and saved with every value changed.
desktop=build/web/desktop_settings
rm -rf "$desktop"
mkdir -p "$desktop/first" "$desktop/changed"
printf 'settings %s\n' "$PWD/$desktop/first" | "$host/tools/runner/ruxo_runner" - >/dev/null
printf 'settings %s\nset StartingCash 500\nset OddsMultiple 3\nset MinimumBet 5\nset BetsWorkOnCome 1\nset SoundEnabled 0\nmenu 4\n' \
    "$PWD/$desktop/changed" | "$host/tools/runner/ruxo_runner" - >/dev/null

npm ci --prefix tests/web --prefer-offline --no-audit --no-fund >/dev/null
RUXO_WEB_DIR=build/web/site RUXO_WEB_GOLDEN=build/web/first_picture.png RUXO_WEB_FIVE=build/web/five_picture.png \
    RUXO_WEB_DESKTOP_SETTINGS=$desktop node --test --test-reporter=tap tests/web/
