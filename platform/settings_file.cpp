// Settings files on disk: where they live, how a name is found, and the atomic rewrite.
#include "platform/settings_file.h"

#include "platform/backend.h"
#include "platform/detail/message_queue.h"
#include "platform/detail/settings_text.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <pwd.h>
#include <sstream>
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

fs::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return home;
    }
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return "/";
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

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad()) {
        return std::nullopt;
    }
    return std::move(content).str();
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

// Writes a temporary file next to the target and renames it over the target, so a crash
// leaves either the old file or the new one, never a part of either.
bool ReplaceFile(const fs::path& target, std::string_view content, mode_t mode) {
    std::string name = ".";
    name.append(target.filename().string()).append(".XXXXXX");
    std::string temporary = (target.parent_path() / name).string();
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
    // A relative XDG_CONFIG_HOME is to be ignored, as the base directory rules say.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/') {
        return fs::path(config) / "ruxo";
    }
    return HomeDirectory() / ".config" / "ruxo";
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

int ReadSettingInt(std::string_view section, std::string_view key, int defaultValue,
                   std::string_view fileName) {
    std::optional<fs::path> path = FindSettingsFile(fileName);
    if (!path) {
        return defaultValue;
    }
    std::optional<std::string> content = ReadWholeFile(*path);
    if (!content) {
        return defaultValue;
    }
    std::optional<std::string_view> value = detail::FindSettingValue(*content, section, key);
    return value ? detail::ParseSettingInt(*value) : defaultValue;
}

void WriteSettingText(std::string_view section, std::string_view key, std::string_view value,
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
        std::optional<std::string> old = ReadWholeFile(target);
        if (!old) {
            return;
        }
        content = std::move(*old);
    }
    std::optional<std::string> updated = detail::SetSettingValue(content, section, key, value);
    if (updated && ReplaceFile(target, *updated, mode)) {
        if (Backend* backend = detail::InstalledBackend()) {
            backend->SettingsWritten();
        }
    }
}

} // namespace platform
