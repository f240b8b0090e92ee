// The standard streams of the program's options, and what its help says of the settings' place.
#include "platform/sdl/sdl_backend.h"

#ifdef _WIN32
#include "platform/windows/console.h"
#endif

namespace platform::sdl {

#ifdef _WIN32

const std::string_view SettingsPlaceText = "The settings are kept in %APPDATA%\\ruxo\\Ruxo!.ini.\n";

void UseStartingConsole() {
    platform::windows::AttachStartingConsole();
}

#else

const std::string_view SettingsPlaceText =
    "The settings are kept in $XDG_CONFIG_HOME/ruxo/Ruxo!.ini (by default\n"
    "~/.config/ruxo/Ruxo!.ini). See ruxo(6).\n";

void UseStartingConsole() {
}

#endif

} // namespace platform::sdl
