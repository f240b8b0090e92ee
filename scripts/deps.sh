#!/usr/bin/env bash
# Installs the Debian packages that are missing for what is asked, and only those:
#   deps.sh play   building and playing the game (scripts/play.sh)
#   deps.sh web    that, and building and serving the browser edition (scripts/play_web.sh)
#   deps.sh test   everything the tests and the measurements need (the default)
set -euo pipefail

play=(
    build-essential cmake pkg-config
    libsdl2-dev libfreetype-dev fonts-dejavu-core libpng-dev nlohmann-json3-dev
)
web=(emscripten nodejs)
tests=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang clang-format libclang-rt-14-dev
    xvfb xdotool x11-apps x11-utils openbox imagemagick
    lintian desktop-file-utils appstream
    chromium
)

case "${1:-test}" in
    play) packages=("${play[@]}") ;;
    web) packages=("${play[@]}" "${web[@]}") ;;
    test)
        packages=("${play[@]}" "${web[@]}" "${tests[@]}")
        # npm comes with some builds of nodejs and is a package of its own in Debian's.
        command -v npm >/dev/null || packages+=(npm)
        ;;
    *)
        echo "usage: scripts/deps.sh [play | web | test]" >&2
        exit 2
        ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
