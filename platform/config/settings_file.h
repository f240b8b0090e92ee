// Private settings files: "[Section]" lines followed by "key=value" lines.
// A file named without a directory lives in the settings directory (the backend's; by default
// $XDG_CONFIG_HOME/ruxo, or ~/.config/ruxo), created on the first write.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace platform {

// A file larger than this is neither read (every key gives its default) nor rewritten (it stays
// as it is), so that a runaway file costs neither memory nor time and loses no line.
inline constexpr std::size_t MaxSettingsFileBytes = std::size_t{1} << 20;

// Leading blanks skipped, then decimal digits up to the first non-digit; no digit gives 0;
// above 65535 gives 65535; a missing key or file gives the default.
int ReadSettingInt(std::string_view section, std::string_view key, int defaultValue,
                   std::string_view fileName);

struct SettingRequest {
    std::string_view Key;
    int Default = 0;
};
// The same for several keys of one section, the file read once; the values in the order asked.
std::vector<int> ReadSettingInts(std::string_view section, const std::vector<SettingRequest>& requests,
                                 std::string_view fileName);

// What became of a rewrite. Whenever the values were not kept, the file is as it was.
enum class SettingsSave : std::uint8_t {
    Kept,
    Failed,   // the file or its folder cannot be written, or the place that keeps it refused
    TooLarge, // with the values the file would be larger than MaxSettingsFileBytes, or is already
};

// Creates the file and section when missing, replaces an existing key's value (keeping a
// "; comment" after it) and keeps every other line. Atomic: a failed write leaves the old file.
// A symbolic link stays a link: the file it names is the one rewritten.
SettingsSave WriteSettingText(std::string_view section, std::string_view key, std::string_view value,
                              std::string_view fileName);

struct SettingText {
    std::string_view Key;
    std::string_view Value;
};
// The same for several keys of one section in one replacement of the file: it holds either
// every new value or the old file as it was, never a part of each.
SettingsSave WriteSettingTexts(std::string_view section, const std::vector<SettingText>& entries,
                               std::string_view fileName);

// Whether a file's content, brought from elsewhere, holds integer settings that ReadSettingInts
// reads as they are written: not too large to be read, text, at least one of the keys in the
// section, and each key found a decimal number from 0 to 65535 (read otherwise, it would not be
// the value it says). Key names the first key whose value is not.
enum class SettingsContent : std::uint8_t { Readable, TooLarge, NotText, NoKeys, NotANumber };
struct SettingsContentCheck {
    SettingsContent Verdict = SettingsContent::Readable;
    std::string_view Key;
};
SettingsContentCheck CheckSettingInts(std::string_view content, std::string_view section,
                                      const std::vector<std::string_view>& keys);

bool SettingsFileExists(std::string_view fileName); // names compared without regard to case

std::filesystem::path SettingsDirectory();
// For tests and tools; an empty path goes back to the usual place.
void SetSettingsDirectory(const std::filesystem::path& directory);

} // namespace platform
