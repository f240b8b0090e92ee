// Private settings files: "[Section]" lines followed by "key=value" lines.
// A file named without a directory lives in the settings directory
// ($XDG_CONFIG_HOME/ruxo, or ~/.config/ruxo), created on the first write.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// Leading blanks skipped, then decimal digits up to the first non-digit; no digit gives 0;
// above 65535 gives 65535; a missing key or file gives the default.
int ReadSettingInt(std::string_view section, std::string_view key, int defaultValue,
                   std::string_view fileName);
// Creates the file and section when missing, replaces an existing key's value and keeps
// every other line. Atomic; a failed write leaves the old file and reports nothing.
void WriteSettingText(std::string_view section, std::string_view key, std::string_view value,
                      std::string_view fileName);
bool SettingsFileExists(std::string_view fileName); // names compared without regard to case

std::filesystem::path SettingsDirectory();
// For tests and tools; an empty path goes back to the usual place.
void SetSettingsDirectory(const std::filesystem::path& directory);

} // namespace platform
