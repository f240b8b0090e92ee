#!/usr/bin/env bash
# Keeps the layers honest: the rules include only themselves and the standard library, the game
# reaches the platform only through its public headers (the program's main picks the backend),
# and only the SDL backend includes SDL.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0

bad=$(grep -rnE '^\s*#\s*include\s*"' rules --include='*.h' --include='*.cpp' | grep -vE '#\s*include\s*"rules/' || true)
if [ -n "$bad" ]; then
    echo "rules/ includes a header from outside rules/:"; echo "$bad"; status=1
fi
bad=$(grep -rnE '^\s*#\s*include\s*<' rules --include='*.h' --include='*.cpp' \
      | grep -vE '#\s*include\s*<[a-z_]+>' || true)
if [ -n "$bad" ]; then
    echo "rules/ includes a header that is not the standard library's:"; echo "$bad"; status=1
fi
bad=$(grep -rnE '^\s*#\s*include\s*"platform/(detail|headless|sdl)/' layout render dialogs shell \
      --include='*.h' --include='*.cpp' | grep -vE '^shell/main\.cpp:[0-9]+:#include "platform/sdl/sdl_backend\.h"' || true)
if [ -n "$bad" ]; then
    echo "the game includes a header from inside the platform layer:"; echo "$bad"; status=1
fi
bad=$(grep -rnEi '^\s*#\s*include\s*[<"]SDL' --include='*.h' --include='*.cpp' --include='*.cc' \
      rules layout render dialogs shell resources platform tools tests 2>/dev/null | grep -v '^platform/sdl/' || true)
if [ -n "$bad" ]; then
    echo "SDL is included outside platform/sdl/:"; echo "$bad"; status=1
fi
[ $status -eq 0 ] && echo "layer check: passed"
exit $status
