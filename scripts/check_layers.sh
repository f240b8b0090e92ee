#!/usr/bin/env bash
# Checks every source's includes against the layer table (cmake/layers.cmake): each folder
# includes only the rows it may use, the rules nothing but the standard library, private headers
# stay inside their top folder, only the programs' mains pick a backend, only the rows that name
# SDL include it, only the browser backend uses emscripten and only platform/windows/ the Windows
# API. Configuring the build runs the same check and checks every target's links, sources and
# include folders against the table as well.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -P cmake/layer_check.cmake
