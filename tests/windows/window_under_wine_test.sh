#!/usr/bin/env bash
# The Windows program's real window under wine on a private Xvfb: its first picture is the
# native build's first picture pixel for pixel, the right button rolls the dice, the settings
# file is written in %APPDATA%\ruxo at the first start and read back (with a byte-order mark and
# CRLF lines) at the next. Wine's desktop is a window of 1280 x 960, which gives the game a scale
# of 2. Usage: window_under_wine_test.sh GAME.exe NATIVE_RUNNER OUTPUT_DIRECTORY
set -euo pipefail
game=$(realpath "$1")
runner=$(realpath "$2")
output=$3
# shellcheck source=wine_display.sh
. "$(dirname "$0")/wine_display.sh" Xvfb xdotool xwd convert compare wine wineserver
mkdir -p "$output"
shot=$work/shot.png
fail() {
    echo "FAILED: $*"
    [ -f "$shot" ] && cp "$shot" "$output/window_failure.png" && echo "screenshot: $output/window_failure.png"
    exit 1
}

start_wine_display 1600x1200x24
settings=$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')
settings=$(winepath -u "$settings\\ruxo" 2>/dev/null)
rm -rf "$settings"

window=""
find_window() { window=$(xdotool search --name '^RUXO! version 1\.02$' 2>/dev/null | head -1) && [ -n "$window" ]; }
grab() { xwd -id "$window" -silent | convert xwd:- -sample 640x480! "png:$1"; }
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
matches() { grab "$shot" && [ "$(differing "$1" "$shot")" = 0 ]; }
start_game() {
    # The pointer rests on the rail, where no bet shows a tip.
    xdotool mousemove 1270 950
    (cd "$work" && exec wine explorer /desktop=ruxo,1280x960 "$game" >"$work/game.log" 2>&1) &
    wait_for 30 find_window || fail "no table window"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" = 1280 ] && [ "$HEIGHT" = 960 ] || fail "the window is ${WIDTH}x${HEIGHT}, not 1280x960"
}
stop_game() {
    wineserver -k 2>/dev/null || true
    wait_for 10 bash -c '! xdotool search --name "^RUXO! version 1\.02$" >/dev/null 2>&1' || true
}
golden() { # picture settings-folder: the native headless runner's first picture
    printf 'settings %s\nscreenshot %s\n' "$2" "$1" >"$work/script.txt"
    "$runner" "$work/script.txt" || fail "the native runner made no picture"
}

# The first start: the defaults' picture, and the file written with them.
mkdir -p "$work/defaults"
golden "$work/first.png" "$work/defaults"
start_game
wait_for 10 matches "$work/first.png" ||
    fail "the first picture differs from the native build's in $(differing "$work/first.png" "$shot") pixels"
[ -f "$settings/Ruxo!.ini" ] || fail "no settings file in $settings"
expected=$'[Ruxo!]\nCash=1000\nOdds=2\nMinimum=1\nWorking=0\nSound=1'
[ "$(cat "$settings/Ruxo!.ini")" = "$expected" ] || fail "the settings file reads: $(cat "$settings/Ruxo!.ini")"

# The right button rolls: the dice change (a roll may show the same faces: up to five tries).
dice() { grab "$shot" && convert "$shot" -crop 120x70+90+210 +repage rgb:- | md5sum; }
before=$(dice)
rolled=false
for _ in 1 2 3 4 5; do
    xdotool mousemove --window "$window" 1000 500 click 3
    if wait_for 5 bash -c '[ "$(xwd -id '"$window"' -silent | convert xwd:- -sample 640x480! -crop 120x70+90+210 +repage rgb:- | md5sum)" != "'"$before"'" ]'; then
        rolled=true
        break
    fi
    sleep 1
done
$rolled || fail "the right button did not roll the dice"
stop_game

# The next start reads the file back, as a player's editor may have left it.
printf '\xef\xbb\xbf[Ruxo!]\r\nCash=500\r\nOdds=3\r\nMinimum=5\r\nWorking=1\r\nSound=0\r\n' >"$settings/Ruxo!.ini"
mkdir -p "$work/edited"
cp "$settings/Ruxo!.ini" "$work/edited/"
golden "$work/edited.png" "$work/edited"
start_game
wait_for 10 matches "$work/edited.png" ||
    fail "the picture with the edited settings differs from the native build's in $(differing "$work/edited.png" "$shot") pixels"
stop_game
cp "$work/first.png" "$output/window_first.png"
echo "window under wine: passed"
