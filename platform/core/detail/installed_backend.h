// Inside the platform layer: the installed backend as the layers above reach it.
#pragma once

namespace platform {
class Backend;
}

namespace platform::detail {

// The installed backend, or nullptr before one is installed.
Backend* InstalledBackend();
// Whether the installed backend has been given a picture yet; a new backend has not.
bool& BackendPresented();

} // namespace platform::detail
