// The way out for what cannot go on: a message on the error stream and in a box, then exit.
#include "platform/fatal.h"

#include "platform/detail/message_queue.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {

void FatalError(std::string_view message) {
    std::fprintf(stderr, "ruxo: %.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
    if (Backend* backend = detail::InstalledBackend()) {
        backend->ShowFatalMessage(std::string(message));
        backend->Shutdown();
    }
    std::exit(EXIT_FAILURE);
}

void ExitProgram(int status) {
    if (Backend* backend = detail::InstalledBackend()) {
        backend->Shutdown();
    }
    std::exit(status);
}

} // namespace platform
