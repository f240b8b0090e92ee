#!/usr/bin/env bash
# End-to-end check of the SDL backend: the demo under Xvfb, a click, a menu command by
# keyboard, a screenshot, a resized window, and Alt+F4.
# Usage: sdl_demo_test.sh DEMO_PROGRAM SCREENSHOT.png. Exits 77 (skipped) without Xvfb or xdotool.
set -euo pipefail
demo=$1
screenshot=$2

for tool in Xvfb xdotool xwd convert; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done

work=$(mktemp -d)
xvfb_pid=""
demo_pid=""
cleanup() {
    for pid in $demo_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# Polls a command until it succeeds, for at most about ten seconds.
wait_for() {
    local i
    for ((i = 0; i < 200; i++)); do
        if "$@"; then
            return 0
        fi
        sleep 0.05
    done
    echo "timed out waiting for: $* (at line ${BASH_LINENO[0]})"
    return 1
}

# Xvfb picks a free display and writes its number to the descriptor.
Xvfb -displayfd 3 -noreset -screen 0 1600x1200x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for test -s "$work/display"
export DISPLAY=":$(cat "$work/display")"

XDG_CONFIG_HOME="$work" "$demo" 2>"$work/demo.log" &
demo_pid=$!
find_window() { window=$(xdotool search --name '^RUXO! platform demo$' 2>/dev/null | head -1) && [ -n "$window" ]; }
wait_for find_window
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
wait_for shows 160 420 C0C0C0     # the first frame is up
click 160 420
wait_for shows 160 420 FF0000     # the click's red square
shows 160 405 C0C0C0 || { echo "the square is not where the pointer was"; exit 1; }
xwd -id "$window" -silent | convert xwd:- "$screenshot"

xdotool key alt+g c               # Game, Clear: through the menu bar's keyboard interface
wait_for shows 160 420 C0C0C0

# A window a little larger than the picture keeps the scale and centres the picture.
xdotool windowsize "$window" $((640 * scale + 100)) $((480 * scale + 60))
left=50
top=30
wait_for shows 160 420 C0C0C0
[ "$(window_pixel 10 10)" = 000000 ] || { echo "no black border around the picture"; exit 1; }
click 160 420
wait_for shows 160 420 FF0000
shows 160 405 C0C0C0 || { echo "the click missed its place in the centred picture"; exit 1; }

xdotool keydown alt keydown F4
# Ended means gone or a zombie waiting for its status.
demo_ended() { local state; ! state=$(ps -o stat= -p "$demo_pid") || [[ $state == Z* ]]; }
wait_for demo_ended
status=0
wait "$demo_pid" || status=$?
demo_pid=""
if [ "$status" -ne 0 ]; then
    echo "the demo ended with status $status"
    cat "$work/demo.log"
    exit 1
fi
echo "passed at scale $scale"
