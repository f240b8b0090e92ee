// Inside the platform layer: reading and changing the text of a settings file, without the disk.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::detail {

// The text after '=' of the first line for key in the first section named section (both
// compared without regard to case); nothing when the section or the key is missing.
std::optional<std::string_view> FindSettingValue(std::string_view content, std::string_view section,
                                                 std::string_view key);
// Leading blanks skipped, decimal digits up to the first non-digit, at most 65535; 0 without a digit.
int ParseSettingInt(std::string_view value);
// The content with key set to value in section, every other line kept in its order; nothing when
// the section, key or value would not read back as one line of their own.
std::optional<std::string> SetSettingValue(std::string_view content, std::string_view section,
                                           std::string_view key, std::string_view value);
// True for a name without a directory that names a file of its own ("." and ".." do not).
bool IsPlainFileName(std::string_view name);
bool EqualIgnoringCase(std::string_view a, std::string_view b);

} // namespace platform::detail
