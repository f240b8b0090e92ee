# Shell helpers for driving the real game under Xvfb: a private display, polling, screenshots of
# the virtual screen and pixel look-ups. Sourced by the end-to-end tests, scripts/perf.sh and the
# platform demo's measurement script.

# Everything started here is stopped by game_cleanup (install it with trap).
game_work=""
game_xvfb_pid=""
game_pid=""

game_cleanup() {
    local pid
    for pid in $game_pid $game_xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    game_pid=""
    game_xvfb_pid=""
    [ -n "$game_work" ] && rm -rf "$game_work"
    game_work=""
}

# Exits 77 (the CTest skip code) when one of the tools is missing; in CI (CI set, as CI services
# and .ci/run do) it fails instead, so that a test left out there never passes for one that ran.
game_need_tools() {
    local tool
    for tool in Xvfb xdotool xwd convert compare "$@"; do
        if ! command -v "$tool" >/dev/null; then
            if [ -n "${CI:-}" ]; then
                echo "FAILED: $tool is not installed, and CI runs every test"
                exit 1
            fi
            echo "skipped: $tool is not installed"
            exit 77
        fi
    done
}

# The start the game's end-to-end tests share: skipped without the tools, SDL's D-Bus leak
# suppressed, everything stopped at exit, the output folder made, and fail defined, which keeps
# the last screenshot ($shot) as OUTPUT/NAME_failure.png and shows the game's log.
# Usage: game_test_begin OUTPUT_DIRECTORY NAME [LABEL, shown after FAILED].
game_test_begin() {
    game_test_output=$1
    game_test_name=$2
    game_test_label=${3:-}
    local here
    here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
    game_need_tools
    # SDL loads the D-Bus library, which leaks outside the program.
    export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/lsan_suppressions.txt}
    trap game_cleanup EXIT
    mkdir -p "$game_test_output"
}

fail() {
    local picture="$game_test_output/${game_test_name}_failure.png"
    echo "FAILED${game_test_label:+ ($game_test_label)}: $*"
    [ -n "${shot:-}" ] && [ -f "$shot" ] && cp "$shot" "$picture" && echo "screenshot: $picture"
    [ -n "$game_work" ] && [ -f "$game_work/game.log" ] && cat "$game_work/game.log"
    exit 1
}

# Polls a command every 20 ms until it succeeds; gives up after the given seconds.
game_wait_for() {
    local seconds=$1
    shift
    local deadline=$(($(date +%s%N) + seconds * 1000000000))
    while ! "$@"; do
        if [ "$(date +%s%N)" -gt "$deadline" ]; then
            echo "timed out after ${seconds} s waiting for: $*" >&2
            return 1
        fi
        sleep 0.02
    done
}

# A private X server, 1600 x 1200 unless a size is given (WIDTHxHEIGHT); 1600 x 1200 gives the game
# a scale of 2. Sets DISPLAY and game_work.
game_start_xvfb() {
    game_work=$(mktemp -d)
    Xvfb -displayfd 3 -noreset -screen 0 "${1:-1600x1200}x24" 3>"$game_work/display" 2>"$game_work/xvfb.log" &
    game_xvfb_pid=$!
    game_wait_for 10 test -s "$game_work/display"
    export DISPLAY=":$(cat "$game_work/display")"
}

# Starts the game on a fresh settings directory. Sets game_pid.
game_start() {
    mkdir -p "$game_work/config"
    (cd "$game_work" && XDG_CONFIG_HOME="$game_work/config" exec "$@" >"$game_work/game.log" 2>&1) &
    game_pid=$!
}

game_find_window() {
    game_window=$(xdotool search --name '^RUXO! version 1\.02$' 2>/dev/null | head -1) && [ -n "$game_window" ]
}

# Waits for the table window and reads its scale (window pixels per virtual screen pixel).
game_wait_for_window() {
    game_wait_for 20 game_find_window || return 1
    eval "$(xdotool getwindowgeometry --shell "$game_window")"
    game_scale=$((WIDTH / 640))
    if [ "$game_scale" -lt 1 ] || [ "$WIDTH" -ne $((640 * game_scale)) ] || [ "$HEIGHT" -ne $((480 * game_scale)) ]; then
        echo "the window is ${WIDTH}x${HEIGHT}, not a whole multiple of 640x480" >&2
        return 1
    fi
}

# The virtual screen as a 640 x 480 PNG, one sample per virtual pixel.
game_grab() {
    xwd -id "$game_window" -silent | convert xwd:- -sample 640x480! "png:$1"
}

# The colour (RRGGBB) of a virtual screen pixel in a grabbed picture.
game_pixel() {
    convert "$1" -format "%[hex:p{$2,$3}]" info:
}

# A fingerprint of a rectangle (x y width height) of a grabbed picture.
game_region_hash() {
    convert "$1" -crop "$4x$5+$2+$3" +repage rgb:- | md5sum | cut -d' ' -f1
}

# The number of pixels in which two pictures differ.
game_differing_pixels() {
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

# Clicks at a virtual screen point with a button (1 left, 3 right). Two presses within the
# platform's double-click time (500 ms) make a double click, so clicks keep 550 ms apart.
game_last_click=0
game_click() {
    local now wait
    now=$(date +%s%N)
    wait=$((game_last_click + 550000000 - now))
    [ "$wait" -gt 0 ] && sleep "$(printf '0.%09d' "$wait")"
    xdotool mousemove --window "$game_window" $(($1 * game_scale + game_scale / 2)) \
        $(($2 * game_scale + game_scale / 2)) click "${3:-1}"
    game_last_click=$(date +%s%N)
}

# True once the game's process has ended (gone, or a zombie waiting for its status).
game_ended() {
    local state
    ! state=$(ps -o stat= -p "$game_pid") || [[ $state == Z* ]]
}
