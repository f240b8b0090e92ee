#!/usr/bin/env bash
# The layer check refuses each kind of edge that goes against the table, in a small tree of its
# own: two game rows, the platform's core and one backend, and a build that links them.
#   back_edges_test.sh CMAKE CHECKER_FOLDER
set -uo pipefail
cmake=$1
checker=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A tree whose rows, sources and links all keep to the table; each case then breaks it once.
make_tree() {
    local tree=$1
    mkdir -p "$tree/cmake" "$tree/low" "$tree/high" "$tree/platform/core" "$tree/platform/sdl"
    cp "$checker/layer_check.cmake" "$tree/cmake/"
    cat >"$tree/cmake/layers.cmake" <<'EOF'
ruxo_layer(ruxo_core platform/core)
ruxo_layer(ruxo_sdl platform/sdl USES ruxo_core)
ruxo_layer(ruxo_low low)
ruxo_layer(ruxo_high high USES ruxo_low ruxo_core)
EOF
    printf '#include "low/low.h"\n#include "platform/core/core.h"\n#include <vector>\n' >"$tree/high/high.cpp"
    printf '#pragma once\n' >"$tree/low/low.h"
    printf '#include "low/low.h"\n' >"$tree/low/low.cpp"
    printf '#pragma once\n' >"$tree/platform/core/core.h"
    printf '#include "platform/core/core.h"\n' >"$tree/platform/sdl/sdl.cpp"
    cat >"$tree/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.25)
project(LayerCheckTree NONE)
set(RUXO_LAYER_TOP ${PROJECT_SOURCE_DIR})
include(cmake/layer_check.cmake)
include(cmake/layers.cmake)
ruxo_check_layers()
add_library(ruxo_core INTERFACE)
add_library(ruxo_sdl INTERFACE)
add_library(ruxo_low INTERFACE)
add_library(ruxo_high INTERFACE)
target_link_libraries(ruxo_sdl INTERFACE ruxo_core)
target_link_libraries(ruxo_high INTERFACE ruxo_low ruxo_core)
EOF
}

# Runs both checks on the tree: the include check alone, then the configuration with its links.
check_tree() {
    "$cmake" -P "$1/cmake/layer_check.cmake" && "$cmake" -S "$1" -B "$1/build"
}

failed=0
clean=$scratch/clean
make_tree "$clean"
if ! check_tree "$clean" >"$scratch/clean.log" 2>&1; then
    echo "the tree that keeps to the table is refused:"
    cat "$scratch/clean.log"
    failed=1
fi
# A build folder of any name inside the tree holds no sources, though on its first configuration
# it has no cache yet when the check runs.
mkdir -p "$clean/out/debug" && printf '\n' >"$clean/out/debug/generated.cpp"
if ! "$cmake" -S "$clean" -B "$clean/out/debug" >"$scratch/out.log" 2>&1; then
    echo "a first configuration into out/debug is refused:"
    cat "$scratch/out.log"
    failed=1
fi

# Each case: its name, the edit that breaks the table, and what the check must say.
cases=(
    "angle brackets|printf '#include <high/high.h>\n' >>low/low.cpp|included in quotes"
    "a header by its name from another folder|printf '#include <high.h>\n' >>low/low.cpp && printf 'target_include_directories(ruxo_low INTERFACE \${PROJECT_SOURCE_DIR}/high)\n' >>CMakeLists.txt|looks for headers in high/"
    "a path with ..|printf '#include \"../high/high.h\"\n' >>low/low.cpp|a path with .."
    "a link only in the build|printf 'target_link_libraries(ruxo_low INTERFACE ruxo_high)\n' >>CMakeLists.txt|links ruxo_high"
    "a link in a generator expression|printf 'target_link_libraries(ruxo_low INTERFACE $<$<BOOL:1>:ruxo_high>)\n' >>CMakeLists.txt|links ruxo_high"
    "a source of another row built in|sed -i 's#^add_library(ruxo_low INTERFACE)#add_library(ruxo_low STATIC low/low.cpp high/high.cpp)#' CMakeLists.txt|builds high/high.cpp"
    "a backend folder with no row|mkdir -p platform/wayland && printf '\n' >platform/wayland/wayland.cpp|platform/wayland/ has no row"
    "the core including a backend|printf '#include \"platform/sdl/sdl.h\"\n' >>platform/core/core.h|ruxo_core may not use ruxo_sdl"
    "the Windows API outside its folder|printf '#include <windows.h>\n' >>low/low.cpp|only platform/windows/ calls the Windows API"
    "an upward include|printf '#include \"high/high.h\"\n' >>low/low.cpp|ruxo_low may not use ruxo_high"
    "a table that goes round|sed -i 's/^ruxo_layer(ruxo_low low)/ruxo_layer(ruxo_low low USES ruxo_high)/' cmake/layers.cmake|use each other in a circle"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name edit expected <<<"$entry"
    tree=$scratch/case
    rm -rf "$tree"
    make_tree "$tree"
    (cd "$tree" && eval "$edit")
    if output=$(check_tree "$tree" 2>&1); then
        echo "not refused: $name"
        failed=1
    elif [ -n "$expected" ] && ! grep -qF "$expected" <<<"$(tr -s ' \n' ' ' <<<"$output")"; then
        echo "refused, but without saying \"$expected\": $name"
        echo "$output"
        failed=1
    fi
done
exit $failed
