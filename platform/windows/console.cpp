/*
 * Checks which standard handles exist, then attaches to the parent's console and reopens the
 * missing streams on it.
 */
#include "platform/windows/console.h"

#include <cstdio>
#include <windows.h>

namespace platform::windows {

namespace {

bool HasStream(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

} // namespace

void AttachStartingConsole() {
    const bool output = HasStream(STD_OUTPUT_HANDLE);
    const bool errors = HasStream(STD_ERROR_HANDLE);
    // Attaching fails if the parent has no console; the streams then stay untouched.
    if ((output && errors) || AttachConsole(ATTACH_PARENT_PROCESS) == 0) {
        return;
    }
    if (!output) {
        std::freopen("CONOUT$", "w", stdout);
    }
    if (!errors) {
        std::freopen("CONOUT$", "w", stderr);
    }
}

} // namespace platform::windows
