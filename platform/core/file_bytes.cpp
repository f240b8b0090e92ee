// A whole file read into memory, up to a bound on its size.
#include "platform/core/detail/file_bytes.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::detail {

FileBytes ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes) {
    // Without blocking, so that a pipe or a device under the name is turned down, not waited on.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        return {};
    }
    FileBytes result;
    struct stat status {};
    const bool regular = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size >= 0;
    result.TooLarge = regular && static_cast<std::uintmax_t>(status.st_size) > maxBytes;
    if (regular && !result.TooLarge) {
        std::string& content = result.Content.emplace();
        content.reserve(static_cast<std::size_t>(status.st_size));
        char buffer[16384];
        while (true) {
            const ssize_t got = read(descriptor, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got > 0 && content.size() + static_cast<std::size_t>(got) > maxBytes) {
                result.TooLarge = true;
            }
            if (got < 0 || result.TooLarge) {
                result.Content.reset();
                break;
            }
            if (got == 0) {
                break;
            }
            content.append(buffer, static_cast<std::size_t>(got));
        }
    }
    close(descriptor);
    return result;
}

} // namespace platform::detail
