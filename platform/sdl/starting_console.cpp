// The standard streams of the program's options, and what its help says of the settings' place.
#include "platform/sdl/sdl_backend.h"

#ifdef _WIN32
#include <cstdio>
#include <windows.h>
#endif

namespace platform::sdl {

#ifdef _WIN32

const std::string_view SettingsPlaceText = "The settings are kept in %APPDATA%\\ruxo\\Ruxo!.ini.\n";

namespace {

bool HasStream(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

} // namespace

void UseStartingConsole() {
    // Windows starts a window program without the standard streams of the console it was started
    // from; those that were not handed over (redirected to a file, say) go to that console.
    const bool output = HasStream(STD_OUTPUT_HANDLE);
    const bool errors = HasStream(STD_ERROR_HANDLE);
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

#else

const std::string_view SettingsPlaceText =
    "The settings are kept in $XDG_CONFIG_HOME/ruxo/Ruxo!.ini (by default\n"
    "~/.config/ruxo/Ruxo!.ini). See ruxo(6).\n";

void UseStartingConsole() {
}

#endif

} // namespace platform::sdl
