// Settings files on disk: where they live, how a name is found, and the atomic rewrite.
#include "platform/config/settings_file.h"

#include "platform/config/detail/settings_text.h"
#include "platform/core/backend.h"
#include "platform/core/detail/desktop_directory.h"
#include "platform/core/detail/file_bytes.h"
#include "platform/core/detail/file_replace.h"
#include "platform/core/detail/installed_backend.h"

#include <algorithm>
#include <optional>
#include <string>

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
        // As UTF-8, which every name has; a name of another code page cannot be converted to it.
        const std::u8string name = it->path().filename().u8string();
        if (detail::EqualIgnoringCase({reinterpret_cast<const char*>(name.data()), name.size()}, fileName) &&
            fs::is_regular_file(it->path(), error) && (!found || it->path() < *found)) {
            found = it->path();
        }
    }
    return found;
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

SettingsContentCheck CheckSettingInts(std::string_view content, std::string_view section,
                                      const std::vector<std::string_view>& keys) {
    if (content.size() > MaxSettingsFileBytes) {
        return {SettingsContent::TooLarge, {}};
    }
    if (content.find('\0') != std::string_view::npos) {
        return {SettingsContent::NotText, {}};
    }
    const std::vector<std::optional<std::string_view>> found =
        detail::FindSettingValues(content, section, keys);
    bool any = false;
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (!found[i]) {
            continue;
        }
        any = true;
        const std::string_view value = *found[i];
        const bool digits = !value.empty() && value.find_first_not_of("0123456789") == std::string_view::npos;
        // Above 65535 the reading saturates; digit strings of one length compare as numbers.
        const std::string_view significant =
            value.substr(std::min(value.find_first_not_of('0'), value.size()));
        const bool inRange = significant.size() < 5 || (significant.size() == 5 && significant <= "65535");
        if (!digits || !inRange) {
            return {SettingsContent::NotANumber, keys[i]};
        }
    }
    return {any ? SettingsContent::Readable : SettingsContent::NoKeys, {}};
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
    if (existing) {
        // A read-only file stays as it is, as it would if it were written in place.
        if (!detail::MayRewriteFile(*target)) {
            return SettingsSave::Failed;
        }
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
    if (!detail::ReplaceFileContent(*target, *updated)) {
        return SettingsSave::Failed;
    }
    if (backend != nullptr && !backend->KeepSettingsFile(*target)) {
        // Not kept, so the old file comes back: what is read next is what was kept.
        if (existing) {
            detail::ReplaceFileContent(*target, content);
        } else {
            fs::remove(*target, error);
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
