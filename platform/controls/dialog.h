// Dialog windows in numbered slots, their controls, and the dialog keyboard handling.
#pragma once

#include "platform/core/geometry.h"
#include "platform/gui/message.h"
#include "platform/gui/window.h"

#include <cstdint>
#include <string_view>

namespace platform {

inline constexpr int DialogSlotCount = 32;

// Control style bits, combined with WindowStyle::Visible, Group, TabStop and Border.
namespace ControlStyle {
inline constexpr std::uint32_t StaticLeft = 0x0;
inline constexpr std::uint32_t StaticCentre = 0x1;
inline constexpr std::uint32_t StaticSimple = 0xB;
inline constexpr std::uint32_t PushButton = 0x0;
inline constexpr std::uint32_t DefaultPushButton = 0x1;
inline constexpr std::uint32_t AutoCheckBox = 0x3;
inline constexpr std::uint32_t GroupBox = 0x7;
inline constexpr std::uint32_t AutoRadioButton = 0x9;
} // namespace ControlStyle

enum class ControlClass { Static, Button, Edit };

// A pop-up with caption at (x, y) of the screen with outer size width x height. Creating in an
// occupied slot destroys the old dialog first; a number outside 0..31 is refused (returns 0).
// Control commands reach the procedure as Command messages carrying the control's id and
// handle; a procedure passes what it does not want to DefaultDialogProcedure.
WindowHandle CreateDialogWindow(int number, Rect outer, std::string_view caption, std::uint32_t style,
                                WindowProcedure procedure);
void DefaultDialogProcedure(const Message& message);
// Visible and Child are always added to style. Bounds in the dialog's client pixels.
WindowHandle CreateControl(int number, std::string_view text, int id, ControlClass controlClass,
                           std::uint32_t style, Rect bounds);
// Shows the dialog and focuses its first tab-stop control (creation order), if any.
void ShowDialog(int number);
void CloseDialog(int number);            // destroys it and frees the slot
WindowHandle DialogWindow(int number);   // 0 for an empty slot
int DialogNumberOf(WindowHandle window); // the slot of a dialog window, or -1
WindowHandle ControlHandle(int number, int id);

void SetCheck(WindowHandle button, int state); // 0 or 1; radio buttons do not clear others here
int GetCheck(WindowHandle button);

// Offers a message to every open dialog: Tab, Shift+Tab, arrows, Enter, Space, Escape.
// True when a dialog took it; it must then not be dispatched.
bool OfferToDialogs(const Message& message);

} // namespace platform
