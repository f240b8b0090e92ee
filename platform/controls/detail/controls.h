// Inside the platform layer: the controls' kinds and the operations the dialog keyboard
// handling and the message box need beyond the public ones.
#pragma once

#include "platform/controls/dialog.h"

#include <string_view>
#include <vector>

namespace platform::detail {

enum class ControlKind { None, Static, PushButton, CheckBox, RadioButton, GroupBox, Edit };

// A control of the class and style as a child of any window (a dialog or a message box).
WindowHandle CreateControlWindow(WindowHandle parent, std::string_view text, int id,
                                 ControlClass controlClass, std::uint32_t style, Rect bounds);
ControlKind KindOfControl(WindowHandle window); // None for a window that is no control

// Whether the control can hold the keyboard focus: visible, enabled and not a mere label.
bool CanTakeFocus(WindowHandle control);
// The controls of the control's group, in creation order: a group starts at a control with
// the group style (or at the first control) and runs up to the next one that has it.
std::vector<WindowHandle> GroupOf(WindowHandle control);

// What a click does: a check box toggles, a radio button is checked and the others of its
// group cleared, and the parent is told with a command carrying the control's id.
void ClickButton(WindowHandle button);
// The keyboard's way into an edit control selects its whole text, as a click does not.
void SelectAllText(WindowHandle edit);
// Its mnemonic letter in upper case, or 0.
char MenuMnemonic(WindowHandle control);

// Forgets every control's state (between tests).
void ResetControls();
// Forgets the message box that is up, if one is (between tests; its windows go with the rest).
void ResetMessageBox();

} // namespace platform::detail
