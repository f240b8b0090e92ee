#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one.
#   scripts/fuzz.sh               a short run of every target (20 seconds each)
#   scripts/fuzz.sh 600           every target for 600 seconds
#   scripts/fuzz.sh runs 10000000 every target for ten million executions
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

limit=(-max_total_time="${1:-20}")
if [ "${1:-}" = runs ]; then
    limit=(-runs="${2:?how many runs}")
fi

CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUXO_FUZZ=ON \
    -DRUXO_WITH_SDL=OFF >/dev/null
targets=(settings_text amount_reader bitmap_loader strategy_parser)
cmake --build build/fuzz -j"$(nproc)" --target "${targets[@]/#/ruxo_fuzz_}"

for target in "${targets[@]}"; do
    # New inputs go to a scratch corpus; the committed seeds are only read.
    scratch=build/fuzz/corpus/$target
    mkdir -p "$scratch"
    echo "== fuzzing $target"
    log=build/fuzz/$target.log
    if ! ASAN_OPTIONS=detect_leaks=1 build/fuzz/tests/fuzz/ruxo_fuzz_"$target" "${limit[@]}" \
        -artifact_prefix=build/fuzz/"$target"- -print_final_stats=1 \
        "$scratch" tests/fuzz/corpus/"$target" >"$log" 2>&1; then
        tail -n 60 "$log"
        exit 1
    fi
    grep -E '^(Done|stat::number_of_executed_units)' "$log" || tail -n 3 "$log"
done
