// The one way out for what cannot go on (no display, no window), and the wiring assert that takes it.
#pragma once

#include <string_view>

namespace platform {

// Prints the message, shows it in a box when it can, and exits with a non-zero status.
[[noreturn]] void FatalError(std::string_view message);
// Ends the process with the status after the backend has shut down.
[[noreturn]] void ExitProgram(int status);
// What RUXO_ASSERT calls when a wiring fault shows: a fatal error naming the place.
[[noreturn]] void AssertionFailed(std::string_view what, const char* file, int line);

// For faults in the program's own wiring (an id that no table holds, a call out of order). Debug
// builds, and with them the tests and the soak, stop at once with a fatal error; a release build
// goes on with the caller's fallback, which is what a player is better served by.
#ifdef NDEBUG
#define RUXO_ASSERT(condition, what) static_cast<void>(0)
#else
#define RUXO_ASSERT(condition, what)                                                                         \
    ((condition) ? static_cast<void>(0) : ::platform::AssertionFailed(what, __FILE__, __LINE__))
#endif

} // namespace platform
