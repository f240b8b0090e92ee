#!/usr/bin/env bash
# The Windows packages under wine, in a wine folder of the test's own: the zip holds the program
# and its help; the installer installs silently (the program and its help in the program's
# folder, a Start menu entry, an entry in the installed programs); the installed program needs no
# library beyond Windows' own, answers --version and opens its window; and the uninstaller
# removes silently all of it, the player's settings too, leaving no file and no registry key of
# the game behind.
# Usage: installer_under_wine_test.sh CPACK_CONFIG (the build's CPackConfig.cmake, which makes them)
set -euo pipefail
config=$(realpath "$1")
# shellcheck source=wine_display.sh
. "$(dirname "$0")/wine_display.sh" Xvfb xdotool wine wineserver unzip makensis x86_64-w64-mingw32-objdump
fail() {
    echo "FAILED: $*"
    exit 1
}

cpack --config "$config" -B "$work/packages" >/dev/null || fail "cpack made no packages"
installer=$(ls "$work"/packages/ruxo-*-win64.exe)
package=$(ls "$work"/packages/ruxo-*-win64.zip)
contents=$(unzip -Z1 "$package" | sort | tr '\n' ' ')
[ "$contents" = "ruxo-1.02-win64/ruxo!.hlp ruxo-1.02-win64/ruxo.exe " ] || fail "the zip holds $contents"

start_wine_display 1024x768x24
wineboot -i >/dev/null 2>&1
wineserver -w
# What a fresh wine folder holds, to tell afterwards what the game left.
snapshot() { (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -print | sort) }
keys() { grep -hi 'ruxo' "$WINEPREFIX"/*.reg || true; }
snapshot >"$work/before.txt"
[ -z "$(keys)" ] || fail "a fresh wine folder already names the game"

wine "$installer" /S >/dev/null 2>&1 || fail "the installer failed"
wineserver -w
folder=$WINEPREFIX/drive_c/Program\ Files/Ruxo
for file in ruxo.exe 'ruxo!.hlp' Uninstall.exe; do
    [ -f "$folder/$file" ] || fail "$file is not installed"
done
find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'RUXO!.lnk' | grep -q . || fail "no Start menu entry"
keys | grep -q 'Uninstall\\\\Ruxo' || fail "no entry among the installed programs"

# Nothing but Windows' own libraries: the C and C++ runtimes and SDL2 are linked in.
imports=$(x86_64-w64-mingw32-objdump -p "$folder/ruxo.exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort | tr '\n' ' ')
system="advapi32.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll ole32.dll oleaut32.dll setupapi.dll shell32.dll user32.dll version.dll winmm.dll "
for dll in $imports; do
    case " $system" in *" $dll "*) ;; *) fail "the program needs $dll, which Windows does not have" ;; esac
done

version=$(wine "$folder/ruxo.exe" --version 2>/dev/null | tr -d '\r')
[ "$version" = "RUXO! 1.02" ] || fail "the installed program's --version says: $version"
(exec wine "$folder/ruxo.exe" >/dev/null 2>&1) &
wait_for 30 bash -c 'xdotool search --name "^RUXO! version 1\.02$" >/dev/null 2>&1' ||
    fail "the installed program opened no window"
# Its first start wrote the settings, which go with the program.
settings_written() { find "$WINEPREFIX/drive_c/users" -name 'Ruxo!.ini' | grep -q .; }
wait_for 10 settings_written || fail "the installed program wrote no settings"
wineserver -k
wineserver -w

wine "$folder/Uninstall.exe" /S >/dev/null 2>&1 || fail "the uninstaller failed"
# The uninstaller goes on in a copy of itself: wait for every program of the wine folder.
wineserver -w
snapshot >"$work/after.txt"
left=$(comm -13 "$work/before.txt" "$work/after.txt" | grep -v -i -E '/(temp|Temp)(/|$)' || true)
[ -z "$left" ] || fail "the uninstaller left: $left"
[ -z "$(keys)" ] || fail "the uninstaller left registry keys: $(keys)"
echo "installer under wine: passed"
