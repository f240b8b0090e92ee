#!/usr/bin/env bash
# Builds the Windows program with its test programs (scripts/build_windows.sh, with the
# generators of the native tree named, or build/host) and runs them under wine64: each test
# program in one wine start, in the build's own wine folder, which one wine server keeps up for
# the whole run; then the real window and the packages, each in a wine folder of its own.
# JOBS sets the number of build and test jobs (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
JOBS=$jobs TESTS=ON scripts/build_windows.sh "$@"
export WINEPREFIX=$PWD/build/windows/wine WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=d
# One server for the whole run (unless one is up already), and the wine folder made before the
# tests start, so that no two of them make it at once.
mkdir -p "$WINEPREFIX"
wineserver -p >/dev/null 2>&1 || true
trap 'wineserver -k 2>/dev/null || true' EXIT
[ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1
ctest --test-dir build/windows --output-on-failure --timeout 600 -j"$jobs"
