// The desktop's settings folder on Windows: the program's folder in the player's roaming
// application data, %APPDATA%\ruxo.
#include "platform/core/detail/desktop_directory.h"

#include <cstdlib>
#include <shlobj.h>
#include <windows.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path ApplicationDataDirectory() {
    PWSTR folder = nullptr;
    fs::path result;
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

} // namespace

namespace detail {

fs::path DesktopSettingsDirectory() {
    const fs::path data = ApplicationDataDirectory();
    // Without a profile (a service account) the settings go beside the working folder's files.
    return data.empty() ? fs::path("ruxo") : data / "ruxo";
}

} // namespace detail

} // namespace platform
