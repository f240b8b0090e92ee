// The frame every dialog runs in: save the table picture, build, wait for the close, put it back.
#pragma once

#include "dialogs/dialog_ids.h"
#include "platform/dialog.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace dialogs {

// Deletes the previous SavedScreen and captures the table window's whole client area into it.
void CaptureSavedScreen();
// Makes the table window the drawing target again and puts SavedScreen at (0, 0).
void PutBackSavedScreen();
// The end of a dialog: SavedScreen back, the next repaint skipped, no dialog open.
void FinishDialog();

// A pop-up with caption at (x, y) of the screen, outer size width x height; procedure, when given,
// sees the dialog's messages first and passes them on to the default dialog procedure.
void CreateDialog(int number, int x, int y, int width, int height, std::string_view caption,
                  platform::WindowProcedure procedure = platform::DefaultDialogProcedure);
struct ControlEntry {
    int Id;
    platform::ControlClass Class;
    std::string_view Text;
    std::uint32_t Style;
    int X, Y, Width, Height;
};
// Creates the controls of the list in its order.
void CreateControls(int number, std::span<const ControlEntry> controls);

// Whether the last event was a command of this control of this dialog.
bool IsControlCommand(int number, int controlId);
// Whether the last event was the default command (Enter) raised in this dialog. The number of
// the dialog counts, not only the command: a menu item 1, or the Enter of a dialog that has
// gone, may still be queued when the next dialog opens.
bool IsEnterCommand(int number);

// Polls events until closing() holds for the last one; perTurn, when given, runs after every
// other poll. Only repaints of the table run meanwhile: the table window is disabled.
void WaitForClose(bool (*closing)(), void (*perTurn)() = nullptr);

void SetChecked(int number, int controlId, bool checked);
bool IsChecked(int number, int controlId);
bool HasFocus(int number, int controlId);
void EnableTable(bool enabled);

} // namespace dialogs
