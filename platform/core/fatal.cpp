// The way out for what cannot go on: a message on the error stream and in a box, then exit; and
// the report of a failed wiring assert.
#include "platform/core/fatal.h"

#include "platform/core/backend.h"
#include "platform/core/detail/installed_backend.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {

void FatalError(std::string_view message) {
    std::fprintf(stderr, "ruxo: %.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
    // A fault while the box is shown or the backend shuts down must not come round again.
    static bool failing = false;
    if (failing) {
        std::_Exit(EXIT_FAILURE);
    }
    failing = true;
    if (Backend* backend = detail::InstalledBackend()) {
        backend->ShowFatalMessage(std::string(message));
        backend->Shutdown();
    }
    std::exit(EXIT_FAILURE);
}

void AssertionFailed(std::string_view what, const char* file, int line) {
    FatalError(std::string(file) + ":" + std::to_string(line) + ": " + std::string(what));
}

void ExitProgram(int status) {
    if (Backend* backend = detail::InstalledBackend()) {
        backend->Shutdown();
    }
    std::exit(status);
}

} // namespace platform
