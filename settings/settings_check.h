// A settings file brought in from elsewhere (another browser, the desktop), checked before it
// takes the place of the game's own.
#pragma once

#include <string>
#include <string_view>

namespace settings {

// Why the game would not read content as the settings it says, in words for the player; empty
// when it would.
std::string SettingsFileRefusal(std::string_view content);

} // namespace settings
