// Inside the platform layer: a whole file read into memory, up to a bound on its size.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform::detail {

struct FileBytes {
    std::optional<std::string> Content; // nothing when the file cannot be read or is too large
    bool TooLarge = false;              // it can be read but holds more than was allowed
};

// The whole of a regular file, or nothing when it cannot be read or holds more than maxBytes; the
// size is checked before anything is read and again while reading, in case the file grows.
FileBytes ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes);

} // namespace platform::detail
