// A small modal box with the stop sign, a message and one button "  OK  ".
#pragma once

#include "platform/core/handle.h"
#include "platform/gui/modal_loop.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Centred on the screen; the caption shows heading; the message is broken into lines at every
// '|'. Discards waiting key presses, holds the mouse capture, and waits in the modal loop until
// the button is pressed (click, Enter or Space). While it waits, input for other windows is
// refused, their commands and close requests wait until it has gone, and everything else
// (repaints above all) goes through.
void ShowMessageBox(std::string_view heading, std::string_view message);

// The three steps of ShowMessageBox, for a modal frame of its own around the wait: opens the box
// (0 when no window could be made), takes one message by the box's rules, and takes it down,
// giving the focus back and posting again what it held.
WindowHandle BeginMessageBox(std::string_view heading, std::string_view message);
ModalTurn MessageBoxTurn();
void EndMessageBox();

// The message box now up and the lines it shows, for tools that read what the player reads;
// Box is 0 when none is open.
struct MessageBoxShown {
    WindowHandle Box;
    std::vector<std::string> Lines;
};
MessageBoxShown OpenMessageBox();

} // namespace platform
