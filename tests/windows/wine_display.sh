# Sourced by the tests of the Windows program under wine, with the tools the test needs, which are
# checked first. Gives the test a work folder of its own ($work), taken away with its Xvfb and
# its wine server when the test ends; wait_for; and start_wine_display SCREEN (as 1024x768x24),
# which starts a private Xvfb of that screen and points DISPLAY at it, and wine at a wine folder
# in $work, which the test may stop as a whole. The test defines fail before it starts the display.
# Usage: . wine_display.sh TOOL...
for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "FAILED: $tool is not installed"; exit 1; }
done
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -d "$work/wine" ] && wineserver -k 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

wait_for() { # seconds command...: polls every 50 ms
    local deadline=$(($(date +%s) + $1))
    shift
    until "$@"; do
        [ "$(date +%s)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

start_wine_display() {
    Xvfb -displayfd 3 -noreset -screen 0 "$1" 3>"$work/display" 2>/dev/null &
    xvfb_pid=$!
    wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$work/display")"
    export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=d
}
