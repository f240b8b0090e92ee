#!/usr/bin/env bash
# Builds the game in release mode and starts it; JOBS sets the number of build jobs (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "JOBS must be a positive number, not '$jobs'" >&2; exit 2; }
scripts/deps.sh play
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/release -j"$jobs" --target ruxo
exec build/release/shell/ruxo "$@"
