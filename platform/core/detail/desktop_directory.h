// Inside the platform layer: the desktop's place for the program's settings, where a backend
// keeps them unless it has a place of its own.
#pragma once

#include <filesystem>

namespace platform::detail {

// $XDG_CONFIG_HOME/ruxo, or ~/.config/ruxo; on Windows %APPDATA%\ruxo.
std::filesystem::path DesktopSettingsDirectory();

} // namespace platform::detail
