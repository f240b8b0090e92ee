// The program's menus and dialogs as a page beside the canvas shows them to assistive technology:
// a text description of what is up, and the ways the page's elements act on the real controls.
// Plain C++ over the platform's windows, so that it is tested natively.
#pragma once

#include "platform/core/geometry.h"
#include "platform/core/handle.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform::access {

// One line a thing, its fields split by tabs, its text last ('&' kept); flags are 0 or 1:
// - "title INDEX EXPANDED TEXT": a pop-up's title on the main window's bar, EXPANDED while its
//   pop-up is open;
// - "item COMMAND ENABLED CHECKABLE CHECKED TEXT" and "separator": the pop-up's entries;
// - "menu TITLE COMMAND": while the bar is entered, the title and the item (0 for none) shown
//   highlighted;
// - "window HANDLE KIND MODAL CAPTION": a top-level window that is up, KIND dialog, alert, help or
//   other;
// - "control HANDLE ROLE ENABLED CHECKED TEXT": one of its controls, ROLE button, checkbox, radio,
//   group, textbox or text (an alert's message is a text of HANDLE 0);
// - "help ROLE TOPIC TEXT": the help viewer's text, whole paragraphs however they wrap, ROLE heading
//   (TOPIC its number, -1 for the contents), entry (of the contents, TOPIC the one it leads to),
//   paragraph or item;
// - "focus HANDLE": the window with the keyboard focus, 0 for none.
// The same screen always gives the same text.
std::string DescribeInterface();
// The program's texts are in its font's 8-bit set, whose upper half is Latin-1; a page reads UTF-8.
std::string PageText(std::string_view text);

// What the page's elements ask. Each does only what a player could do at this moment.
// The main window's menu item, chosen as from its menu: only while the window takes input and
// the item is not grey.
void ChooseMenuItem(int command);
// Where a click presses the control: the centre of its visible client area in screen pixels, or
// none when it is no shown control that takes input.
std::optional<Point> ControlClickPoint(WindowHandle control);
// Moves the keyboard focus to the control, when it can take it.
void FocusControl(WindowHandle control);

} // namespace platform::access
