// The player's roaming application data folder, as the shell names it.
#include "platform/windows/windows_files.h"

#include <cstdlib>
#include <shlobj.h>
#include <windows.h>

namespace platform::windows {

std::filesystem::path RoamingApplicationData() {
    PWSTR folder = nullptr;
    std::filesystem::path result;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &folder) == S_OK) {
        result = folder;
    }
    CoTaskMemFree(folder);
    if (result.empty()) {
        if (const wchar_t* variable = _wgetenv(L"APPDATA"); variable != nullptr && variable[0] != L'\0') {
            result = variable;
        }
    }
    return result;
}

} // namespace platform::windows
