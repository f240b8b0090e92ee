#!/bin/sh
# The lab's command line: its commands, its exit statuses and the files it leaves.
set -u
lab=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# expect STATUS TEXT COMMAND...: the status, and TEXT somewhere in the output.
expect() {
    want=$1
    text=$2
    shift 2
    "$@" >"$work/out" 2>&1
    status=$?
    [ "$status" -eq "$want" ] || fail "$* exited $status, not $want: $(cat "$work/out")"
    [ -z "$text" ] || grep -qF -- "$text" "$work/out" || fail "$* did not say '$text': $(cat "$work/out")"
}

expect 0 "ruxo-lab 1." "$lab" --version
expect 0 "ruxo-lab run STRATEGY" "$lab" --help
expect 0 "pass-odds            Pass line \$10 with 2x odds" "$lab" list
expect 2 "name a command" "$lab"
expect 2 "unknown command 'walk'" "$lab" walk
expect 2 "--sessions: expected a whole number from 1" "$lab" run pass-odds --sessions many
expect 2 "--rolls: a value is missing" "$lab" run pass-odds --rolls
expect 2 "--dice: expected fast or game, not 'loaded'" "$lab" run pass-odds --dice=loaded
expect 2 "unknown option --speed" "$lab" run pass-odds --speed 3
expect 2 "run: name at least one strategy" "$lab" run --sessions 5
expect 1 "nosuch: no such file or shipped strategy" "$lab" run nosuch
expect 2 "--json: cannot write '$work/missing/out.json'" "$lab" run pass-odds --json "$work/missing/out.json"

printf 'on come-out: bet Pass Line $10\n' >"$work/good.txt"
printf 'on come-out: bet Pass Line $10\non roll: bet Feild $5\n' >"$work/bad.txt"
expect 0 "" "$lab" check "$work/good.txt"
expect 1 "$work/bad.txt:2:14: unknown bet 'feild'" "$lab" check "$work/good.txt" "$work/bad.txt"
expect 1 "$work/bad.txt:2:14: unknown bet 'feild'" "$lab" run "$work/bad.txt"

expect 0 "pass-odds" "$lab" run pass-odds "$work/good.txt" --sessions 40 --rolls 50 --jobs 2
for file in out.json out.svg out.png; do
    [ ! -e "$work/$file" ] || fail "$file written by a run that was not asked for it"
done
"$lab" run pass-odds --sessions 40 --rolls 50 --quiet --json "$work/out.json" --svg "$work/out.svg" \
    --png "$work/out.png" >"$work/out" 2>&1 || fail "a run with every output failed: $(cat "$work/out")"
[ ! -s "$work/out" ] || fail "--quiet printed: $(cat "$work/out")"
grep -q '"run_hash"' "$work/out.json" || fail "no run hash in the results"
grep -q '^<svg' "$work/out.svg" || fail "the SVG is not one"
[ "$(head -c 4 "$work/out.png" | tail -c 3)" = PNG ] || fail "the PNG is not one"
ls "$work" | grep -q '\.part$' && fail "a partial file was left behind"

# An output through a link stays a link, and one into a pipe keeps the pipe (as /dev/stdout would).
printf 'old\n' >"$work/kept.json"
ln -s kept.json "$work/link.json"
"$lab" run pass-odds --sessions 5 --rolls 20 --quiet --json "$work/link.json" || fail "a run into a link failed"
[ -L "$work/link.json" ] || fail "the link was replaced by a file"
grep -q '"run_hash"' "$work/kept.json" || fail "the file the link names was not written"
mkfifo "$work/pipe"
cat "$work/pipe" >"$work/from_pipe" &
reader=$!
"$lab" run pass-odds --sessions 5 --rolls 20 --quiet --svg "$work/pipe" || fail "a run into a pipe failed"
if [ -p "$work/pipe" ]; then
    wait "$reader"
    grep -q '^<svg' "$work/from_pipe" || fail "the pipe's reader got no SVG"
else
    fail "the pipe was replaced by a file"
    kill "$reader"
fi

# Two shards merged give the whole run's file.
"$lab" run pass-odds --sessions 40 --rolls 50 --quiet --json "$work/whole.json"
"$lab" run pass-odds --sessions 15 --rolls 50 --quiet --json "$work/a.json"
"$lab" run pass-odds --sessions 25 --first-session 15 --rolls 50 --quiet --json "$work/b.json"
"$lab" merge "$work/b.json" "$work/a.json" >"$work/merged.json" || fail "merge failed"
cmp -s "$work/merged.json" "$work/whole.json" || fail "the merged shards differ from the whole run"
expect 1 "must follow each other" "$lab" merge "$work/a.json" "$work/a.json"
"$lab" run dont-pass --sessions 15 --rolls 50 --quiet --json "$work/other.json"
expect 1 "a shard of another run" "$lab" merge "$work/a.json" "$work/other.json"
expect 2 "merge: unknown option --seed" "$lab" merge "$work/a.json" --seed 4

[ "$failures" -eq 0 ] && echo "lab command line: passed"
[ "$failures" -eq 0 ]
