# Run by cpack on its staging directory before it packs: a Debian game's program lives in
# /usr/games, while an install of the build puts it in bin/ beside the user's other programs.
set(staged "${CPACK_TEMPORARY_DIRECTORY}/usr")
if(NOT EXISTS "${staged}/bin/ruxo")
    message(FATAL_ERROR "the staged program is missing: ${staged}/bin/ruxo")
endif()
file(MAKE_DIRECTORY "${staged}/games")
file(RENAME "${staged}/bin/ruxo" "${staged}/games/ruxo")
file(GLOB left "${staged}/bin/*")
if(NOT left)
    file(REMOVE_RECURSE "${staged}/bin")
endif()
