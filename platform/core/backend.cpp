// The installed backend.
#include "platform/core/backend.h"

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

Backend& CurrentBackend() {
    if (Installed() == nullptr) {
        FatalError("No display backend is installed.");
    }
    return *Installed();
}

} // namespace platform
