// A small modal box with the stop sign, a message and one button "  OK  ".
#pragma once

#include "platform/core/handle.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Centred on the screen; the caption shows heading; the message is broken into lines at every
// '|'. Discards waiting key presses, holds the mouse capture, and runs its own message loop
// until the button is pressed (click, Enter or Space). Repaint messages of other windows are
// dispatched while it waits.
void ShowMessageBox(std::string_view heading, std::string_view message);

// The message box now up and the lines it shows, for tools that read what the player reads;
// Box is 0 when none is open.
struct MessageBoxShown {
    WindowHandle Box;
    std::vector<std::string> Lines;
};
MessageBoxShown OpenMessageBox();

} // namespace platform
