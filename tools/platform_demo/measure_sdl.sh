#!/usr/bin/env bash
# Measures the SDL backend under Xvfb: first frame, idle CPU, resident memory, presentation time.
# Usage: measure_sdl.sh DEMO_PROGRAM [IDLE_SECONDS]. A measurement, not a test: it prints figures.
set -euo pipefail
demo=$1
idle_seconds=${2:-10}

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../tests/e2e/game_helpers.sh
. "$here/../../tests/e2e/game_helpers.sh"
trap game_cleanup EXIT
game_start_xvfb # a 1600 x 1200 desktop: the window runs at scale 2
work=$game_work
export XDG_CONFIG_HOME="$work"

start=$(date +%s%N)
"$demo" --timings >"$work/timings" 2>/dev/null &
game_pid=$!
game_wait_for 10 grep -q '^first frame' "$work/timings"
shown=$(awk '/^first frame/ {print $3}' "$work/timings")
echo "first frame:     $(((shown - start) / 1000000)) ms after start"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
sleep 1 # let start-up work finish before the idle measurement begins
before=$(cpu_ticks)
sleep "$idle_seconds"
after=$(cpu_ticks)
hertz=$(getconf CLK_TCK)
awk -v t=$((after - before)) -v hz="$hertz" -v s="$idle_seconds" \
    'BEGIN {printf "idle CPU:        %.2f %% of one core over %d s\n", 100 * t / hz / s, s}'
echo "resident memory: $(awk '/^VmRSS/ {printf "%.1f MB", $2 / 1024}' "/proc/$game_pid/status")" \
     "(peak $(awk '/^VmHWM/ {printf "%.1f MB", $2 / 1024}' "/proc/$game_pid/status"))"
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""

"$demo" --present 300 | sed 's/^present: /present at 2x:   /'
