// Menu bars of pop-up menus, drawn and tracked by this layer. Choosing an item posts a
// Command message with the item's number to the window that owns the bar.
#pragma once

#include "platform/core/handle.h"

#include <string>
#include <string_view>

namespace platform {

MenuHandle CreateMenuBar();
MenuHandle CreatePopupMenu();
// '&' marks the mnemonic letter, drawn underlined.
void AppendMenuItem(MenuHandle menu, int command, std::string_view text);
void AppendMenuSeparator(MenuHandle menu);
void AppendPopup(MenuHandle bar, MenuHandle popup, std::string_view title);
void AttachMenuBar(WindowHandle window, MenuHandle bar); // the client area shrinks by its height
void DrawMenuBar(WindowHandle window);

// By command number, searched through the whole bar.
void EnableMenuItem(MenuHandle bar, int command, bool enabled); // disabled items are grey
void ModifyMenuItem(MenuHandle bar, int command, std::string_view text, bool checked);
std::string MenuItemText(MenuHandle bar, int command);
bool IsMenuItemChecked(MenuHandle bar, int command);
bool IsMenuItemEnabled(MenuHandle bar, int command);
// Marks an item as a switch that takes and loses its check mark; nothing drawn changes.
void SetMenuItemCheckable(MenuHandle bar, int command);

// Whether a menu is open now (pulled down, or the bar entered from the keyboard).
bool IsMenuOpen();

} // namespace platform
