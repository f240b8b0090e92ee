# How the desktop program is linked: the C++ library goes into the program and the linker drops
# every section nothing refers to, so only the little of the library the game uses is paged in,
# without the shared library's start-up relocations. The sanitizers bring their own run-time,
# which wants the shared library; the Windows build links in its own way.
function(ruxo_link_lean target)
    if(NOT WIN32 AND NOT RUXO_SANITIZE AND NOT RUXO_FUZZ)
        target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc -Wl,--gc-sections)
    endif()
endfunction()
