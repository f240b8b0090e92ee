// The core's file reads, rewrites and settings folder on Windows, made of platform/windows/'s calls.
#include "platform/windows/windows_files.h"

#include "platform/core/detail/desktop_directory.h"
#include "platform/core/detail/file_bytes.h"
#include "platform/core/detail/file_replace.h"

namespace platform::detail {

FileBytes ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes) {
    FileBytes result;
    result.Content = windows::ReadWholeFile(path, maxBytes, result.TooLarge);
    return result;
}

std::filesystem::path DesktopSettingsDirectory() {
    const std::filesystem::path data = windows::RoamingApplicationData();
    // Without a profile (a service's account) the folder is the working folder's.
    return data.empty() ? std::filesystem::path("ruxo") : data / "ruxo";
}

bool MayRewriteFile(const std::filesystem::path& file) {
    return windows::MayRewriteFile(file);
}

bool ReplaceFileContent(const std::filesystem::path& target, std::string_view content) {
    return windows::ReplaceFileContent(target, content);
}

} // namespace platform::detail
