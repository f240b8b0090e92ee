// The installed backend, and where a backend keeps the settings unless it has a place of its own.
#include "platform/core/backend.h"

#include "platform/core/detail/desktop_directory.h"
#include "platform/core/detail/installed_backend.h"
#include "platform/core/fatal.h"

namespace platform {
namespace {

std::unique_ptr<Backend>& Installed() {
    static std::unique_ptr<Backend> backend;
    return backend;
}

} // namespace

namespace detail {

Backend* InstalledBackend() {
    return Installed().get();
}

bool& BackendPresented() {
    static bool presented = false;
    return presented;
}

} // namespace detail

void InstallBackend(std::unique_ptr<Backend> backend) {
    Installed() = std::move(backend);
    detail::BackendPresented() = false;
}

std::filesystem::path Backend::SettingsDirectory() {
    return detail::DesktopSettingsDirectory();
}

Backend& CurrentBackend() {
    if (Installed() == nullptr) {
        FatalError("No display backend is installed.");
    }
    return *Installed();
}

} // namespace platform
