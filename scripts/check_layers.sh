#!/usr/bin/env bash
# Keeps the layers honest: each game folder includes only the folders below it in the table, the
# rules nothing but themselves and the standard library, the game reaches the platform only
# through its public headers (the program's main picks the backend), only the SDL backend
# includes SDL, and only the browser backend uses emscripten.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0

# Reports a broken rule with the offending lines, if there are any.
fail() {
    [ -z "$2" ] && return 0
    echo "$1"
    echo "$2"
    status=1
}

# The folders of the program, bottom first, and the folders each may include besides itself.
# An include of any other folder (a folder above, a sibling, tests/ or tools/), or of a header
# named without its folder, is refused.
game_folders=(platform resources rules table settings layout render dialogs betting shell)
declare -A may_include=(
    [platform]=""
    [resources]=""
    [rules]=""
    [table]="platform"
    [settings]="platform rules"
    [layout]="platform rules table"
    [render]="platform resources rules table layout"
    [dialogs]="platform rules table settings render"
    [betting]="platform rules table layout render dialogs"
    [shell]="platform resources rules table settings layout render dialogs betting"
)

# Check: every folder with sources under version control is in the table (or is tests/ or tools/).
for folder in $(git ls-files '*.h' '*.cpp' | grep / | cut -d/ -f1 | sort -u); do
    case " ${game_folders[*]} tests tools " in *" $folder "*) continue ;; esac
    fail "$folder/ holds sources but has no row in the layer table above:" "$folder/"
done

# Check: the include table.
for folder in "${game_folders[@]}"; do
    allowed="$folder ${may_include[$folder]}"
    pattern="#\\s*include\\s*\"($(echo $allowed | tr ' ' '|'))/"
    bad=$(grep -rnE '^\s*#\s*include\s*"' "$folder" --include='*.h' --include='*.cpp' \
          | grep -vE "$pattern" || true)
    fail "$folder/ includes a header of a folder it may not use (allowed: ${may_include[$folder]:-none}):" "$bad"
done

# Check: the rules use the standard library and nothing else.
bad=$(grep -rnE '^\s*#\s*include\s*<' rules --include='*.h' --include='*.cpp' \
      | grep -vE '#\s*include\s*<[a-z_]+>' || true)
fail "rules/ includes a header that is not the standard library's:" "$bad"

# Check: the folders above the platform reach it only through the headers in platform/ itself; the
# program's main alone picks the SDL backend.
bad=$(grep -rnE '^\s*#\s*include\s*"platform/(([a-z]+/)?detail|headless|sdl)/' "${game_folders[@]:1}" \
      --include='*.h' --include='*.cpp' | grep -vE '^shell/main\.cpp:[0-9]+:#include "platform/sdl/sdl_backend\.h"' || true)
fail "the game includes a header from inside the platform layer:" "$bad"

# Check: SDL only in the SDL backend, and in the bare SDL window that start-up is measured against.
bad=$(grep -rnEi '^\s*#\s*include\s*[<"]SDL' --include='*.h' --include='*.cpp' --include='*.cc' \
      "${game_folders[@]}" tools tests 2>/dev/null | grep -vE '^(platform/sdl/|tools/perf/bare_window\.cpp:)' || true)
fail "SDL is included outside platform/sdl/:" "$bad"

# Check: the browser backend is a backend like the others. Only the browser edition's main (and
# the tests of its plain parts) includes platform/web/, which includes no other backend, and
# nothing outside platform/web/ has code of emscripten's.
bad=$(grep -rnE '^\s*#\s*include\s*"platform/web/' --include='*.h' --include='*.cpp' \
      "${game_folders[@]}" tools tests 2>/dev/null \
      | grep -vE '^(platform/web/[a-z_]+\.(h|cpp)|shell/web_main\.cpp|tests/platform/web_[a-z_]+_test\.cpp):' || true)
fail "platform/web/ is included outside the browser edition's main:" "$bad"
bad=$(grep -rnE '^\s*#\s*include\s*"platform/(sdl|headless)/' platform/web --include='*.h' --include='*.cpp' || true)
fail "the browser backend includes another backend:" "$bad"
bad=$(grep -rnEi 'emscripten|\bEM_(ASM|JS)|\bEMSCRIPTEN_' --include='*.h' --include='*.cpp' --include='*.cc' \
      "${game_folders[@]}" tools tests 2>/dev/null | grep -v '^platform/web/' || true)
fail "emscripten is used outside platform/web/:" "$bad"

[ $status -eq 0 ] && echo "layer check: passed"
exit $status
