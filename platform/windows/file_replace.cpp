// A file rewritten as a whole through the Windows file calls: a temporary file beside it, written
// through to the disk, then moved over it with the replace-existing move.
#include "platform/windows/windows_files.h"

#include <chrono>
#include <random>
#include <string>
#include <windows.h>

namespace platform::windows {

namespace fs = std::filesystem;

namespace {

// A rewrite's temporary file: "." + the file's name + "." + six letters or digits.
constexpr std::size_t TemporarySuffixLength = 6;

std::wstring TemporaryPrefix(const fs::path& target) {
    return L"." + target.filename().wstring() + L".";
}

bool IsTemporaryName(const std::wstring& name, const std::wstring& prefix) {
    if (name.size() != prefix.size() + TemporarySuffixLength || name.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        const wchar_t c = name[i];
        if (!((c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9'))) {
            return false;
        }
    }
    return true;
}

// A rewrite's temporary file lives for milliseconds; one this old was left by a rewrite that was
// cut off (the program killed, the machine down), never by one that still runs in another game.
constexpr auto StaleTemporaryAge = std::chrono::minutes(10);

void RemoveStaleTemporaries(const fs::path& target) {
    const std::wstring prefix = TemporaryPrefix(target);
    const auto now = fs::file_time_type::clock::now();
    std::error_code error;
    for (fs::directory_iterator it(target.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        std::error_code ignored;
        if (IsTemporaryName(it->path().filename().wstring(), prefix) && it->is_regular_file(ignored) &&
            now - it->last_write_time(ignored) > StaleTemporaryAge) {
            DeleteFileW(it->path().c_str());
        }
    }
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
        DWORD written = 0;
        if (WriteFile(file, bytes.data(), chunk, &written, nullptr) == 0 || written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

// A new file of a name no other file has, open for writing; its name in temporary.
HANDLE CreateTemporary(const fs::path& target, fs::path& temporary) {
    static constexpr wchar_t Letters[] = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, std::size(Letters) - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::wstring name = TemporaryPrefix(target);
        for (std::size_t i = 0; i < TemporarySuffixLength; ++i) {
            name += Letters[pick(random)];
        }
        temporary = target.parent_path() / name;
        const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) {
            return file;
        }
    }
    return INVALID_HANDLE_VALUE;
}

} // namespace

bool MayRewriteFile(const fs::path& file) {
    const DWORD attributes = GetFileAttributesW(file.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) == 0;
}

bool ReplaceFileContent(const fs::path& target, std::string_view content) {
    RemoveStaleTemporaries(target);
    fs::path temporary;
    const HANDLE file = CreateTemporary(target, temporary);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    bool ok = WriteAll(file, content) && FlushFileBuffers(file) != 0;
    ok = CloseHandle(file) != 0 && ok;
    if (ok && MoveFileExW(temporary.c_str(), target.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0) {
        return true;
    }
    DeleteFileW(temporary.c_str());
    return false;
}

} // namespace platform::windows
