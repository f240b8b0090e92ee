#!/usr/bin/env bash
# Measures the strategy lab on one core and prints a Markdown table: each shipped strategy's rolls
# a second, and pass line with 2x odds against a bare loop of the same dice measured beside it.
# Usage: scripts/perf_lab.sh [MIN_SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
build=build/rel
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"${JOBS:-4}" --target ruxo_lab_benchmark >/dev/null
"$build/tests/benchmarks/ruxo_lab_benchmark" --benchmark_min_time="${1:-1}" --benchmark_format=csv 2>/dev/null |
    awk -F, '
        /^"?(BareLoop|Lab)/ {
            name = $1; gsub(/"/, "", name)
            for (i = 1; i <= NF; ++i) if (header[i] == "items_per_second") rate[name] = $i
            order[++n] = name
        }
        /^name,/ { for (i = 1; i <= NF; ++i) header[i] = $i }
        END {
            bare = rate["BareLoopPassOdds"]
            print "| strategy | rolls/s on one core | target |"
            print "|---|---:|---|"
            for (k = 1; k <= n; ++k) {
                name = order[k]
                if (name == "BareLoopPassOdds") continue
                sub(/^Lab\//, "", name)
                target = name == "pass-odds" ? sprintf(">= 10 million, within 15x of the bare loop (%.1fx)", bare / rate[order[k]]) : ">= 2 million"
                printf "| %s | %.2f million | %s |\n", name, rate[order[k]] / 1e6, target
            }
            printf "| bare loop: pass line with 2x odds | %.0f million | the floor |\n", bare / 1e6
        }'
