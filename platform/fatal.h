// The one way out for what cannot go on (no display, no window).
#pragma once

#include <string_view>

namespace platform {

// Prints the message, shows it in a box when it can, and exits with a non-zero status.
[[noreturn]] void FatalError(std::string_view message);
// Ends the process with the status after the backend has shut down.
[[noreturn]] void ExitProgram(int status);

} // namespace platform
