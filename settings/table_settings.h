// The settings file: the five table settings that outlive the program.
#pragma once

#include <string_view>

namespace settings {

inline constexpr std::string_view SettingsFileName = "Ruxo!.ini";
inline constexpr std::string_view SettingsSection = "Ruxo!";

// Loads StartingCash, OddsMultiple, MinimumBet, BetsWorkOnCome and SoundEnabled from the file;
// a missing key gives its default. The values are used as read, without any check.
void ReadSettings();
// Writes the five settings as decimal text in one replacement of the file, keeping every other
// line; a save that fails is noted for the player (save_notice.h).
void WriteSettings();
// Start-up: reads the file, or on a first start sets the defaults and returns true: the file is
// then still to be made (WriteSettings), once the table is on screen.
bool ReadSettingsOrTakeDefaults();

} // namespace settings
