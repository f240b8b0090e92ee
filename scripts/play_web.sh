#!/usr/bin/env bash
# Builds the browser edition and serves it on this machine: open the address it prints.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh web
scripts/build_web.sh >/dev/null
exec node scripts/serve_web.mjs build/web/web
