#!/usr/bin/env bash
# Fails when a C++ file of ours differs from what clang-format makes of it (.clang-format).
set -euo pipefail
cd "$(dirname "$0")/.."
# clang-format's own status says nothing here: its findings are read from what it prints.
faults=$(git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror 2>&1 | grep 'error:' || true)
if [ -n "$faults" ]; then
    echo "$faults" | head -20
    echo "format check: failed (run clang-format -i on these files)"
    exit 1
fi
echo "format check: passed"
