#!/usr/bin/env bash
# Measures the game on this machine and prints the figures as a Markdown table with their targets:
# start-up to the first frame, idle CPU and resident memory of the real program under Xvfb, and
# in the process (Google Benchmark) RepaintTable, a roll with sound off and on, and the settlement
# of a full table. Usage: scripts/perf.sh [IDLE_SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
idle_seconds=${1:-10}
scripts/deps.sh
build=build/rel
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j8 --target ruxo ruxo_game_benchmark ruxo_window_probe >/dev/null

# shellcheck source=../tests/e2e/game_helpers.sh
. tests/e2e/game_helpers.sh
trap game_cleanup EXIT
game_start_xvfb
mkdir -p "$game_work/config"
export XDG_CONFIG_HOME="$game_work/config"

# The first frame is there when the felt shows at client point (300, 100).
felt=008000
probe=$("$build/tools/perf/ruxo_window_probe" "$build/shell/ruxo" 301 139 "$felt" "$idle_seconds")
figure() { printf '%s\n' "$probe" | awk -F'\t' -v k="$1" '$1 == k {print $2}'; }

# name, wall time, CPU time (ms) of each in-process benchmark.
benchmarks() {
    "$build/tools/perf/ruxo_game_benchmark" "$@" --benchmark_format=csv 2>/dev/null |
        awk -F, '/^"/ {gsub(/"/, "", $1); sub(/\/.*/, "", $1); printf "%s\t%.3f\t%.3f\n", $1, $3, $4}'
}
headless=$(benchmarks)
sdl=$(benchmarks --sdl)
timing() { # table, benchmark name: "wall / CPU"
    printf '%s\n' "$1" | awk -F'\t' -v k="$2" '$1 == k {printf "%s ms wall, %s ms CPU", $2, $3}'
}

cat <<EOF
| what | measured | target |
|---|---|---|
| start-up to first frame (SDL, Xvfb) | $(figure "first frame") | 150 ms |
| idle CPU of the running game (SDL, Xvfb) | $(figure "idle CPU") | 1 % of one core |
| resident memory (SDL, Xvfb) | $(figure "resident memory") | 40 MB |
| a roll, sound off, settlement included (headless) | $(timing "$headless" "RollSoundOff") | 5 ms CPU |
| a roll, sound off (SDL) | $(timing "$sdl" "RollSoundOff") | 5 ms CPU |
| a roll, sound on: 15 ticks (SDL) | $(timing "$sdl" "RollSoundOn") | 15 ticks, about 0.82 s |
| RepaintTable (headless) | $(timing "$headless" "RepaintTable") | 1 ms |
| settlement of a full table, winner dialogs answered (headless) | $(timing "$headless" "SettleFullTable") | within the roll's 5 ms CPU |
EOF
