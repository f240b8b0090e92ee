// Menu bars and pop-up menus: building them, changing items by command number, and the bar's look.
#include "platform/gui/menu.h"

#include "platform/gfx/detail/font.h"
#include "platform/gui/detail/menu_tracking.h"
#include "platform/gui/detail/screen_painter.h"
#include "platform/gui/detail/window_manager.h"

#include <map>

namespace platform {
namespace detail {
namespace {

// Blank space on each side of a bar title.
constexpr int TitlePadding = 7;

// Handles count up from 1, so 0 can mean "no menu". A map keeps its records in place when others
// are added, which lets an open menu hold a pointer to one.
struct MenuStore {
    std::map<MenuHandle, MenuRecord> Menus;
    std::uint32_t NextHandle = 1;
};

MenuStore& Store() {
    static MenuStore store;
    return store;
}

// The index operator creates the record. Bars and pop-ups draw from the same run of handles and
// differ only in the flag.
MenuHandle AddMenu(bool bar) {
    const MenuHandle handle{Store().NextHandle++};
    Store().Menus[handle].Bar = bar;
    return handle;
}

// The item with the command anywhere in the bar and its pop-ups.
MenuItem* FindItem(MenuHandle menu, int command) {
    // Searches depth first in item order, so the first of several items with the same number wins.
    // The pointer leads into the Items vector and must not be kept while items are appended.
    MenuRecord* record = FindMenu(menu);
    if (record == nullptr) {
        return nullptr;
    }
    for (MenuItem& item : record->Items) {
        // An item that opens a pop-up is only searched through; its own command number is not
        // compared, so a title is never the result.
        if (item.Popup != 0) {
            if (MenuItem* found = FindItem(item.Popup, command)) {
                return found;
            }
        } else if (!item.Separator && item.Command == command) {
            return &item;
        }
    }
    return nullptr;
}

// Redraws the bar of every window that shows this menu.
void RefreshBars(MenuHandle bar) {
    // Windows that are not shown need no check here, as PaintMenuBar skips them. A pop-up that is
    // open at the time is not redrawn by this.
    for (WindowHandle w : TopWindowOrder()) {
        if (FindWindow(w)->MenuBar == bar) {
            PaintMenuBar(w);
        }
    }
}

} // namespace

// Gives null for 0 and for unknown handles; the functions below rely on that to ignore such calls.
MenuRecord* FindMenu(MenuHandle menu) {
    auto it = Store().Menus.find(menu);
    return it == Store().Menus.end() ? nullptr : &it->second;
}

// Numbering starts at 1 again, so an old handle may come to name a new menu, and pointers from
// FindMenu are no longer valid.
void ResetMenus() {
    Store() = MenuStore{};
}

// One rectangle per bar item, in the same order, so an index serves for both. Painting and hit
// testing both use it and therefore agree. A title 30 pixels wide takes 44 with its padding, and
// the next one starts 44 pixels further right.
std::vector<Rect> MenuBarTitleRects(WindowHandle window) {
    std::vector<Rect> rects;
    const WindowRecord* record = FindWindow(window);
    const MenuRecord* bar = record == nullptr ? nullptr : FindMenu(record->MenuBar);
    if (bar == nullptr) {
        return rects;
    }
    const Rect area = LayoutFrame(*record).MenuBar;
    int x = area.Left;
    for (const MenuItem& item : bar->Items) {
        const int width = MnemonicTextWidth(item.Text) + 2 * TitlePadding;
        rects.push_back({x, area.Top, x + width, area.Bottom});
        x += width;
    }
    return rects;
}

void PaintMenuBar(WindowHandle window) {
    const WindowRecord* record = FindWindow(window);
    if (record == nullptr || !IsShown(window)) {
        return;
    }
    const FrameLayout f = LayoutFrame(*record);
    const MenuRecord* bar = FindMenu(record->MenuBar);
    if (f.MenuBar.Empty() || bar == nullptr) {
        return;
    }
    // The region is one row taller than the bar's rectangle, because the black line below the bar
    // lies just outside it.
    ScreenPainter painter(
        Clip(VisibleOuter(window), {f.MenuBar.Left, f.MenuBar.Top, f.MenuBar.Right, f.MenuBar.Bottom + 1}));
    painter.Fill(f.MenuBar, look::White);
    painter.Line({f.MenuBar.Left, f.MenuBar.Bottom}, {f.MenuBar.Right - 1, f.MenuBar.Bottom}, look::Black);
    const std::vector<Rect> titles = MenuBarTitleRects(window);
    // This is -1 unless a bar menu of this window is being tracked, and then no index matches.
    const int highlighted = HighlightedTitle(window);
    // Centres the text: in a bar 18 pixels high a font of 14 starts 2 rows down.
    const int textTop = f.MenuBar.Top + (f.MenuBar.Height() - SystemFont().Height) / 2;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const MenuItem& item = bar->Items[i];
        const bool lit = static_cast<int>(i) == highlighted;
        if (lit) {
            painter.Fill(titles[i], look::SelectionBar);
        }
        // Disabled wins over highlighted: a grey title stays grey on the selection bar.
        const Colour ink = !item.Enabled ? look::Grey : lit ? look::White : look::Black;
        painter.Text(titles[i].Left + TitlePadding, textTop, item.Text, ink, true);
    }
}

} // namespace detail

