#!/usr/bin/env bash
# Measures the SDL backend under Xvfb: first frame, idle CPU, resident memory, presentation time.
# Usage: measure_sdl.sh DEMO_PROGRAM [IDLE_SECONDS]. A measurement, not a test: it prints figures.
set -euo pipefail
demo=$1
idle_seconds=${2:-10}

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

wait_for() {
    local i
    for ((i = 0; i < 200; i++)); do
        if "$@"; then
            return 0
        fi
        sleep 0.05
    done
    echo "timed out waiting for: $*" >&2
    return 1
}

# A 1600 x 1200 desktop gives the window a scale of 2.
Xvfb -displayfd 3 -noreset -screen 0 1600x1200x24 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
wait_for test -s "$work/display"
export DISPLAY=":$(cat "$work/display")"
export XDG_CONFIG_HOME="$work"

start=$(date +%s%N)
"$demo" --timings >"$work/timings" 2>/dev/null &
demo_pid=$!
wait_for grep -q '^first frame' "$work/timings"
shown=$(awk '/^first frame/ {print $3}' "$work/timings")
echo "first frame:     $(((shown - start) / 1000000)) ms after start"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$demo_pid/stat"; }
sleep 1 # let start-up work finish before the idle measurement begins
before=$(cpu_ticks)
sleep "$idle_seconds"
after=$(cpu_ticks)
hertz=$(getconf CLK_TCK)
awk -v t=$((after - before)) -v hz="$hertz" -v s="$idle_seconds" \
    'BEGIN {printf "idle CPU:        %.2f %% of one core over %d s\n", 100 * t / hz / s, s}'
echo "resident memory: $(awk '/^VmRSS/ {printf "%.1f MB", $2 / 1024}' "/proc/$demo_pid/status")" \
     "(peak $(awk '/^VmHWM/ {printf "%.1f MB", $2 / 1024}' "/proc/$demo_pid/status"))"
kill "$demo_pid"
wait "$demo_pid" 2>/dev/null || true
demo_pid=""

"$demo" --present 300 | sed 's/^present: /present at 2x:   /'
