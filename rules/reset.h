// The reset of the rules' records, for tests and tools that play more than one game in a process.
#pragma once

namespace rules {

// Puts the table record, the dice generator, the session's figures and the announcements'
// listener back as a process starts with them. The services the program installed stay.
void ResetRules();

} // namespace rules
