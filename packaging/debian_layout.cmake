# Run by cpack on its staging directory before it packs: a Debian game's program lives in
# /usr/games (the strategy lab beside it), while an install of the build puts them in bin/ beside
# the user's other programs.
set(staged "${CPACK_TEMPORARY_DIRECTORY}/usr")
if(NOT EXISTS "${staged}/bin/ruxo")
    message(FATAL_ERROR "the staged program is missing: ${staged}/bin/ruxo")
endif()
file(MAKE_DIRECTORY "${staged}/games")
foreach(program ruxo ruxo-lab)
    if(EXISTS "${staged}/bin/${program}")
        file(RENAME "${staged}/bin/${program}" "${staged}/games/${program}")
    endif()
endforeach()
file(GLOB left "${staged}/bin/*")
if(NOT left)
    file(REMOVE_RECURSE "${staged}/bin")
endif()
