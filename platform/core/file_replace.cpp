// A file rewritten as a whole: a temporary file beside it, synced to the disk, then renamed over it.
#include "platform/core/detail/file_replace.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::detail {

namespace fs = std::filesystem;

namespace {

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

} // namespace

bool MayRewriteFile(const fs::path& file) {
    struct stat status {};
    return stat(file.c_str(), &status) == 0 && (status.st_mode & S_IWUSR) != 0 &&
           access(file.c_str(), W_OK) == 0;
}

bool ReplaceFileContent(const fs::path& target, std::string_view content) {
    // A file that replaces another keeps its mode; a new one is made as any new file of the
    // player's is.
    struct stat status {};
    std::optional<mode_t> mode;
    if (stat(target.c_str(), &status) == 0) {
        mode = status.st_mode & 07777;
    }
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

} // namespace platform::detail
