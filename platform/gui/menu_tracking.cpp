// An open menu: the highlighted bar title, the pop-up drawn over everything (the screen under
// it is kept and put back), and the mouse and keyboard interface that chooses an item.
#include "platform/gui/detail/menu_tracking.h"

#include "platform/core/backend.h"
#include "platform/gfx/detail/font.h"
#include "platform/gfx/detail/screen.h"
#include "platform/gui/detail/message_queue.h"
#include "platform/gui/detail/screen_painter.h"
#include "platform/gui/detail/window_manager.h"
#include "platform/gui/message.h"

#include <algorithm>
#include <memory>

namespace platform::detail {
namespace {

constexpr int ItemMargin = 16; // left of the text, where the check mark goes; also right of it
constexpr int SeparatorHeight = 8;
constexpr int ShadowWidth = 2;

// The system menu's commands, never posted to the program.
enum SystemCommand {
    SystemRestore = 1,
    SystemMove,
    // Size, Maximize and Switch have no case in ChooseSystemCommand. OpenSystemMenu adds them
    // disabled, so Choose turns them away first.
    SystemSize,
    SystemMinimize,
    SystemMaximize,
    SystemClose,
    SystemSwitch
};

std::uint64_t Milliseconds() {
    Backend* backend = InstalledBackend();
    return backend == nullptr ? 0 : backend->Milliseconds();
}

// One spare row above the text and one below; PaintPopup starts the text one row down to match.
int ItemHeight() {
    return SystemFont().Height + 2;
}

int ItemHeightOf(const MenuItem& item) {
    return item.Separator ? SeparatorHeight : ItemHeight();
}

void ChooseSystemCommand(WindowHandle window, int command);
void StartKeyboardMove(WindowHandle window);

// Either a bar title is highlighted with no pop-up open (Popup is null), or a pop-up hangs below
// it or below the system box. Handle moves between these states, and every end goes through
// EndTracking, which calls Cancel and so Close.
class MenuTracker final : public InputTracker {
public:
    WindowHandle Window = 0;
    bool System = false; // the system menu, opened from its box
    int Title = -1;      // the highlighted bar title
    // Owned by the tracker, as the system menu is not in the menu store. Popup points at it while
    // it is open.
    MenuRecord SystemMenu;
    // Not owned: it points to a record in the menu store or to SystemMenu, and is null while no
    // pop-up is open.
    const MenuRecord* Popup = nullptr;
    Rect PopupRect; // shadow included
    Rect PopupFrame;
    // Index into the pop-up's items, -1 for none. A disabled item can be highlighted, a separator
    // cannot.
    int Item = -1;
    // True while a left press that belongs to this menu is down; a release without it is ignored.
    bool ButtonHeld = false;
    // The screen under PopupRect, row by row without gaps, so it is valid only together with that
    // rectangle.
    std::vector<std::uint32_t> Saved;
    Rect SystemBox;             // the box the system menu was opened from
    std::uint64_t OpenedAt = 0; // a second press on the box soon after closes the window

    void Handle(const InputEvent& event) override;
    void Cancel() override { Close(); }

