// Whether the bet tips are on: the key "Tips" of the settings file's section.
#pragma once

namespace settings {

// On unless the file says Tips=0; a missing key, or a missing file, means on.
bool ReadTipsSetting();
// Writes Tips=1 or Tips=0, keeping every other line of the file.
void WriteTipsSetting(bool on);

} // namespace settings
