// The desktop's settings folder, the backends' default: $XDG_CONFIG_HOME/ruxo or ~/.config/ruxo.
#include "platform/core/detail/desktop_directory.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return home;
    }
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return "/";
}

} // namespace

namespace detail {

fs::path DesktopSettingsDirectory() {
    // A relative XDG_CONFIG_HOME is to be ignored, as the base directory rules say.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/') {
        return fs::path(config) / "ruxo";
    }
    return HomeDirectory() / ".config" / "ruxo";
}

} // namespace detail

} // namespace platform
