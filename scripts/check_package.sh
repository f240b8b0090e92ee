#!/usr/bin/env bash
# Builds the release program and its Debian package (cpack -G DEB in build/release, the folder
# play.sh builds in), then checks them: the desktop entry, the AppStream data, lintian, the
# package's contents and dependencies, and the program's --help, --version and a bad option.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
build=build/release

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$jobs" >/dev/null
rm -f "$build"/ruxo_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/ruxo_*.deb)
failures=0
fail() { echo "package check: $*" >&2; failures=$((failures + 1)); }

desktop-file-validate packaging/ruxo.desktop || fail "desktop-file-validate found faults"
appstreamcli validate --no-net packaging/example.ruxo.Ruxo.metainfo.xml >/dev/null ||
    fail "appstreamcli validate found faults"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
# The metainfo file together with the desktop entry it names, as installed.
appstreamcli validate-tree --no-net "$tree" >/dev/null || fail "appstreamcli validate-tree found faults"
# Lintian refuses to look at a package as root only with a warning; errors fail the check.
lintian --fail-on error "$deb" 2>/dev/null || fail "lintian reports errors"

expected="./usr/games/ruxo
./usr/games/ruxo-lab
./usr/share/applications/ruxo.desktop
./usr/share/doc/ruxo/changelog.gz
./usr/share/doc/ruxo/copyright
./usr/share/icons/hicolor/32x32/apps/ruxo.png
./usr/share/man/man6/ruxo-lab.6.gz
./usr/share/man/man6/ruxo.6.gz
./usr/share/metainfo/example.ruxo.Ruxo.metainfo.xml
./usr/share/ruxo/ruxo!.hlp"
contents=$(dpkg-deb -c "$deb" | grep -v '^d' | awk '{print $6}' | sort)
[ "$contents" = "$expected" ] || fail "the package holds
$contents
instead of
$expected"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libsdl2-2.0-0 libstdc++6 libpng16-16 libfreetype6; do
    [[ "$depends" == *"$library "* ]] || fail "Depends lacks $library: $depends"
done
[[ "$depends" == *fonts-dejavu-core* ]] || fail "Depends lacks fonts-dejavu-core, the lab's charts' face: $depends"
[ "$(dpkg-deb -f "$deb" Version)" = 1.02 ] || fail "the package's version is not 1.02"

# The options, on the packaged program, with no display to open a window on: a program that
# tried would fail to start.
program="$tree/usr/games/ruxo"
check_option() { # ARGUMENT EXPECTED-STATUS STDOUT-PATTERN STDERR-PATTERN
    local out err status=0
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$1" 2>"$tree/stderr") || status=$?
    err=$(cat "$tree/stderr")
    [ "$status" -eq "$2" ] || fail "ruxo $1 exits with $status, not $2"
    [[ "$out" =~ $3 ]] || fail "ruxo $1 printed '$out' on standard output"
    [[ "$err" =~ $4 ]] || fail "ruxo $1 printed '$err' on standard error"
}
check_option --help 0 '^Usage: ruxo \[--help \| --version\]'$'\n''.*--version' '^$'
check_option --version 0 '^RUXO! 1\.02$' '^$'
check_option --no-such-option 2 '^$' "^ruxo: unknown option '--no-such-option'"$'\n''Usage: ruxo'
check_option extra 2 '^$' "^ruxo: unknown option 'extra'"

# The strategy lab runs from the package, shipped strategies and charts and all.
lab="$tree/usr/games/ruxo-lab"
[ "$("$lab" --version)" = "ruxo-lab 1.02" ] || fail "ruxo-lab --version printed something else"
"$lab" list | grep -q '^pass-odds ' || fail "ruxo-lab list lacks pass-odds"
"$lab" run pass-odds iron-cross --sessions 50 --rolls 100 --quiet --json "$tree/lab.json" --png "$tree/lab.png" ||
    fail "ruxo-lab run failed"
grep -q '"run_hash"' "$tree/lab.json" || fail "ruxo-lab wrote no results"
man -l "$tree/usr/share/man/man6/ruxo-lab.6.gz" >/dev/null 2>"$tree/man" && [ ! -s "$tree/man" ] ||
    fail "the lab's manual page does not read cleanly: $(cat "$tree/man")"

[ "$failures" -eq 0 ] || exit 1
echo "package check: passed ($(basename "$deb"))"
