// Settings files on disk: where they live, how a name is found, and the atomic rewrite.
#include "platform/config/settings_file.h"

#include "platform/config/detail/settings_text.h"
#include "platform/core/backend.h"
#include "platform/core/detail/desktop_directory.h"
#include "platform/core/detail/file_bytes.h"
#include "platform/core/detail/installed_backend.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <random>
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

// Creates a rewrite's temporary file next to the target with a name of TemporaryPattern's form.
// Made as any new file of the player's is, 0666 less the umask; -1 when none can be made.
int CreateTemporary(const fs::path& target, std::string& name) {
    static constexpr std::string_view Letters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device entropy;
    const std::string pattern = (target.parent_path() / TemporaryPattern(target)).string();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::uint64_t bits = (std::uint64_t{entropy()} << 32) | entropy();
        name = pattern.substr(0, pattern.size() - 6);
        for (int i = 0; i < 6; ++i) {
            name += Letters[bits % Letters.size()];
            bits /= Letters.size();
        }
        const int descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST) {
            return descriptor;
        }
    }
    return -1;
}

// A file-size limit (ulimit -f) smaller than the file would end the program at the write; with
// the signal ignored the write fails instead, as on a full disk.
void IgnoreFileSizeSignal() {
    static const bool ignored = [] {
        signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)ignored;
}

// Writes a temporary file next to the target and renames it over the target, so a crash
// leaves either the old file or the new one, never a part of either. A file that replaces
// another keeps its mode.
bool ReplaceFile(const fs::path& target, std::string_view content, std::optional<mode_t> mode) {
    IgnoreFileSizeSignal();
    RemoveStaleTemporaries(target);
    std::string temporary;
    const int descriptor = CreateTemporary(target, temporary);
    if (descriptor < 0) {
        return false;
    }
    bool ok =
        (!mode || fchmod(descriptor, *mode) == 0) && WriteAll(descriptor, content) && fsync(descriptor) == 0;
    ok = close(descriptor) == 0 && ok;
    if (ok && rename(temporary.c_str(), target.c_str()) == 0) {
        SyncDirectory(target.parent_path());
        return true;
    }
    unlink(temporary.c_str());
    return false;
}

// The file a settings file's name stands for: itself, or the file at the end of its symbolic
// links, which may not be there yet. Nothing for a loop of links.
std::optional<fs::path> FollowLinks(fs::path path) {
    std::error_code error;
    for (int hop = 0; hop < 40; ++hop) {
        if (!fs::is_symlink(fs::symlink_status(path, error))) {
            fs::path resolved = fs::weakly_canonical(path, error);
            return error ? std::nullopt : std::optional<fs::path>(std::move(resolved));
        }
        const fs::path next = fs::read_symlink(path, error);
        if (error) {
            return std::nullopt;
        }
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return std::nullopt;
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
    if (Backend* backend = detail::InstalledBackend();
        backend != nullptr && detail::IsPlainFileName(fileName)) {
        // What another game kept since is read too; a copy that cannot be read leaves this one.
        backend->LoadKeptSettingsFile(SettingsDirectory() / fileName);
    }
    const std::optional<fs::path> path = FindSettingsFile(fileName);
    const std::optional<std::string> content =
        path ? detail::ReadFileBytes(*path, MaxSettingsFileBytes).Content : std::nullopt;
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

SettingsSave WriteSettingTexts(std::string_view section, const std::vector<SettingText>& entries,
                               std::string_view fileName) {
    if (!detail::IsPlainFileName(fileName)) {
        return SettingsSave::Failed;
    }
    std::error_code error;
    const fs::path directory = SettingsDirectory();
    fs::create_directories(directory, error);
    Backend* backend = detail::InstalledBackend();
    // The file is read again just before it is rewritten, so that what another game saved since
    // stays; a kept copy that cannot be read is not written over.
    if (error || (backend != nullptr && !backend->LoadKeptSettingsFile(directory / fileName))) {
        return SettingsSave::Failed;
    }
    const std::optional<fs::path> existing = FindSettingsFile(fileName);
    // Through symbolic links to the file they name, so a linked settings file stays linked.
    const std::optional<fs::path> target = FollowLinks(existing ? *existing : directory / fileName);
    if (!target) {
        return SettingsSave::Failed;
    }
    std::string content;
    std::optional<mode_t> mode;
    if (existing) {
        struct stat status {};
        // A read-only file stays as it is, as it would if it were written in place.
        if (stat(target->c_str(), &status) != 0 || (status.st_mode & S_IWUSR) == 0 ||
            access(target->c_str(), W_OK) != 0) {
            return SettingsSave::Failed;
        }
        mode = status.st_mode & 07777;
        detail::FileBytes old = detail::ReadFileBytes(*target, MaxSettingsFileBytes);
        if (!old.Content) {
            return old.TooLarge ? SettingsSave::TooLarge : SettingsSave::Failed;
        }
        content = std::move(*old.Content);
    }
    const std::optional<std::string> updated = detail::SetSettingValues(content, section, entries);
    if (!updated) {
        return SettingsSave::Failed;
    }
    // Nor is a file written that would be too large to be read again.
    if (updated->size() > MaxSettingsFileBytes) {
        return SettingsSave::TooLarge;
    }
    if (!ReplaceFile(*target, *updated, mode)) {
        return SettingsSave::Failed;
    }
    if (backend != nullptr && !backend->KeepSettingsFile(*target)) {
        // Not kept, so the old file comes back: what is read next is what was kept.
        if (existing) {
            ReplaceFile(*target, content, mode);
        } else {
            unlink(target->c_str());
        }
        return SettingsSave::Failed;
    }
    return SettingsSave::Kept;
}

SettingsSave WriteSettingText(std::string_view section, std::string_view key, std::string_view value,
                              std::string_view fileName) {
    return WriteSettingTexts(section, {{key, value}}, fileName);
}

} // namespace platform
