#!/usr/bin/env bash
# Builds and runs every test: the layering and format checks, the normal build, the Debian
# package, the lab's long edge check, the browser edition, the Windows program, the sanitizer
# build and a short run of the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=${JOBS:-$(nproc)}

scripts/check_layers.sh
scripts/check_format.sh

cmake -S . -B build/debug -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/debug -j"$jobs"
ctest --test-dir build/debug --output-on-failure --timeout 120 -j"$jobs"

# The release program and its Debian package, checked with the desktop's and Debian's tools.
JOBS=$jobs scripts/check_package.sh

# The lab's long check: every bet's realised edge against its exact one at ten million rolls a
# case, which wants an optimised build to take seconds rather than minutes.
cmake -S . -B build/lab-release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/lab-release -j"$jobs" --target lab_tests
RUXO_LAB_EDGE_ROLLS=10000000 build/lab-release/tests/lab/lab_tests --gtest_filter='EveryBet/ExactEdgeTest.*' --gtest_brief=1

# The browser edition, built with the generators of build/debug and played in headless Chromium.
scripts/test_web.sh build/debug

# The Windows program, cross-built with the generators of build/debug, its tests under wine64.
JOBS=$jobs scripts/test_windows.sh build/debug

cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DRUXO_SANITIZE=ON >/dev/null
cmake --build build/asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/asan --output-on-failure --timeout 120 -j"$jobs"

# A short run of every fuzz target; scripts/fuzz.sh documents the long runs.
scripts/fuzz.sh 15
