#!/usr/bin/env bash
# The emulator of the Windows test programs: runs one under wine with its output in a file, shown
# when it ends. Wine's own processes may keep a pipe it was given open after the program has
# ended, which would keep ctest waiting for the rest of its output.
set -uo pipefail
output=$(mktemp)
trap 'rm -f "$output"' EXIT
wine "$@" >"$output" 2>&1
status=$?
cat "$output"
exit $status
