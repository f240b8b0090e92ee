// The Windows file calls the platform core is built on there: whole-file reads, the roaming
// application data folder, and rewrites with the replace-existing move.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::windows {

// The whole of a file on disk, or nothing when it cannot be read, is not a file on disk (a
// folder, a pipe, a device) or holds more than maxBytes, which sets tooLarge.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes,
                                         bool& tooLarge);

// The player's roaming application data (%APPDATA%); empty where there is none.
std::filesystem::path RoamingApplicationData();

// False for a read-only file, or one whose attributes cannot be read.
bool MayRewriteFile(const std::filesystem::path& file);

// Writes content to a temporary file beside target (".name.XXXXXX"), through to the disk, and
// moves it over target with the replace-existing move; removes such temporaries older than ten
// minutes first. False, with target as it was, when a step fails.
bool ReplaceFileContent(const std::filesystem::path& target, std::string_view content);

} // namespace platform::windows
