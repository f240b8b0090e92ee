// A whole file read into memory, up to a bound on its size, through the Windows file calls.
#include "platform/windows/windows_files.h"

#include <cstdint>
#include <windows.h>

namespace platform::windows {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes,
                                         bool& tooLarge) {
    tooLarge = false;
    // A folder cannot be opened this way; a pipe or a device under the name is turned down below.
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return {};
    }
    std::optional<std::string> result;
    LARGE_INTEGER size{};
    const bool regular =
        GetFileType(file) == FILE_TYPE_DISK && GetFileSizeEx(file, &size) != 0 && size.QuadPart >= 0;
    tooLarge = regular && static_cast<std::uint64_t>(size.QuadPart) > maxBytes;
    if (regular && !tooLarge) {
        std::string& content = result.emplace();
        content.reserve(static_cast<std::size_t>(size.QuadPart));
        char buffer[16384];
        while (true) {
            DWORD got = 0;
            const bool ok = ReadFile(file, buffer, sizeof buffer, &got, nullptr) != 0;
            if (ok && content.size() + got > maxBytes) {
                tooLarge = true;
            }
            if (!ok || tooLarge) {
                result.reset();
                break;
            }
            if (got == 0) {
                break;
            }
            content.append(buffer, got);
        }
    }
    CloseHandle(file);
    return result;
}

} // namespace platform::windows
