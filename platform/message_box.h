// A small modal box with the stop sign, a message and one button "  OK  ".
#pragma once

#include <string_view>

namespace platform {

// Centred on the screen; the caption shows heading; the message is broken into lines at every
// '|'. Discards waiting key presses, holds the mouse capture, and runs its own message loop
// until the button is pressed (click, Enter or Space). Repaint messages of other windows are
// dispatched while it waits.
void ShowMessageBox(std::string_view heading, std::string_view message);

} // namespace platform
