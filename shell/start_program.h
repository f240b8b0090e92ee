// The program from start to end: start-up in its order, and the shutdown that ends it.
#pragma once

namespace shell {

// Sets up the table, opens the window, runs the event loop and shuts down; never returns.
[[noreturn]] void StartProgram();
// Releases every drawing resource once, closes the window and ends the process with status 0.
[[noreturn]] void ShutDown();

} // namespace shell
