#!/usr/bin/env bash
# Measures the game on this machine and prints the figures as Markdown tables with their targets:
# start-up to the first frame at scale 1 and 2, and resident memory at start, after 100 rolls
# and after 300 dialogs, each beside a bare SDL window and a window drawn the way the game draws;
# idle CPU of the real program under Xvfb; and in the process (Google Benchmark) the game's own
# start, RepaintTable, a dice frame presented at 2x and at 1.6, a roll with sound off and on,
# and the settlement of a full table.
# Usage: scripts/perf.sh [IDLE_SECONDS [STARTS]]; on a machine busy with other work, more starts
# steady the medians of the start-up.
set -euo pipefail
cd "$(dirname "$0")/.."
idle_seconds=${1:-10}
starts=${2:-11}
scripts/deps.sh
build=$PWD/build/rel
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j8 --target ruxo ruxo_game_benchmark ruxo_window_probe ruxo_bare_window \
    ruxo_scaled_window >/dev/null

# shellcheck source=../tests/e2e/game_helpers.sh
. tests/e2e/game_helpers.sh
trap game_cleanup EXIT
game=$build/shell/ruxo
bare=$build/tools/perf/ruxo_bare_window
scaled=$build/tools/perf/ruxo_scaled_window

# A fresh private display of the given size (800x600 gives scale 1, 1600x1200 scale 2), with a
# settings file that turns the sound off, so that rolls go as fast as they are asked for.
display() {
    game_cleanup
    game_start_xvfb "$1"
    mkdir -p "$game_work/config/ruxo"
    printf '[Ruxo!]\nSound=0\n' >"$game_work/config/ruxo/Ruxo!.ini"
    export XDG_CONFIG_HOME="$game_work/config"
}

# The first frame is there when the felt shows at client point (300, 100).
felt=008000
probe() { "$build/tools/perf/ruxo_window_probe" "$1" 301 139 "$felt" "${2:-0}"; }
field() { printf '%s\n' "$1" | awk -F'\t' -v k="$2" '$1 == k {print $2}'; }
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
first_frame() { field "$(probe "$1")" "first frame" | awk '{printf "%.1f\n", $1}'; }

# The game, the bare window and the scaled one start turn about on the same display, so that all
# meet the same machine. Prints the three medians in milliseconds.
starts() {
    local game_times=() bare_times=() scaled_times=()
    for _ in $(seq "$starts"); do
        game_times+=("$(first_frame "$game")")
        bare_times+=("$(first_frame "$bare")")
        scaled_times+=("$(first_frame "$scaled")")
    done
    echo "$(median "${game_times[@]}") $(median "${bare_times[@]}") $(median "${scaled_times[@]}")"
}

rss() { awk '/^VmRSS:/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }

# Waits until the process has used no CPU for half a second.
settle() {
    local before after
    after=$(awk '{print $14 + $15}' "/proc/$1/stat")
    while :; do
        sleep 0.5
        before=$after
        after=$(awk '{print $14 + $15}' "/proc/$1/stat")
        [ "$before" = "$after" ] && return
    done
}

# Resident memory (MB) of a program at start, after 100 rolls and after 300 dialogs; the same
# input goes to every program. The right button rolls when it is let go; the clicks stand 40
# pixels apart, as two in one place within half a second make a double click. Alt+G R opens the
# results, Alt+G Left R the about box, and Enter closes either.
memory() {
    local at_start after_rolls clicks=()
    game_start "$1"
    game_wait_for_window
    settle "$game_pid"
    at_start=$(rss "$game_pid")
    for _ in $(seq 50); do
        clicks+=(mousemove --window "$game_window" $((480 * game_scale)) $((200 * game_scale)) click 3
            mousemove --window "$game_window" $((520 * game_scale)) $((200 * game_scale)) click 3)
    done
    xdotool "${clicks[@]}"
    settle "$game_pid"
    after_rolls=$(rss "$game_pid")
    for _ in $(seq 150); do
        xdotool key alt+g r Return alt+g Left r Return
    done
    settle "$game_pid"
    echo "$at_start $after_rolls $(rss "$game_pid")"
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
}

# The rows of one scale: what, the game, the bare window, the ratio, the scaled window, the ratio.
scale_rows() {
    local scale=$1 times game_memory bare_memory scaled_memory
    local labels=("at start" "after 100 rolls" "after 300 dialogs")
    read -r -a times <<<"$(starts)"
    printf '| first frame at scale %s, median of %s | %s ms | %s ms | %s | %s ms | %s |\n' "$scale" "$starts" \
        "${times[0]}" "${times[1]}" "$(ratio "${times[0]}" "${times[1]}")" \
        "${times[2]}" "$(ratio "${times[0]}" "${times[2]}")"
    read -r -a game_memory <<<"$(memory "$game")"
    read -r -a bare_memory <<<"$(memory "$bare")"
    read -r -a scaled_memory <<<"$(memory "$scaled")"
    for i in 0 1 2; do
        printf '| resident memory at scale %s %s | %s MB | %s MB | %s | %s MB | %s |\n' "$scale" "${labels[$i]}" \
            "${game_memory[$i]}" "${bare_memory[$i]}" "$(ratio "${game_memory[$i]}" "${bare_memory[$i]}")" \
            "${scaled_memory[$i]}" "$(ratio "${game_memory[$i]}" "${scaled_memory[$i]}")"
    done
}

display 800x600
rows_1=$(scale_rows 1)
display 1600x1200
rows_2=$(scale_rows 2)
idle=$(probe "$game" "$idle_seconds")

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
| beside the bare windows (SDL, Xvfb) | game | bare SDL window | game / bare | drawn as the game draws | game / that |
|---|---|---|---|---|---|
$rows_1
$rows_2

Targets: the first frame at most 0.90 times the bare window's, resident memory at most 1.10 times.

| what | measured | target |
|---|---|---|
| the game's own start to its first picture presented (headless) | $(timing "$headless" "StartToFirstPresent") | 1 ms CPU |
| idle CPU of the running game (SDL, Xvfb) | $(field "$idle" "idle CPU") | 1 % of one core |
| resident memory (SDL, Xvfb, scale 2) | $(field "$idle" "resident memory") | 40 MB |
| a roll, sound off, settlement included (headless) | $(timing "$headless" "RollSoundOff") | 5 ms CPU |
| a roll, sound off (SDL) | $(timing "$sdl" "RollSoundOff") | 5 ms CPU |
| a dice frame presented at 2x (SDL) | $(timing "$sdl" "DiceFrame") | 0.2 ms CPU |
| a dice frame presented at 1.6 (SDL, a window of 1024 x 768) | $(timing "$sdl" "DiceFrameFractional") | 0.1 ms CPU |
| a roll, sound on at 2x: 15 ticks (SDL) | $(timing "$sdl" "RollSoundOn") | 5 ms CPU; 15 ticks, about 0.82 s |
| RepaintTable (headless) | $(timing "$headless" "RepaintTable") | 1 ms |
| settlement of a full table, winner dialogs answered (headless) | $(timing "$headless" "SettleFullTable") | within the roll's 5 ms CPU |
EOF