    void Close();
    void OpenTitle(int title, bool selectFirst);
    void OpenPopup(const MenuRecord* popup, Point at, bool selectFirst);
    void ClosePopup();
    void PaintPopup();
    void SetTitle(int title);
    void Choose();
    int TitleAt(Point p) const;
    int ItemAt(Point p) const;
    void MoveItem(int step);
};

// The cast gives null both when nothing is tracked and when the tracker is something else, such as
// a caption drag.
MenuTracker* Current() {
    return dynamic_cast<MenuTracker*>(CurrentTracker());
}

// Needs an open pop-up. Used for painting and for hit testing, so both agree. With the frame's top
// at 40 and items 16 high, the first item covers rows 41 to 56 and a separator after it rows 57 to
// 64.
std::vector<Rect> ItemRects(const MenuTracker& t) {
    std::vector<Rect> rects;
    int y = t.PopupFrame.Top + 1;
    for (const MenuItem& item : t.Popup->Items) {
        const int h = ItemHeightOf(item);
        rects.push_back({t.PopupFrame.Left + 1, y, t.PopupFrame.Right - 1, y + h});
        y += h;
    }
    return rects;
}

Size PopupSize(const MenuRecord& menu) {
    int width = 0;
    // The top and bottom lines of the frame.
    int height = 2;
    for (const MenuItem& item : menu.Items) {
        const auto tab = item.Text.find('\t');
        // A tab parts the label from the shortcut text at the right. Without one, find gives npos
        // and substr takes the whole text.
        int w = MnemonicTextWidth(item.Text.substr(0, tab));
        if (tab != std::string::npos) {
            w += 2 * SystemFont().AverageCharWidth + MnemonicTextWidth(item.Text.substr(tab + 1));
        }
        width = std::max(width, w);
        height += ItemHeightOf(item);
    }
    // Margins on both sides and the two frame lines are added: a widest text of 60 pixels gives 60
    // + 32 + 2 = 94.
    return {width + 2 * ItemMargin + 2, height};
}

void PaintCheckMark(ScreenPainter& painter, int x, int y, Colour colour) {
    // A tick seven pixels wide, two pixels thick.
    static constexpr int Rows[7] = {3, 4, 5, 4, 3, 2, 1};
    // Each entry of Rows is the top of the stroke in its column. Column 2 fills rows 5 and 6, the
    // lowest point of the tick, and column 6 ends it at rows 1 and 2.
    for (int i = 0; i < 7; ++i) {
        painter.Fill({x + i, y + Rows[i], x + i + 1, y + Rows[i] + 2}, colour);
    }
}

// Draws the whole pop-up anew from Popup and Item, so callers change the highlight first and then
// call this.
void MenuTracker::PaintPopup() {
    if (Popup == nullptr) {
        return;
    }
    ScreenPainter painter(Clip({PopupRect}, {0, 0, ScreenWidth, ScreenHeight}));
    painter.Fill(PopupFrame, look::White);
    painter.Frame(PopupFrame, look::Black);
    // The shadow is two strips set off by two pixels from the frame's corners. The lower one
    // includes the corner and the right one stops at the frame's bottom, so they do not overlap.
    painter.Fill({PopupFrame.Left + ShadowWidth, PopupFrame.Bottom, PopupRect.Right, PopupRect.Bottom},
                 look::Grey);
    painter.Fill({PopupFrame.Right, PopupFrame.Top + ShadowWidth, PopupRect.Right, PopupFrame.Bottom},
                 look::Grey);
    const std::vector<Rect> rects = ItemRects(*this);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const MenuItem& item = Popup->Items[i];
        const Rect r = rects[i];
        if (item.Separator) {
            const int y = r.Top + r.Height() / 2;
            painter.Line({r.Left, y}, {r.Right - 1, y}, look::Black);
            continue;
        }
        const bool lit = static_cast<int>(i) == Item;
        if (lit) {
            painter.Fill(r, look::SelectionBar);
        }
        // A disabled item stays grey even when highlighted, to show that Enter will do nothing.
        const Colour ink = !item.Enabled ? look::Grey : lit ? look::White : look::Black;
        const int textTop = r.Top + 1;
        if (item.Checked) {
            // Centres the tick in the left margin, (16 - 7) / 2 = 4 pixels in, and in the height
            // of the text.
            PaintCheckMark(painter, r.Left + (ItemMargin - 7) / 2, textTop + (SystemFont().Height - 9) / 2,
                           ink);
        }
        const auto tab = item.Text.find('\t');
        // A painter of its own for each item keeps long text from running over the frame or the
        // shadow.
        ScreenPainter text(Clip({r}, {0, 0, ScreenWidth, ScreenHeight}));
        text.Text(r.Left + ItemMargin, textTop, item.Text.substr(0, tab), ink, true);
        if (tab != std::string::npos) {
            const std::string right = item.Text.substr(tab + 1);
            // Shortcut texts end at the same right margin whatever their width.
            text.Text(r.Right - ItemMargin - MnemonicTextWidth(right), textTop, right, ink, true);
        }
    }
}

void MenuTracker::OpenPopup(const MenuRecord* popup, Point at, bool selectFirst) {
    // The old pop-up has to go before the new area is saved; otherwise its picture would be kept
    // in Saved and put back later.
    ClosePopup();
    Popup = popup;
    const Size size = PopupSize(*popup);
    // Moves the pop-up left until its shadow fits. On a screen 640 wide, one 100 wide asked for at
    // 600 opens at 640 - 100 - 2 = 538. The max below keeps one that is too wide at the left edge.
    int x = std::min(at.X, ScreenWidth - size.Width - ShadowWidth);
    int y = at.Y;
    if (y + size.Height + ShadowWidth > ScreenHeight) {
        y = std::max(0, ScreenHeight - size.Height - ShadowWidth);
    }
    x = std::max(0, x);
    PopupFrame = {x, y, x + size.Width, y + size.Height};
    PopupRect = {x, y, x + size.Width + ShadowWidth, y + size.Height + ShadowWidth};
    // Only the part on the screen is kept, because this rectangle indexes the pixel buffer both
    // here and in ClosePopup.
    const Rect kept = Intersect(PopupRect, {0, 0, ScreenWidth, ScreenHeight});
    PopupRect = kept;
    auto pixels = ScreenPixels();
    Saved.clear();
    for (int row = kept.Top; row < kept.Bottom; ++row) {
        auto line = pixels.subspan(static_cast<std::size_t>(row) * ScreenWidth + kept.Left, kept.Width());
        Saved.insert(Saved.end(), line.begin(), line.end());
    }
    // Declared only after the pixels are saved. While the pop-up is open nothing else should draw
    // here, as ClosePopup would overwrite it with the saved picture.
    SetOverlay(kept);
    Item = -1;
    // Used when the keyboard opens the menu. Item is -1 at this point, so the step lands on the
    // first item that is not a separator.
    if (selectFirst) {
        MoveItem(1);
    }
    PaintPopup();
}

void MenuTracker::ClosePopup() {
    // Makes a second call harmless, so callers need not check whether a pop-up is open.
    if (Popup == nullptr) {
        return;
    }
    auto pixels = ScreenPixels();
    const Rect kept = PopupRect;
    auto saved = Saved.begin();
    for (int row = kept.Top; row < kept.Bottom; ++row) {
        std::copy_n(saved, kept.Width(),
                    pixels.begin() + static_cast<std::ptrdiff_t>(row) * ScreenWidth + kept.Left);
        saved += kept.Width();
    }
    // The pixels were copied straight into the screen buffer, so the change has to be reported by
    // hand.
    MarkScreenChanged(kept);
    SetOverlay({});
    Popup = nullptr;
    Item = -1;
}

void MenuTracker::SetTitle(int title) {
    if (Title != title) {
        // Set before painting, because PaintMenuBar asks HighlightedTitle, which reads it from the
        // current tracker. The tracker must therefore be started before this is called.
        Title = title;
        PaintMenuBar(Window);
    }
}

// The title must be a valid index into the bar. It is highlighted in any case; a disabled title,
// or one whose pop-up is missing or empty, just opens nothing.
void MenuTracker::OpenTitle(int title, bool selectFirst) {
    const WindowRecord* record = FindWindow(Window);
    const MenuRecord* bar = FindMenu(record->MenuBar);
    const std::vector<Rect> titles = MenuBarTitleRects(Window);
    ClosePopup();
    SetTitle(title);
    const MenuItem& item = bar->Items[title];
    const MenuRecord* popup = FindMenu(item.Popup);
    if (item.Enabled && popup != nullptr && !popup->Items.empty()) {
        OpenPopup(popup, {titles[title].Left, titles[title].Bottom}, selectFirst);
    }
}

// Reached through EndTracking, when this tracker is no longer the current one, so the bar is
// painted without a highlight. The system menu lights no title and needs no repaint. The window is
// copied first since the member is cleared.
void MenuTracker::Close() {
    ClosePopup();
    const WindowHandle window = Window;
    Window = 0;
    Title = -1;
    if (!System) {
        PaintMenuBar(window);
    }
}

int MenuTracker::TitleAt(Point p) const {
    // With -1 here, the title branches in Handle are passed over for a system menu.
    if (System) {
        return -1;
    }
    const std::vector<Rect> titles = MenuBarTitleRects(Window);
    for (std::size_t i = 0; i < titles.size(); ++i) {
        if (titles[i].Contains(p)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The frame, the shadow and separators all give -1, so releasing the button there chooses nothing.
int MenuTracker::ItemAt(Point p) const {
    if (Popup == nullptr) {
        return -1;
    }
    const std::vector<Rect> rects = ItemRects(*this);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (rects[i].Contains(p) && !Popup->Items[i].Separator) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void MenuTracker::MoveItem(int step) {
    const int count = static_cast<int>(Popup->Items.size());
    int i = Item;
    // Wraps at both ends: with 5 items, down from 4 goes to 0 and up from 0 goes to 4. Counting
    // the tries ends the search in a menu of separators only, and Item then stays as it was. The
    // caller needs an open pop-up and does the repainting.
    for (int tries = 0; tries < count; ++tries) {
        i = i < 0 ? (step > 0 ? 0 : count - 1) : (i + step + count) % count;
        if (!Popup->Items[i].Separator) {
            Item = i;
            return;
        }
    }
}

void MenuTracker::Choose() {
    if (Popup == nullptr || Item < 0) {
        return;
    }
    // Everything needed later is copied, since EndTracking clears Window and Popup through Close.
    const MenuItem item = Popup->Items[Item];
    if (!item.Enabled || item.Separator) {
        return; // a grey item cannot be chosen
    }
    const WindowHandle window = Window;
    const bool system = System;
    // Tracking ends before the command is carried out. Move starts a tracker of its own, which an
    // EndTracking after it would cancel.
    EndTracking();
    if (system) {
        ChooseSystemCommand(window, item.Command);
        return;
    }
    PostCommand(window, item.Command);
}

bool IsLeft(const InputEvent& event) {
    return event.ChangedButton == Button::Left;
}

// Whoever calls EndTracking or Choose here must return without using the menu's state again:
// Window and Popup may be cleared, though the object itself lives until RouteInput lets go of it.
void MenuTracker::Handle(const InputEvent& event) {
    const Point p = event.Position;
    switch (event.Kind) {
    case InputEvent::Type::PointerMove: {
        const int title = TitleAt(p);
        // With the button held, or once a pop-up is open, the pointer carries the menu along the bar.
        if ((ButtonHeld || Popup != nullptr) && title >= 0 && title != Title) {
            OpenTitle(title, false);
        }
        const int item = ItemAt(p);
        // With the button up, the highlight stays when the pointer leaves the items, so the
        // keyboard can go on from it. With the button held it goes out.
        if (item != Item && (item >= 0 || ButtonHeld)) {
            Item = item;
            PaintPopup();
        }
        return;
    }
    case InputEvent::Type::ButtonDown: {
        if (!IsLeft(event)) {
            return;
        }
        ButtonHeld = true;
        if (System && SystemBox.Contains(p)) {
            // A press on the box within 500 milliseconds of opening acts as a double click and
            // asks the window to close; a later one only closes the menu.
            const bool quick = Milliseconds() - OpenedAt <= DoubleClickMilliseconds;
            const WindowHandle window = Window;
            EndTracking();
            if (quick) {
                ChooseSystemCommand(window, SystemClose);
            }
            return;
        }
        const int title = TitleAt(p);
        if (title >= 0) {
            if (title == Title && Popup != nullptr) {
                EndTracking(); // a press on the open title closes it
            } else {
                OpenTitle(title, false);
            }
            return;
        }
        if (!PopupRect.Contains(p)) {
            EndTracking(); // a press elsewhere closes the menu and goes nowhere
            return;
        }
        // A press on the frame or a separator gives -1 and takes the highlight away, but the menu
        // stays open.
        Item = ItemAt(p);
        PaintPopup();
        return;
    }
    case InputEvent::Type::ButtonUp: {
        if (!IsLeft(event) || !ButtonHeld) {
            return;
        }
        ButtonHeld = false;
        // Serves both ways of using a menu. Drag and release over an item chooses it; click and
        // release over the title, or inside the pop-up but on no item, leaves the menu open. A
        // release elsewhere ends a bar menu, but not an open system menu, which waits for a second
        // press.
        if (ItemAt(p) >= 0) {
            Item = ItemAt(p);
            Choose();
        } else if (TitleAt(p) < 0 && !PopupRect.Contains(p) && !(System && Popup != nullptr)) {
            EndTracking();
        }
        return;
    }
    case InputEvent::Type::KeyDown:
        break;
    default:
        return;
    }

    // The system menu has no titles, so the left and right keys do nothing in it.
    const MenuRecord* bar = System ? nullptr : FindMenu(FindWindow(Window)->MenuBar);
    const int titles = bar == nullptr ? 0 : static_cast<int>(bar->Items.size());
    switch (event.KeyCode) {
    case Key::Escape:
        // On the bar the first Escape closes the pop-up and leaves its title highlighted; the next
        // one leaves the menu.
        if (Popup != nullptr && !System) {
            ClosePopup();
        } else {
            EndTracking();
        }
        return;
    case Key::Alt:
    case Key::F10:
        EndTracking();
        return;
    case Key::Left:
    case Key::Right:
        if (titles > 0) {
            // Stepping left adds titles - 1 instead of subtracting 1, which keeps the remainder
            // from going negative: with 4 titles, left from 0 gives (0 + 3) % 4 = 3.
            const int step = event.KeyCode == Key::Left ? titles - 1 : 1;
            const int next = (std::max(Title, 0) + step) % titles;
            if (Popup != nullptr) {
                OpenTitle(next, true);
            } else {
                SetTitle(next);
            }
        }
        return;
    case Key::Up:
    case Key::Down:
        if (Popup != nullptr) {
            MoveItem(event.KeyCode == Key::Up ? -1 : 1);
            // MoveItem changes only the index.
            PaintPopup();
        } else if (event.KeyCode == Key::Down && Title >= 0) {
            OpenTitle(Title, true);
        }
        return;
    case Key::Enter:
        if (Popup != nullptr) {
            Choose();
        } else if (Title >= 0) {
            OpenTitle(Title, true);
        }
        return;
    default:
        break;
    }
    const int code = static_cast<int>(event.KeyCode) - static_cast<int>(Key::Letter);
    if (code < '0' || code > 'Z') {
        return;
    }
    // Letter keys carry upper-case codes, while MenuMnemonic returns lower case; digits pass
    // unchanged.
    const char letter = static_cast<char>(code >= 'A' ? code - 'A' + 'a' : code);
    if (Popup != nullptr) {
        // The search starts after the highlighted item. A letter that only one item carries
        // chooses it; a letter shared by several moves the highlight to the next of them, and
        // Enter chooses, so "R&oll" cannot stand in for "All Bets &Off".
        const int count = static_cast<int>(Popup->Items.size());
        int next = -1;
        int matches = 0;
        for (int step = 1; step <= count; ++step) {
            // With 6 items and item 4 highlighted, the order is 5, 0, 1, 2, 3 and last 4 itself,
            // so the highlighted item is found too. With none highlighted it starts at 0.
            const int i = (std::max(Item, -1) + step + count) % count;
            if (!Popup->Items[i].Separator && MenuMnemonic(Popup->Items[i].Text) == letter) {
                next = next < 0 ? i : next;
                ++matches;
            }
        }
        if (next < 0) {
            return;
        }
        Item = next;
        PaintPopup();
        if (matches == 1) {
            // Choose refuses a disabled item, so its letter only highlights it.
            Choose();
        }
        return;
    }
    // On the bar the first title with the letter opens, even when several share it.
    for (int i = 0; i < titles; ++i) {
        if (MenuMnemonic(bar->Items[i].Text) == letter) {
            OpenTitle(i, true);
            return;
        }
    }
}

MenuTracker& StartMenu(WindowHandle window, bool system) {
    auto tracker = std::make_unique<MenuTracker>();
    tracker->Window = window;
    tracker->System = system;
    // The reference stays good after the move, because only the ownership changes hands and the
    // object stays where it is.
    MenuTracker& ref = *tracker;
    StartTracking(std::move(tracker));
    return ref;
}

// Callers rely on this to use the window, its bar and title 0 without further checks.
bool HasBar(WindowHandle window) {
    const WindowRecord* record = FindWindow(window);
    const MenuRecord* bar = record == nullptr ? nullptr : FindMenu(record->MenuBar);
    return bar != nullptr && !bar->Items.empty() && IsShown(window) && TakesInput(window);
}

// Called after the menu has ended, so a command may start tracking again.
void ChooseSystemCommand(WindowHandle window, int command) {
    switch (command) {
    case SystemRestore:
        RestoreWindow(window);
        break;
    case SystemMinimize:
        MinimizeWindow(window);
        break;
    case SystemMove:
        StartKeyboardMove(window);
        break;
    case SystemClose: {
        Message message;
        message.Window = window;
        message.Kind = MessageKind::CloseRequest;
        PostMessage(message);
        break;
    }
    default:
        break;
    }
}

void StartKeyboardMove(WindowHandle window) {
    // The drag starts from where the routed input has left the pointer, as no press on the caption
    // gives a point.
    StartCaptionDrag(window, PointerOnScreen());
}

} // namespace

void TrackMenuBarPress(WindowHandle window, Point screen) {
    if (!HasBar(window)) {
        return;
    }
    MenuTracker& t = StartMenu(window, false);
    // The press came before the tracker existed, so it is noted here; without it the release would
    // be ignored.
    t.ButtonHeld = true;
    const int title = t.TitleAt(screen);
    // A press beside the titles opens nothing, but the tracker runs on: sliding onto a title opens
    // it, and a release off the bar's titles ends it.
    if (title >= 0) {
        t.OpenTitle(title, false);
    }
}

void EnterMenuBar(WindowHandle window) {
    if (HasBar(window)) {
        // Highlights the first title without a pop-up; Down or Enter then opens it.
        StartMenu(window, false).SetTitle(0);
    }
}

void OpenMenuByMnemonic(WindowHandle window, char letter) {
    if (!HasBar(window)) {
        return;
    }
    const MenuRecord* bar = FindMenu(FindWindow(window)->MenuBar);
    for (std::size_t i = 0; i < bar->Items.size(); ++i) {
        // The letter must be lower case. The menu is started only on a match, so an unknown letter
        // leaves a running tracker alone.
        if (MenuMnemonic(bar->Items[i].Text) == letter) {
            StartMenu(window, false).OpenTitle(static_cast<int>(i), true);
            return;
        }
    }
}

void OpenSystemMenu(WindowHandle window, bool byKeyboard) {
    const WindowRecord* record = FindWindow(window);
    if (record == nullptr || (record->Style & WindowStyle::SystemMenu) == 0 || !IsShown(window)) {
        return;
    }
    const bool minimized = record->Minimized;
    const bool canMinimize = (record->Style & WindowStyle::MinimizeBox) != 0 && !minimized;
    MenuTracker& t = StartMenu(window, true);
    // Opened by the mouse, the button is still down from the press on the box.
    t.ButtonHeld = !byKeyboard;
    auto add = [&t](int command, const char* text, bool enabled) {
        MenuItem item;
        item.Command = command;
        item.Text = text;
        item.Enabled = enabled;
        t.SystemMenu.Items.push_back(item);
    };
    auto separator = [&t] {
        MenuItem item;
        item.Separator = true;
        t.SystemMenu.Items.push_back(item);
    };
    add(SystemRestore, "&Restore", minimized);
    // The main window stands for the backend's real window, so it can be moved only where the
    // backend can move that.
    add(SystemMove, "&Move", !minimized && (window != MainWindow() || MovesRealWindow(window)));
    add(SystemSize, "&Size", false);
    add(SystemMinimize, "Mi&nimize", canMinimize);
    add(SystemMaximize, "Ma&ximize", false);
    separator();
    add(SystemClose, "&Close\tAlt+F4", true);
    separator();
    add(SystemSwitch, "S&witch To...\tCtrl+Esc", false);
    const FrameLayout f = LayoutFrame(*record);
    t.SystemBox = f.SystemBox;
    t.OpenedAt = Milliseconds();
    // All items must be in place by now, since the pop-up's size is measured from them. By
    // keyboard the first item is highlighted at once.
    t.OpenPopup(&t.SystemMenu, {f.SystemBox.Left, f.SystemBox.Bottom + 1}, byKeyboard);
}

void CancelMenuTracking() {
    // A caption drag is left running.
    if (Current() != nullptr) {
        EndTracking();
    }
}

bool IsMenuTracking() {
    return Current() != nullptr;
}

int HighlightedTitle(WindowHandle window) {
    const MenuTracker* t = Current();
    return t != nullptr && !t->System && t->Window == window ? t->Title : -1;
}

// Gives a command number, not an index: -1 when this window has no bar pop-up open, 0 when one is
// open with nothing highlighted.
int HighlightedItem(WindowHandle window) {
    const MenuTracker* t = Current();
    if (t == nullptr || t->System || t->Window != window || t->Popup == nullptr) {
        return -1;
    }
    const bool inside = t->Item >= 0 && static_cast<std::size_t>(t->Item) < t->Popup->Items.size();
    return inside ? t->Popup->Items[static_cast<std::size_t>(t->Item)].Command : 0;
}

} // namespace platform::detail
