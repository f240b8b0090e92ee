#!/usr/bin/env bash
# A tool the end-to-end tests need and cannot find skips them on a developer's machine, and fails
# them in CI.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=game_helpers.sh
. "$here/game_helpers.sh"

status_without_tools() { # CI value
    (
        PATH=/nonexistent-ruxo-tools
        if [ -n "$1" ]; then export CI=$1; else unset CI; fi
        game_need_tools
    ) >/dev/null
    echo $?
}
failed=0
for expectation in "true 1" "1 1" " 77"; do
    ci=${expectation% *}
    expected=${expectation##* }
    got=$(status_without_tools "$ci")
    if [ "$got" != "$expected" ]; then
        echo "FAILED: with CI='$ci' and no tools the status is $got, not $expected"
        failed=1
    fi
done
[ $failed -eq 0 ] && echo "passed"
exit $failed
