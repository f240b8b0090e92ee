#!/usr/bin/env bash
# Measures the game on this machine and prints the figures as a Markdown table with their targets:
# start-up to the first frame against a bare SDL window, idle CPU and resident memory of the real
# program under Xvfb, and in the process (Google Benchmark) RepaintTable, a dice frame presented,
# a roll with sound off and on, and the settlement of a full table.
# Usage: scripts/perf.sh [IDLE_SECONDS [STARTS]]; on a machine busy with other work, more starts
# steady the medians of the start-up.
set -euo pipefail
cd "$(dirname "$0")/.."
idle_seconds=${1:-10}
starts=${2:-11}
scripts/deps.sh
build=build/rel
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j8 --target ruxo ruxo_game_benchmark ruxo_window_probe ruxo_bare_window >/dev/null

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

# Start-up against a bare SDL window of the same size that fills itself with the felt colour,
# taken turn about on the same display so that both meet the same machine; the median of each.
first_frame() { # program: milliseconds
    "$build/tools/perf/ruxo_window_probe" "$1" 301 139 "$felt" 0 | awk -F'\t' '$1 == "first frame" {printf "%.1f\n", $2}'
}
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
game_starts=()
bare_starts=()
for _ in $(seq "$starts"); do
    game_starts+=("$(first_frame "$build/shell/ruxo")")
    bare_starts+=("$(first_frame "$build/tools/perf/ruxo_bare_window")")
done
game_start=$(median "${game_starts[@]}")
bare_start=$(median "${bare_starts[@]}")
start_ratio=$(awk -v g="$game_start" -v b="$bare_start" 'BEGIN {printf "%.2f", g / b}')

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
| start-up to first frame (SDL, Xvfb), median of $starts | $game_start ms; a bare SDL window $bare_start ms: $start_ratio times | 1.05 times the bare window |
| idle CPU of the running game (SDL, Xvfb) | $(figure "idle CPU") | 1 % of one core |
| resident memory (SDL, Xvfb) | $(figure "resident memory") | 40 MB |
| a roll, sound off, settlement included (headless) | $(timing "$headless" "RollSoundOff") | 5 ms CPU |
| a roll, sound off (SDL) | $(timing "$sdl" "RollSoundOff") | 5 ms CPU |
| a dice frame presented at 2x (SDL) | $(timing "$sdl" "DiceFrame") | 0.2 ms CPU |
| a roll, sound on at 2x: 15 ticks (SDL) | $(timing "$sdl" "RollSoundOn") | 5 ms CPU; 15 ticks, about 0.82 s |
| RepaintTable (headless) | $(timing "$headless" "RepaintTable") | 1 ms |
| settlement of a full table, winner dialogs answered (headless) | $(timing "$headless" "SettleFullTable") | within the roll's 5 ms CPU |
EOF
