// The commands of the table window's menu bar.
#pragma once

namespace shell {

// Carries out the menu command in the event record; commands raised inside a dialog are ignored.
void DispatchCommand();

} // namespace shell
