#!/usr/bin/env bash
# End-to-end check of the SDL backend: the demo under Xvfb, a click, a menu command by
# keyboard, a screenshot, a resized window, and Alt+F4.
# Usage: sdl_demo_test.sh DEMO_PROGRAM SCREENSHOT.png. Exits 77 (skipped) without Xvfb, xdotool or ImageMagick.
set -euo pipefail
demo=$1
screenshot=$2

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=game_helpers.sh
. "$here/game_helpers.sh"
game_need_tools
trap game_cleanup EXIT
game_start_xvfb
work=$game_work

XDG_CONFIG_HOME="$work" "$demo" 2>"$work/demo.log" &
game_pid=$!
find_window() { window=$(xdotool search --name '^RUXO! platform demo$' 2>/dev/null | head -1) && [ -n "$window" ]; }
game_wait_for 10 find_window
eval "$(xdotool getwindowgeometry --shell "$window")"
scale=$((WIDTH / 640))
[ "$scale" -ge 1 ] && [ "$WIDTH" -eq $((640 * scale)) ] && [ "$HEIGHT" -eq $((480 * scale)) ] || {
    echo "window is ${WIDTH}x${HEIGHT}, not a whole multiple of 640x480"
    exit 1
}

# The colour of a virtual screen pixel, from a screenshot of the window; the picture sits at
# (left, top) of the window, black around it.
left=0
top=0
window_pixel() { xwd -id "$window" -silent | convert xwd:- -format "%[hex:p{$1,$2}]" info:; }
pixel() { window_pixel $((left + $1 * scale)) $((top + $2 * scale)); }
shows() { [ "$(pixel "$1" "$2")" = "$3" ]; }
click() { xdotool mousemove --window "$window" $((left + $1 * scale)) $((top + $2 * scale)) click 1; }

# Screen pixels: the demo's client area fills the window below its caption and menu bar, and a
# square is centred on the click, so these points do not depend on the frame's measures.
game_wait_for 10 shows 160 420 C0C0C0     # the first frame is up
click 160 420
game_wait_for 10 shows 160 420 FF0000     # the click's red square
shows 160 405 C0C0C0 || { echo "the square is not where the pointer was"; exit 1; }
xwd -id "$window" -silent | convert xwd:- "$screenshot"

xdotool key alt+g c               # Game, Clear: through the menu bar's keyboard interface
game_wait_for 10 shows 160 420 C0C0C0

# A window a little larger than the picture keeps the scale and centres the picture.
xdotool windowsize "$window" $((640 * scale + 100)) $((480 * scale + 60))
left=50
top=30
game_wait_for 10 shows 160 420 C0C0C0
[ "$(window_pixel 10 10)" = 000000 ] || { echo "no black border around the picture"; exit 1; }
click 160 420
game_wait_for 10 shows 160 420 FF0000
shows 160 405 C0C0C0 || { echo "the click missed its place in the centred picture"; exit 1; }

xdotool keydown alt keydown F4
# Ended means gone or a zombie waiting for its status.
demo_ended() { local state; ! state=$(ps -o stat= -p "$game_pid") || [[ $state == Z* ]]; }
game_wait_for 10 demo_ended
status=0
wait "$game_pid" || status=$?
game_pid=""
if [ "$status" -ne 0 ]; then
    echo "the demo ended with status $status"
    cat "$work/demo.log"
    exit 1
fi
echo "passed at scale $scale"
