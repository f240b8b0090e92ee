// The frame every dialog runs in: save the table picture, build, wait for the close, put it back.
#pragma once

#include "platform/controls/dialog.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace dialogs {

struct ControlEntry {
    int Id;
    platform::ControlClass Class;
    std::string_view Text;
    std::uint32_t Style;
    int X, Y, Width, Height;
};

// What comes after a dialog has closed.
enum class DialogEnd : std::uint8_t {
    // The table picture saved when it opened goes back, and the repaint the platform sends for
    // the uncovered table is skipped once.
    PutBackScreen,
    // The caller starts a new game, which repaints the whole table: nothing is put back, and the
    // repaint that follows is not skipped.
    NewGameFollows,
};

// A dialog as the frame runs it: what it is and what it does at the frame's steps.
struct DialogDescription {
    int Number = 0;
    int X = 0, Y = 0, Width = 0, Height = 0; // screen position and outer size
    std::string_view Caption;
    std::span<const ControlEntry> Controls; // created in this order
    // What it shows besides its controls' texts (a chart drawn into a canvas), told as it opens.
    std::string_view Told;
    // Sees the dialog's messages first and passes them on to the default dialog procedure.
    platform::WindowProcedure Procedure = platform::DefaultDialogProcedure;
    // Runs once the dialog shows: initial check marks and focus, drawing into its canvases.
    void (*Prepare)() = nullptr;
    // The commands that close it: a command of one of these controls, or, when EnterCloses, the
    // default command (Enter) raised in this dialog.
    std::span<const int> ClosingControls;
    bool EnterCloses = true;
    // Runs after every poll that does not close it.
    void (*PerTurn)() = nullptr;
    // Once closed, waits until no mouse button is held, taking no message, so that the click
    // that closed it does not reach the table.
    bool WaitsForButtonsUp = false;
    DialogEnd End = DialogEnd::PutBackScreen;
};

// The frame's steps up to the closing command: save the table picture, create the dialog and its
// controls, show it, prepare it, disable the table, mark a dialog open, wait.
void OpenAndWait(const DialogDescription& dialog);
// The frame's steps from there: enable the table, close the dialog, end it.
void CloseAndEnd(const DialogDescription& dialog);

// Runs the dialog in the frame. read() takes the answer from the controls once the wait is over,
// while the dialog still exists; RunDialog returns what it returns.
template <typename Read>
auto RunDialog(const DialogDescription& dialog, Read read) {
    OpenAndWait(dialog);
    if constexpr (std::is_void_v<std::invoke_result_t<Read>>) {
        read();
        CloseAndEnd(dialog);
    } else {
        auto answer = read();
        CloseAndEnd(dialog);
        return answer;
    }
}
// A dialog with nothing to read.
void RunDialog(const DialogDescription& dialog);

// Runs the message box in the frame: the table picture saved before it opens and put back after
// it has gone, as around a dialog; the wait takes the box's own input rules.
void RunMessageBox(std::string_view heading, std::string_view message);

// Deletes the previous SavedScreen and captures the table window's whole client area into it;
// it is deleted again when the dialog or box that took it has closed.
void CaptureSavedScreen();
// Makes the table window the drawing target again and puts SavedScreen at (0, 0).
void PutBackSavedScreen();

// Skips, once, the repaint the platform has queued for the table uncovered by a dialog or alert
// that has just gone: the picture put back is whole. A table that did not show (minimised) has
// none coming, and a mark left standing would swallow the repaint of whatever uncovers the table
// next, leaving it blank.
void SkipQueuedRepaint();

// Whether the last event was a command of this control of this dialog.
bool IsControlCommand(int number, int controlId);

void SetChecked(int number, int controlId, bool checked);
bool IsChecked(int number, int controlId);
bool HasFocus(int number, int controlId);

} // namespace dialogs
