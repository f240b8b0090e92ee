// One reset of the whole program, for tests and tools that run it more than once in a process.
#pragma once

namespace shell {

// Resets the platform (no backend installed afterwards) and puts the game state, the table
// window's record, the event record, the poll's memory, the handlers, the dialogs' shared state,
// the bet tip, the menu bar's text, the bitmap set and the record of the chips drawn back as a
// process starts with them.
void ResetProgram();

} // namespace shell