MenuHandle CreateMenuBar() {
    return detail::AddMenu(true);
}

MenuHandle CreatePopupMenu() {
    return detail::AddMenu(false);
}

// An unknown handle is ignored. Nothing is repainted, so a bar already on the screen shows a new
// item only when it is painted again.
void AppendMenuItem(MenuHandle menu, int command, std::string_view text) {
    if (detail::MenuRecord* record = detail::FindMenu(menu)) {
        record->Items.push_back({command, std::string(text)});
    }
}

void AppendMenuSeparator(MenuHandle menu) {
    if (detail::MenuRecord* record = detail::FindMenu(menu)) {
        detail::MenuItem separator;
        separator.Separator = true;
        record->Items.push_back(separator);
    }
}

// The item keeps the pop-up's handle, not its contents, so items appended to the pop-up later show
// as well. Pop-ups must not contain each other in a circle, as FindItem follows them without a
// limit.
void AppendPopup(MenuHandle bar, MenuHandle popup, std::string_view title) {
    detail::MenuRecord* record = detail::FindMenu(bar);
    if (record == nullptr || detail::FindMenu(popup) == nullptr) {
        return;
    }
    detail::MenuItem item;
    item.Text = std::string(title);
    item.Popup = popup;
    record->Items.push_back(item);
}

// Only top-level windows can have a bar; a call for a child window is ignored.
void AttachMenuBar(WindowHandle window, MenuHandle bar) {
    detail::WindowRecord* record = detail::FindWindow(window);
    if (record == nullptr || record->Parent != 0) {
        return;
    }
    // The client area shrinks: the window is drawn anew, as when its frame changes.
    record->MenuBar = bar;
    detail::RepaintWholeWindow(window);
}

void DrawMenuBar(WindowHandle window) {
    detail::PaintMenuBar(window);
}

// Only the record changes. An item in a pop-up shows its new state when the pop-up is next
// painted, one on the bar itself after DrawMenuBar.
void EnableMenuItem(MenuHandle bar, int command, bool enabled) {
    if (detail::MenuItem* item = detail::FindItem(bar, command)) {
        item->Enabled = enabled;
    }
}

// Text and check mark are replaced together, so a caller that changes one must pass the other as
// it stands. The bars are repainted because an item directly on the bar may have changed its
// width, which moves the titles after it.
void ModifyMenuItem(MenuHandle bar, int command, std::string_view text, bool checked) {
    if (detail::MenuItem* item = detail::FindItem(bar, command)) {
        item->Text = std::string(text);
        item->Checked = checked;
        detail::RefreshBars(bar);
    }
}

void SetMenuItemCheckable(MenuHandle bar, int command) {
    if (detail::MenuItem* item = detail::FindItem(bar, command)) {
        item->Checkable = true;
    }
}

// The text comes back as stored, with its '&' and any tab. An unknown command gives an empty
// string, just as an item without text does.
std::string MenuItemText(MenuHandle bar, int command) {
    const detail::MenuItem* item = detail::FindItem(bar, command);
    return item == nullptr ? std::string() : item->Text;
}

bool IsMenuItemChecked(MenuHandle bar, int command) {
    // False can mean either an unchecked item or a command that is not in the menu.
    const detail::MenuItem* item = detail::FindItem(bar, command);
    return item != nullptr && item->Checked;
}

bool IsMenuItemEnabled(MenuHandle bar, int command) {
    const detail::MenuItem* item = detail::FindItem(bar, command);
    return item != nullptr && item->Enabled;
}

// A caption drag is tracked too but does not count as an open menu.
bool IsMenuOpen() {
    return detail::IsMenuTracking();
}

} // namespace platform
