// Inside the platform layer: menu records and the tracking of an open menu by mouse and keys.
#pragma once

#include "platform/core/geometry.h"
#include "platform/gui/menu.h"

#include <string>
#include <vector>

namespace platform::detail {

struct MenuItem {
    int Command = 0;
    std::string Text; // '&' before the mnemonic; a tab puts the rest at the right edge
    bool Separator = false;
    bool Checked = false;
    bool Checkable = false; // a switch, told apart from a plain item by what reads the menu aloud
    bool Enabled = true;
    MenuHandle Popup = 0; // for a bar's titles
};

struct MenuRecord {
    bool Bar = false;
    std::vector<MenuItem> Items;
};

MenuRecord* FindMenu(MenuHandle menu);
void ResetMenus();

// Where the titles of a window's menu bar lie, in screen pixels.
std::vector<Rect> MenuBarTitleRects(WindowHandle window);

// Ways into a menu, from the default window procedure.
void TrackMenuBarPress(WindowHandle window, Point screen); // a press on the menu bar
void EnterMenuBar(WindowHandle window);                    // Alt alone or F10
void OpenMenuByMnemonic(WindowHandle window, char letter); // Alt with a letter
void OpenSystemMenu(WindowHandle window, bool byKeyboard); // the system menu box or Alt+Space
// Closes any open menu without choosing; the screen under it comes back.
void CancelMenuTracking();
bool IsMenuTracking();
// The bar title drawn highlighted for the window, or -1.
int HighlightedTitle(WindowHandle window);
// The command of the item highlighted in the window's open pop-up, 0 when none is; -1 when no
// pop-up of its bar is open.
int HighlightedItem(WindowHandle window);

} // namespace platform::detail
