// The services the rules engine calls, as the game provides them.
#pragma once

namespace shell {

// Installs the table's dialogs, drawing, menu bar, clock and speaker as the rules' services, and
// the built-in house edges for the session's figures.
void InstallTableServices();

} // namespace shell
