// Inside the platform layer: reading and changing the text of a settings file, without the disk.
#pragma once

#include "platform/config/settings_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::detail {

// For each key, the text after '=' of its first line in the first section named section (names
// compared without regard to case), up to a "; comment" and without blanks around it; nothing for
// a key that is missing. One pass over the content, whatever the number of keys. A UTF-8
// byte-order mark at the start is not part of the first line.
std::vector<std::optional<std::string_view>> FindSettingValues(std::string_view content,
                                                               std::string_view section,
                                                               const std::vector<std::string_view>& keys);
std::optional<std::string_view> FindSettingValue(std::string_view content, std::string_view section,
                                                 std::string_view key);
// Leading blanks skipped, decimal digits up to the first non-digit, at most 65535; 0 without a digit.
int ParseSettingInt(std::string_view value);

// The content with every key set to its value in section, in one pass: an existing key's line
// gets the new value and keeps its "; comment", a missing key is added after the last line of
// the section, a missing section is added at the end; every other line is kept in its order, and
// so is a byte-order mark. Nothing when a section, key or value would not read back as written,
// or a key is named twice.
std::optional<std::string> SetSettingValues(std::string_view content, std::string_view section,
                                            const std::vector<SettingText>& changes);
std::optional<std::string> SetSettingValue(std::string_view content, std::string_view section,
                                           std::string_view key, std::string_view value);
// True for a name without a directory that names a file of its own ("." and ".." do not).
bool IsPlainFileName(std::string_view name);
bool EqualIgnoringCase(std::string_view a, std::string_view b);

} // namespace platform::detail
