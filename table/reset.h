// The reset of the table's records, for tests and tools that open the table more than once.
#pragma once

namespace table {

// Puts the table window's record, the dialogs' shared state, the event record, the poll's memory
// and the event handlers back as a process starts with them. The windows and surfaces the
// records name go with the platform's reset.
void ResetTable();

} // namespace table
