// Settings files on disk: where they live, how a name is found, and the atomic rewrite.
#include "platform/config/settings_file.h"

#include "platform/config/detail/settings_text.h"
#include "platform/core/backend.h"
#include "platform/core/detail/desktop_directory.h"
#include "platform/core/detail/file_bytes.h"
#include "platform/core/detail/installed_backend.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path>& DirectoryOverride() {
    static std::optional<fs::path> directory;
    return directory;
}

// The file in the settings directory whose name matches without regard to case; an exact
// match wins over others. Nothing when none matches or the name has a directory in it.
std::optional<fs::path> FindSettingsFile(std::string_view fileName) {
    if (!detail::IsPlainFileName(fileName)) {
        return std::nullopt;
    }
    std::error_code error;
    fs::path directory = SettingsDirectory();
    fs::path exact = directory / fileName;
    if (fs::is_regular_file(exact, error)) {
        return exact;
    }
    std::optional<fs::path> found;
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (detail::EqualIgnoringCase(name, fileName) && fs::is_regular_file(it->path(), error) &&
            (!found || it->path() < *found)) {
            found = it->path();
        }
    }
    return found;
}

// The whole file, or nothing when it cannot be read or is larger than MaxSettingsFileBytes.
std::optional<std::string> ReadSettingsBytes(const fs::path& path) {
    return detail::ReadFileBytes(path, MaxSettingsFileBytes).Content;
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void SyncDirectory(const fs::path& directory) {
    int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

// A rewrite's temporary file: "." + the file's name + "." + six letters or digits (mkostemp's).
std::string TemporaryPattern(const fs::path& target) {
    return "." + target.filename().string() + ".XXXXXX";
}

bool IsTemporaryName(std::string_view name, std::string_view pattern) {
    const std::string_view prefix = pattern.substr(0, pattern.size() - 6);
    if (name.size() != pattern.size() || !name.starts_with(prefix)) {
        return false;
    }
    for (const char c : name.substr(prefix.size())) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

// A rewrite's temporary file lives for milliseconds; one this old was left by a rewrite that was
// cut off (the program killed, the machine down), never by one that still runs in another game.
constexpr time_t StaleTemporarySeconds = 10 * 60;

// Removes the stale temporary files of target's rewrites, our own names only, in its directory.
void RemoveStaleTemporaries(const fs::path& target) {
    const std::string pattern = TemporaryPattern(target);
    const time_t now = time(nullptr);
    std::error_code error;
    for (fs::directory_iterator it(target.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        const fs::path& path = it->path();
        struct stat status {};
        if (IsTemporaryName(path.filename().string(), pattern) && lstat(path.c_str(), &status) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == getuid() &&
            now - status.st_mtime > StaleTemporarySeconds) {
            unlink(path.c_str());
        }
    }
}

// Writes a temporary file next to the target and renames it over the target, so a crash
// leaves either the old file or the new one, never a part of either.
bool ReplaceFile(const fs::path& target, std::string_view content, mode_t mode) {
    RemoveStaleTemporaries(target);
    std::string temporary = (target.parent_path() / TemporaryPattern(target)).string();
    int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    bool ok = fchmod(descriptor, mode) == 0 && WriteAll(descriptor, content) && fsync(descriptor) == 0;
    ok = close(descriptor) == 0 && ok;
    if (ok && rename(temporary.c_str(), target.c_str()) == 0) {
        SyncDirectory(target.parent_path());
        return true;
    }
    unlink(temporary.c_str());
    return false;
}

} // namespace

fs::path SettingsDirectory() {
    if (DirectoryOverride()) {
        return *DirectoryOverride();
    }
    Backend* backend = detail::InstalledBackend();
    return backend != nullptr ? backend->SettingsDirectory() : detail::DesktopSettingsDirectory();
}

void SetSettingsDirectory(const fs::path& directory) {
    if (directory.empty()) {
        DirectoryOverride().reset();
    } else {
        DirectoryOverride() = directory;
    }
}

bool SettingsFileExists(std::string_view fileName) {
    return FindSettingsFile(fileName).has_value();
}

std::vector<int> ReadSettingInts(std::string_view section, const std::vector<SettingRequest>& requests,
                                 std::string_view fileName) {
    std::vector<int> values;
    values.reserve(requests.size());
    for (const SettingRequest& request : requests) {
        values.push_back(request.Default);
    }
    const std::optional<fs::path> path = FindSettingsFile(fileName);
    const std::optional<std::string> content = path ? ReadSettingsBytes(*path) : std::nullopt;
    if (!content) {
        return values;
    }
    std::vector<std::string_view> keys;
    keys.reserve(requests.size());
    for (const SettingRequest& request : requests) {
        keys.push_back(request.Key);
    }
    const std::vector<std::optional<std::string_view>> found =
        detail::FindSettingValues(*content, section, keys);
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (found[i]) {
            values[i] = detail::ParseSettingInt(*found[i]);
        }
    }
    return values;
}

int ReadSettingInt(std::string_view section, std::string_view key, int defaultValue,
                   std::string_view fileName) {
    return ReadSettingInts(section, {{key, defaultValue}}, fileName).front();
}

void WriteSettingTexts(std::string_view section, const std::vector<SettingText>& entries,
                       std::string_view fileName) {
    if (!detail::IsPlainFileName(fileName)) {
        return;
    }
    std::error_code error;
    fs::path directory = SettingsDirectory();
    fs::create_directories(directory, error);
    if (error) {
        return;
    }
    std::optional<fs::path> existing = FindSettingsFile(fileName);
    fs::path target = directory / fileName;
    if (existing) {
        // Through a symbolic link to the file it names, so a linked settings file stays linked.
        target = fs::canonical(*existing, error);
        if (error) {
            return;
        }
    }
    std::string content;
    mode_t mode = 0644;
    if (existing) {
        struct stat status {};
        // A read-only file stays as it is, as it would if it were written in place.
        if (stat(target.c_str(), &status) != 0 || (status.st_mode & S_IWUSR) == 0 ||
            access(target.c_str(), W_OK) != 0) {
            return;
        }
        mode = status.st_mode & 07777;
        std::optional<std::string> old = ReadSettingsBytes(target);
        if (!old) {
            return;
        }
        content = std::move(*old);
    }
    std::optional<std::string> updated = detail::SetSettingValues(content, section, entries);
    // Nor is a file written that would be too large to be read again.
    if (updated && updated->size() <= MaxSettingsFileBytes && ReplaceFile(target, *updated, mode)) {
        if (Backend* backend = detail::InstalledBackend()) {
            backend->SettingsWritten();
        }
    }
}

void WriteSettingText(std::string_view section, std::string_view key, std::string_view value,
                      std::string_view fileName) {
    WriteSettingTexts(section, {{key, value}}, fileName);
}

} // namespace platform
