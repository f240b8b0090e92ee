// Saves that did not keep the player's settings, told to the player once a run.
#pragma once

#include "platform/config/settings_file.h"

#include <optional>

namespace settings {

// Every write of the settings file passes its outcome here.
void NoteSave(platform::SettingsSave outcome);
// The first save that failed, once: nothing when every save so far was kept, or when a failure
// has been taken already.
std::optional<platform::SettingsSave> TakeUntoldFailure();
// As a process starts: no failure noted, none told. For tests and tools that play more than one
// game in a process.
void ResetSaveNotice();

} // namespace settings
