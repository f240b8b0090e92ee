// The window manager: window records, z-order, activation, focus, capture and the repaint
// of whatever a change on the screen uncovers.
#include "platform/window.h"

#include "platform/backend.h"
#include "platform/detail/menu_tracking.h"
#include "platform/detail/message_queue.h"
#include "platform/detail/screen.h"
#include "platform/detail/screen_painter.h"
#include "platform/detail/window_manager.h"
#include "platform/message.h"

#include <algorithm>
#include <map>

namespace platform {
namespace detail {
namespace {

// Keeps the tree of window records and works out what has to be painted when windows appear, move,
// change or go. All functions share the one WindowManager that Manager() returns. Changes to
// top-level windows are bracketed by BeginScreenChange and EndScreenChange, which compare the
// visible regions before and after; changes to children repaint inside the parent instead. Frames
// and backgrounds are painted at once, while client contents are marked through MarkForPaint.
// Activation and focus follow these changes, and focus messages are posted rather than sent.
struct WindowManager {
    // A std::map leaves the other records in place when one is added or erased, so a WindowRecord
    // pointer holds until its own window is erased or the manager is reset.
    std::map<WindowHandle, WindowRecord> Windows;
    std::vector<WindowHandle> Order; // top-level, bottom to top
    // Starts at 1 because handle 0 stands for no window.
    WindowHandle NextHandle = 1;
    // A top-level window or 0. It is kept while the application is inactive, when ActiveWindow
    // reports 0.
    WindowHandle Active = 0;
    WindowHandle Focus = 0;
    WindowHandle Capture = 0;
    // The first top-level window created with a minimise box while there is no main window; its
    // title and minimised state are passed on to the backend.
    WindowHandle Main = 0;
    bool ApplicationActive = true;
    bool DesktopPainted = false;
    // A screen area cut out of what top-level windows may paint, and through them out of their
    // children's area.
    Rect Overlay;

    // Nesting depth of screen changes: the outermost pair takes the snapshot and does the
    // repainting. The three fields below hold that snapshot.
    int ChangeDepth = 0;
    std::map<WindowHandle, Region> VisibleBefore;
    std::map<WindowHandle, Rect> BoundsBefore;
    Region DesktopBefore;
};

WindowManager& Manager() {
    static WindowManager manager;
    return manager;
}

// Declared ahead because ClientOf, LayoutFrame and ScreenOuter call one another in a circle. Each
// round climbs to the parent, and a top-level window ends it.
Rect ScreenOuter(const WindowRecord& record);

Rect ClientOf(const WindowRecord& record) {
    return LayoutFrame(record).Client;
}

Rect ScreenOuter(const WindowRecord& record) {
    if (record.Parent == 0) {
        return record.Bounds;
    }
    const WindowRecord* parent = FindWindow(record.Parent);
    if (parent == nullptr) {
        return record.Bounds;
    }
    // A child's Bounds count from its parent's client corner: {10, 5, 60, 25} in a client that
    // starts at (101, 140) lies at {111, 145, 161, 165} on the screen.
    const Rect client = ClientOf(*parent);
    return Offset(record.Bounds, client.Left, client.Top);
}

// What a window's client surface may touch. Children draw within their parent's visible
// client area, so a control may paint a little outside itself as the old controls did.
Region ClientVisible(const WindowRecord& record) {
    if (!IsShown(record.Handle)) {
        return {};
    }
    if (record.Parent == 0) {
        return Clip(VisibleOuter(record.Handle), ClientOf(record));
    }
    // The climb ends at the top-level window, so a grandchild too may draw anywhere in that
    // window's visible client area. Siblings are not cut out.
    const WindowRecord* parent = FindWindow(record.Parent);
    return parent == nullptr ? Region{} : ClientVisible(*parent);
}

DrawArea ProvideDrawArea(WindowHandle window) {
    const WindowRecord* record = FindWindow(window);
    if (record == nullptr) {
        return {};
    }
    const Rect client = ClientOf(*record);
    return DrawArea{{client.Left, client.Top}, ClientVisible(*record)};
}

Region DesktopRegion() {
    Region desktop{{0, 0, ScreenWidth, ScreenHeight}};
    for (WindowHandle w : Manager().Order) {
        if (IsShown(w)) {
            // Bounds can be used directly here, as those of a top-level window are already screen
            // coordinates.
            desktop = Subtract(desktop, FindWindow(w)->Bounds);
        }
    }
    return desktop;
}

void MarkTreeForPaint(WindowHandle window) {
    const WindowRecord* record = FindWindow(window);
    // A hidden window ends the descent, so nothing below it is marked either.
    if (record == nullptr || !IsShown(window)) {
        return;
    }
    MarkForPaint(window);
    for (WindowHandle child : record->Children) {
        MarkTreeForPaint(child);
    }
}

void PaintChildFrames(const WindowRecord& record) {
    for (WindowHandle child : record.Children) {
        if (IsShown(child)) {
            PaintFrame(child);
            // Parent frames come before those of their children, which therefore end up on top.
            PaintChildFrames(*FindWindow(child));
        }
    }
}

// A child's change shows only inside its parent: the parent and its children paint again.
void RepaintChildArea(const WindowRecord& child, Rect screenArea) {
    const WindowRecord* parent = FindWindow(child.Parent);
    if (parent == nullptr || !IsShown(parent->Handle)) {
        return;
    }
    // The background goes first to wipe the child's old picture, then the frames inside the parent
    // are painted over it. All of the parent's tree is marked, not just what touches the area.
    ScreenPainter painter(Clip(ClientVisible(*parent), screenArea));
    painter.Fill(screenArea, look::WindowBackground);
    PaintChildFrames(*parent);
    MarkTreeForPaint(parent->Handle);
}

void SendDestroy(WindowHandle window) {
    Message message;
    message.Window = window;
    message.Kind = MessageKind::Destroy;
    SendMessage(message);
}

void PostFocusMessage(WindowHandle window, MessageKind kind) {
    // The window that loses the focus may be gone or 0 by now, and then gets no message.
    if (window == 0 || !WindowExists(window)) {
        return;
    }
    Message message;
    message.Window = window;
    message.Kind = kind;
    PostMessage(message);
}

bool IsInside(WindowHandle window, WindowHandle ancestor) {
    // The walk starts at the window itself, so a window counts as inside itself.
    for (WindowHandle w = window; w != 0; w = GetParentWindow(w)) {
        if (w == ancestor) {
            return true;
        }
    }
    return false;
}

void ChangeFocus(WindowHandle window) {
    WindowManager& m = Manager();
    if (m.Focus == window) {
        return;
    }
    const WindowHandle old = m.Focus;
    // The new focus is stored before the messages are posted, so whoever handles them finds it in
    // place.
    m.Focus = window;
    PostFocusMessage(old, MessageKind::FocusLost);
    PostFocusMessage(window, MessageKind::FocusGained);
}

void Activate(WindowHandle window) {
    WindowManager& m = Manager();
    if (m.Active == window) {
        return;
    }
    const WindowHandle old = m.Active;
    // Set before either frame is painted, so that IsFrameActive already answers for the new state.
    m.Active = window;
    if (old != 0) {
        PaintFrame(old);
    }
    if (window == 0) {
        ChangeFocus(0);
        return;
    }
    PaintFrame(window);
    // A focus already on one of the window's own controls stays there; otherwise the window itself
    // takes it.
    if (!IsInside(m.Focus, window)) {
        ChangeFocus(window);
    }
}

void RaiseToTop(WindowHandle window) {
    auto& order = Manager().Order;
    auto it = std::find(order.begin(), order.end(), window);
    // A window already on top is left alone, which saves a snapshot and a comparison.
    if (it != order.end() && it + 1 != order.end()) {
        BeginScreenChange();
        order.erase(it);
        order.push_back(window);
        EndScreenChange();
    }
}

void DestroyTree(WindowHandle window) {
    WindowRecord* record = FindWindow(window);
    if (record == nullptr) {
        return;
    }
    // The list is copied because handling a Destroy message may change it during the loop.
    const std::vector<WindowHandle> children = record->Children;
    for (WindowHandle child : children) {
        DestroyTree(child);
    }
    // Children are destroyed first, and the message is sent while the record still exists, so its
    // handler can read the window's text and data.
    SendDestroy(window);
    WindowManager& m = Manager();
    if (m.Capture == window) {
        m.Capture = 0;
    }
    // The focus is dropped without a FocusLost message, as its window is about to disappear.
    if (m.Focus == window) {
        m.Focus = 0;
    }
    // Queued messages go before the record does, so none is left waiting for a handle without a
    // window.
    ForgetWindowMessages(window);
    m.Windows.erase(window);
}

} // namespace

WindowRecord* FindWindow(WindowHandle window) {
    auto& windows = Manager().Windows;
    auto it = windows.find(window);
    return it == windows.end() ? nullptr : &it->second;
}

WindowHandle TopLevelOf(WindowHandle window) {
    const WindowRecord* record = FindWindow(window);
    while (record != nullptr && record->Parent != 0) {
        window = record->Parent;
        record = FindWindow(window);
    }
    // Gives 0 for an unknown handle, and the window itself when it is top-level.
    return record == nullptr ? 0 : window;
}

bool IsShown(WindowHandle window) {
    for (const WindowRecord* r = FindWindow(window); r != nullptr; r = FindWindow(r->Parent)) {
        // Every ancestor must be visible and not minimised, so minimising a top-level window hides
        // its children without touching their styles. Being covered by another window does not
        // count as hidden.
        if ((r->Style & WindowStyle::Visible) == 0 || r->Minimized) {
            return false;
        }
        if (r->Parent == 0) {
            return true;
        }
    }
    return false;
}

bool TakesInput(WindowHandle window) {
    for (const WindowRecord* r = FindWindow(window); r != nullptr; r = FindWindow(r->Parent)) {
        // One disabled ancestor is enough to shut off the whole subtree.
        if ((r->Style & WindowStyle::Disabled) != 0) {
            return false;
        }
        if (r->Parent == 0) {
            return true;
        }
    }
    return false;
}

const std::vector<WindowHandle>& TopWindowOrder() {
    return Manager().Order;
}

Region VisibleOuter(WindowHandle window) {
    const WindowRecord* record = FindWindow(window);
    if (record == nullptr || !IsShown(window)) {
        return {};
    }
    if (record->Parent != 0) {
        const WindowRecord* parent = FindWindow(record->Parent);
        return Clip(ClientVisible(*parent), ScreenOuter(*record));
    }
    Region region = Clip({record->Bounds}, {0, 0, ScreenWidth, ScreenHeight});
    const auto& order = Manager().Order;
    auto it = std::find(order.begin(), order.end(), window);
    // The order runs from bottom to top, so the windows after this one are those that can cover
    // it.
    for (++it; it != order.end(); ++it) {
        if (IsShown(*it)) {
            region = Subtract(region, FindWindow(*it)->Bounds);
        }
    }
    return Subtract(region, Manager().Overlay);
}

void SetOverlay(Rect overlay) {
    // Nothing is repainted here; the new area takes effect the next time a visible region is
    // worked out.
    Manager().Overlay = overlay;
}

FrameLayout LayoutFrame(const WindowRecord& record) {
    FrameLayout f;
    f.Outer = ScreenOuter(record);
    Rect inner = f.Outer;
    if ((record.Style & WindowStyle::Border) != 0) {
        inner = {inner.Left + BorderWidth, inner.Top + BorderWidth, inner.Right - BorderWidth,
                 inner.Bottom - BorderWidth};
    }
    int y = inner.Top;
    const bool topLevel = record.Parent == 0;
    // Compared with the whole mask, so a style that has just part of its bits gets no caption bar.
    if ((record.Style & WindowStyle::Caption) == WindowStyle::Caption) {
        f.Caption = {inner.Left, y, inner.Right, y + CaptionBarHeight};
        // The extra pixel leaves a row between the bars: a caption 20 high that starts at 1 ends
        // before 21, and the next part starts at 22.
        y += CaptionBarHeight + 1;
        f.Title = f.Caption;
        if ((record.Style & WindowStyle::SystemMenu) != 0) {
            f.SystemBox = {f.Caption.Left, f.Caption.Top, f.Caption.Left + CaptionBarHeight,
                           f.Caption.Bottom};
            f.Title.Left = f.SystemBox.Right + 1;
        }
        if (topLevel && (record.Style & WindowStyle::MinimizeBox) != 0) {
            f.MinimizeBox = {f.Caption.Right - CaptionBarHeight, f.Caption.Top, f.Caption.Right,
                             f.Caption.Bottom};
            f.Title.Right = f.MinimizeBox.Left - 1;
        }
    }
    if (topLevel && record.MenuBar != 0) {
        f.MenuBar = {inner.Left, y, inner.Right, y + MenuBarHeight};
        y += MenuBarHeight + 1;
    }
    // In a window too low for its bars the client gets height 0, rather than a bottom above its
    // top.
    f.Client = {inner.Left, y, inner.Right, std::max(y, inner.Bottom)};
    return f;
}

FramePart HitFrame(const WindowRecord& record, Point screen) {
    const FrameLayout f = LayoutFrame(record);
    if (!f.Outer.Contains(screen)) {
        return FramePart::None;
    }
    if (f.Client.Contains(screen)) {
        return FramePart::Client;
    }
    // Both boxes lie within the caption, so they are tested before it. What is left at the end,
    // such as the rows between the bars, counts as border.
    if (f.SystemBox.Contains(screen)) {
        return FramePart::SystemBox;
    }
    if (f.MinimizeBox.Contains(screen)) {
        return FramePart::MinimizeBox;
    }
    if (f.Caption.Contains(screen)) {
        return FramePart::Caption;
    }
    if (f.MenuBar.Contains(screen)) {
        return FramePart::MenuBar;
    }
    return FramePart::Border;
}

void BeginScreenChange() {
    WindowManager& m = Manager();
    // Each call needs its EndScreenChange. An inner pair takes no snapshot, so several changes are
    // repainted together at the end.
    if (m.ChangeDepth++ > 0) {
        return;
    }
    m.VisibleBefore.clear();
    m.BoundsBefore.clear();
    for (WindowHandle w : m.Order) {
        // Hidden windows are recorded too, with an empty region, so that showing one later exposes
        // all of it.
        m.VisibleBefore[w] = VisibleOuter(w);
        m.BoundsBefore[w] = FindWindow(w)->Bounds;
    }
    m.DesktopBefore = DesktopRegion();
}

void EndScreenChange() {
    WindowManager& m = Manager();
    if (--m.ChangeDepth > 0) {
        return;
    }
    // Desktop that was already bare keeps its picture; just the newly uncovered part is filled.
    const Region desktop = Subtract(DesktopRegion(), m.DesktopBefore);
    if (!desktop.empty()) {
        ScreenPainter(desktop).Fill({0, 0, ScreenWidth, ScreenHeight}, look::Desktop);
    }
    for (WindowHandle w : std::vector<WindowHandle>(m.Order)) {
        const WindowRecord* record = FindWindow(w);
        const Region now = VisibleOuter(w);
        Region exposed = now;
        // A window created during the change is missing from the snapshot, so all of its visible
        // area counts as exposed.
        auto before = m.VisibleBefore.find(w);
        // A window that moved shows nothing of its old picture: all of it is new.
        if (before != m.VisibleBefore.end() && m.BoundsBefore[w] == record->Bounds) {
            // If a window above covered the left half and is now gone, the left half alone is
            // exposed.
            exposed = Subtract(now, before->second);
        }
        if (exposed.empty()) {
            continue;
        }
        // The frame is painted whole, but the background is filled just where the client was
        // exposed. Child frames follow, since the fill would wipe them out.
        PaintFrame(w);
        ScreenPainter(Clip(exposed, ClientOf(*record))).Fill(ClientOf(*record), look::WindowBackground);
        PaintChildFrames(*record);
        MarkTreeForPaint(w);
    }
}

void RepaintWholeWindow(WindowHandle window) {
    BeginScreenChange();
    // Empty old bounds make the window look moved, so EndScreenChange treats everything visible of
    // it as new.
    Manager().BoundsBefore[window] = Rect{};
    EndScreenChange();
}

bool IsFrameActive(WindowHandle window) {
    return Manager().ApplicationActive && Manager().Active == window;
}

void ActivateNextWindow() {
    const auto& order = Manager().Order;
    // Goes from the top of the order down, so the uppermost window that is shown and enabled is
    // chosen. Without one, nothing is active.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (IsShown(*it) && TakesInput(*it)) {
            Activate(*it);
            return;
        }
    }
    Activate(0);
}

void SetApplicationActive(bool active) {
    WindowManager& m = Manager();
    if (m.ApplicationActive == active) {
        return;
    }
    // Active and Focus keep their values, so both are back in force when the application becomes
    // active again.
    m.ApplicationActive = active;
    if (!active) {
        CancelMenuTracking();
    }
    if (m.Active != 0) {
        PaintFrame(m.Active);
    }
}

bool IsApplicationActive() {
    return Manager().ApplicationActive;
}

WindowHandle MainWindow() {
    return Manager().Main;
}

void ResetWindows() {
    CancelMenuTracking();
    ResetMessageQueue();
    ResetInput();
    ResetMenus();
    // Handles start at 1 again and the desktop counts as unpainted, so handles from before must
    // not be used any more.
    Manager() = WindowManager{};
    SetDrawAreaProvider(&ProvideDrawArea);
}

} // namespace detail

using detail::FindWindow;
using detail::Manager;

WindowHandle CreateTopWindow(const TopWindowSpec& spec) {
    detail::SetDrawAreaProvider(&detail::ProvideDrawArea);
    auto& m = Manager();
    // The whole free desktop is painted once, with the first window; after that EndScreenChange
    // fills what gets uncovered.
    if (!m.DesktopPainted) {
        m.DesktopPainted = true;
        detail::ScreenPainter(detail::DesktopRegion())
            .Fill({0, 0, ScreenWidth, ScreenHeight}, detail::look::Desktop);
    }
    const WindowHandle handle = m.NextHandle++;
    detail::WindowRecord record;
    record.Handle = handle;
    record.Text = std::string(spec.Caption);
    // The Child bit is taken out here and forced in CreateChildWindow, so it agrees with whether
    // there is a parent.
    record.Style = spec.Style & ~WindowStyle::Child;
    record.Bounds = spec.Outer;
    record.Procedure = spec.Procedure;
    m.Windows[handle] = record;
    if (m.Main == 0 && (record.Style & WindowStyle::MinimizeBox) != 0) {
        m.Main = handle;
        if (Backend* backend = detail::InstalledBackend()) {
            backend->SetTitle(record.Text);
        }
    }
    // The window joins the order after the snapshot, which makes EndScreenChange paint it as
    // wholly new.
    detail::BeginScreenChange();
    m.Order.push_back(handle);
    detail::EndScreenChange();
    if ((record.Style & WindowStyle::Visible) != 0 && (record.Style & WindowStyle::Disabled) == 0) {
        detail::Activate(handle);
    }
    return handle;
}

WindowHandle CreateChildWindow(const ChildWindowSpec& spec) {
    detail::WindowRecord* parent = FindWindow(spec.Parent);
    // Without a living parent no child is made, and the caller gets 0.
    if (parent == nullptr) {
        return 0;
    }
    auto& m = Manager();
    const WindowHandle handle = m.NextHandle++;
    detail::WindowRecord record;
    record.Handle = handle;
    record.Parent = spec.Parent;
    record.Text = std::string(spec.Text);
    record.Id = spec.Id;
    record.Style = spec.Style | WindowStyle::Child;
    record.Bounds = spec.Bounds;
    record.Procedure = spec.Procedure;
    m.Windows[handle] = record;
    // Added at the end, which puts the child above its earlier siblings when WindowAtScreenPoint
    // searches.
    FindWindow(spec.Parent)->Children.push_back(handle);
    if (detail::IsShown(handle)) {
        detail::PaintFrame(handle);
        detail::MarkForPaint(handle);
    }
    return handle;
}

void DestroyWindow(WindowHandle window) {
    detail::WindowRecord* record = FindWindow(window);
    if (record == nullptr) {
        return;
    }
    auto& m = Manager();
    if (record->Parent != 0) {
        // DestroyTree erases the record, but the repaint afterwards still needs its parent, so a
        // copy is kept. The area and the shown state are read now for the same reason.
        const detail::WindowRecord copy = *record;
        const Rect area = detail::ScreenOuter(copy);
        const bool shown = detail::IsShown(window);
        auto& siblings = FindWindow(copy.Parent)->Children;
        // The handle leaves the list before its record goes, as GetChildById uses each child's
        // record without a check.
        siblings.erase(std::find(siblings.begin(), siblings.end(), window));
        detail::DestroyTree(window);
        if (shown) {
            detail::RepaintChildArea(copy, area);
        }
        return;
    }
    detail::CancelMenuTracking();
    const bool wasActive = m.Active == window;
    // The snapshot is taken with the window still in the order; once it is removed, the comparison
    // finds what it had covered.
    detail::BeginScreenChange();
    m.Order.erase(std::find(m.Order.begin(), m.Order.end(), window));
    detail::DestroyTree(window);
    if (m.Main == window) {
        m.Main = 0;
    }
    detail::EndScreenChange();
    if (wasActive) {
        // Cleared first, so that Activate does not try to paint the frame of the window that is
        // gone.
        m.Active = 0;
        detail::ActivateNextWindow();
    }
}

bool WindowExists(WindowHandle window) {
    return FindWindow(window) != nullptr;
}

void ShowWindow(WindowHandle window, bool visible) {
    detail::WindowRecord* record = FindWindow(window);
    if (record == nullptr || ((record->Style & WindowStyle::Visible) != 0) == visible) {
        return;
    }
    if (record->Parent != 0) {
        if (visible) {
            record->Style |= WindowStyle::Visible;
            detail::PaintFrame(window);
            detail::MarkTreeForPaint(window);
        } else {
            // Place and shown state are read before the flag changes, since IsShown would answer
            // false afterwards.
            const Rect area = detail::ScreenOuter(*record);
            const bool shown = detail::IsShown(window);
            record->Style &= ~WindowStyle::Visible;
            if (shown) {
                detail::RepaintChildArea(*record, area);
            }
        }
        return;
    }
    detail::BeginScreenChange();
    if (visible) {
        record->Style |= WindowStyle::Visible;
    } else {
        record->Style &= ~WindowStyle::Visible;
    }
    detail::EndScreenChange();
    // A window that appears comes to the front and is activated, unless it is disabled.
    if (visible && detail::TakesInput(window)) {
        BringToFront(window);
    } else if (!visible && Manager().Active == window) {
        Manager().Active = 0;
        detail::ActivateNextWindow();
    }
}

bool IsWindowVisible(WindowHandle window) {
    const detail::WindowRecord* record = FindWindow(window);
    // Looks at the window's own flag alone; a visible child of a hidden parent still gives true
    // here, unlike in IsShown.
    return record != nullptr && (record->Style & WindowStyle::Visible) != 0;
}

void EnableWindow(WindowHandle window, bool enabled) {
    detail::WindowRecord* record = FindWindow(window);
    if (record == nullptr || ((record->Style & WindowStyle::Disabled) == 0) == enabled) {
        return;
    }
    if (enabled) {
        record->Style &= ~WindowStyle::Disabled;
        // A window enabled again after the dialog above it went takes the activation it missed.
        if (record->Parent == 0 && Manager().Active == 0 && detail::IsShown(window)) {
            detail::Activate(window);
        }
    } else {
        record->Style |= WindowStyle::Disabled;
        // The focus may not stay inside a disabled window. The activation is left as it is.
        if (detail::IsInside(Manager().Focus, window)) {
            detail::ChangeFocus(0);
        }
    }
    if (record->Parent != 0) {
        detail::MarkTreeForPaint(window);
    }
}

bool IsWindowEnabled(WindowHandle window) {
    const detail::WindowRecord* record = FindWindow(window);
    // Tests the window's own flag, while TakesInput asks its ancestors as well.
    return record != nullptr && (record->Style & WindowStyle::Disabled) == 0;
}

namespace detail {

void SetMinimizedState(WindowHandle window, bool minimized, bool tellBackend) {
    WindowRecord* record = FindWindow(window);
    // Children cannot be minimised, and a repeated request posts no second Resize message.
    if (record == nullptr || record->Parent != 0 || record->Minimized == minimized) {
        return;
    }
    if (minimized) {
        CancelMenuTracking();
    }
    BeginScreenChange();
    // IsShown reads this flag, so changing it inside the bracket repaints what the window uncovers
    // or covers.
    record->Minimized = minimized;
    EndScreenChange();
    Message message;
    message.Window = window;
    message.Kind = MessageKind::Resize;
    PostMessage(message);
    if (tellBackend && window == Manager().Main) {
        if (Backend* backend = InstalledBackend()) {
            backend->SetMinimized(minimized);
        }
    }
}

} // namespace detail

void MinimizeWindow(WindowHandle window) {
    detail::SetMinimizedState(window, true, true);
}

void RestoreWindow(WindowHandle window) {
    detail::SetMinimizedState(window, false, true);
}

bool IsWindowMinimized(WindowHandle window) {
    const detail::WindowRecord* record = FindWindow(window);
    return record != nullptr && record->Minimized;
}

void SetWindowText(WindowHandle window, std::string_view text) {
    detail::WindowRecord* record = FindWindow(window);
    if (record == nullptr) {
        return;
    }
    record->Text = std::string(text);
    // A child is marked to paint its text later; a top-level window shows it in its frame, which
    // is painted at once.
    if (record->Parent != 0) {
        detail::MarkForPaint(window);
        return;
    }
    detail::PaintFrame(window);
    if (window == Manager().Main) {
        if (Backend* backend = detail::InstalledBackend()) {
            backend->SetTitle(record->Text);
        }
    }
}

std::string GetWindowText(WindowHandle window) {
    const detail::WindowRecord* record = FindWindow(window);
    return record == nullptr ? std::string() : record->Text;
}

std::uint32_t GetWindowStyle(WindowHandle window) {
    const detail::WindowRecord* record = FindWindow(window);
    return record == nullptr ? 0 : record->Style;
}

void SetWindowStyle(WindowHandle window, std::uint32_t style) {
    detail::WindowRecord* record = FindWindow(window);
    if (record == nullptr) {
        return;
    }
    const bool visible = (style & WindowStyle::Visible) != 0;
    const bool enabled = (style & WindowStyle::Disabled) == 0;
    const std::uint32_t kept = WindowStyle::Visible | WindowStyle::Disabled | WindowStyle::Child;
    // The visible and disabled bits keep their old values here, because EnableWindow and
    // ShowWindow below must still see the difference to do their work. The Child bit cannot be
    // changed at all.
    const std::uint32_t shape = (style & ~kept) | (record->Style & kept);
    if (shape != record->Style) {
        if (record->Parent == 0) {
            // The frame changes shape: the whole window is drawn anew.
            record->Style = shape;
            detail::RepaintWholeWindow(window);
        } else {
            record->Style = shape;
            detail::RepaintChildArea(*record, detail::ScreenOuter(*record));
        }
    }
    // Enabling comes before showing, since ShowWindow activates just a window that takes input.
    EnableWindow(window, enabled);
    ShowWindow(window, visible);
}

int GetWindowId(WindowHandle window) {
    const detail::WindowRecord* record = FindWindow(window);
    return record == nullptr ? 0 : record->Id;
}

WindowHandle GetParentWindow(WindowHandle window) {
    const detail::WindowRecord* record = FindWindow(window);
    return record == nullptr ? 0 : record->Parent;
}

WindowHandle GetChildById(WindowHandle parent, int id) {
    const detail::WindowRecord* record = FindWindow(parent);
    if (record == nullptr) {
        return 0;
    }
    // Searches direct children in the order they were created; the first of several with the same
    // id is returned.
    for (WindowHandle child : record->Children) {
        if (FindWindow(child)->Id == id) {
            return child;
        }
    }
    return 0;
}

WindowHandle FirstChild(WindowHandle parent) {
    const detail::WindowRecord* record = FindWindow(parent);
    return record == nullptr || record->Children.empty() ? 0 : record->Children.front();
}

WindowHandle NextSibling(WindowHandle window) {
    const detail::WindowRecord* record = FindWindow(window);
    // Top-level windows have no siblings in this sense, so they give 0, as the last child does.
    if (record == nullptr || record->Parent == 0) {
        return 0;
    }
    const auto& siblings = FindWindow(record->Parent)->Children;
    auto it = std::find(siblings.begin(), siblings.end(), window);
    return it + 1 == siblings.end() ? 0 : *(it + 1);
}

void SetWindowData(WindowHandle window, std::intptr_t data) {
    if (detail::WindowRecord* record = FindWindow(window)) {
        record->Data = data;
    }
}

std::intptr_t GetWindowData(WindowHandle window) {
    const detail::WindowRecord* record = FindWindow(window);
    return record == nullptr ? 0 : record->Data;
}

Rect WindowOuterRect(WindowHandle window) {
    const detail::WindowRecord* record = FindWindow(window);
    return record == nullptr ? Rect{} : detail::ScreenOuter(*record);
}

Rect WindowClientRect(WindowHandle window) {
    const detail::WindowRecord* record = FindWindow(window);
    return record == nullptr ? Rect{} : detail::ClientOf(*record);
}

Size ClientSize(WindowHandle window) {
    const Rect client = WindowClientRect(window);
    return {client.Width(), client.Height()};
}

void MoveWindow(WindowHandle window, Rect outer) {
    detail::WindowRecord* record = FindWindow(window);
    if (record == nullptr || record->Bounds == outer) {
        return;
    }
    if (record->Parent != 0) {
        const Rect before = detail::ScreenOuter(*record);
        record->Bounds = outer;
        const Rect after = detail::ScreenOuter(*record);
        // The old place is repainted to remove the child's picture and the new one to show it.
        // Both areas are worked out from the parent's client corner.
        detail::RepaintChildArea(*record, before);
        detail::RepaintChildArea(*record, after);
        return;
    }
    detail::BeginScreenChange();
    // The bounds now differ from those in the snapshot, so the whole window is painted at its new
    // place.
    record->Bounds = outer;
    detail::EndScreenChange();
}

Point ScreenToClient(WindowHandle window, Point screen) {
    const Rect client = WindowClientRect(window);
    // With the client at (101, 140), the screen point (111, 145) becomes (10, 5); ClientToScreen
    // adds the same corner back.
    return {screen.X - client.Left, screen.Y - client.Top};
}

Point ClientToScreen(WindowHandle window, Point client) {
    const Rect area = WindowClientRect(window);
    return {client.X + area.Left, client.Y + area.Top};
}

WindowHandle WindowAtScreenPoint(Point screen) {
    const auto& order = Manager().Order;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const detail::WindowRecord* record = FindWindow(*it);
        // The uppermost shown window that holds the point decides, even if it is disabled.
        if (!detail::IsShown(*it) || !record->Bounds.Contains(screen)) {
            continue;
        }
        // Children created later lie on top, so a radio button inside its group box is hit.
        WindowHandle found = *it;
        bool descended = true;
        // Each round goes one level deeper. It ends when the point is on the frame of the window
        // found so far or in none of its children.
        while (descended) {
            descended = false;
            const detail::WindowRecord* parent = FindWindow(found);
            if (!detail::ClientOf(*parent).Contains(screen)) {
                break;
            }
            for (auto child = parent->Children.rbegin(); child != parent->Children.rend(); ++child) {
                const detail::WindowRecord* c = FindWindow(*child);
                // The child's own flag is enough, as its ancestors were found to be shown on the
                // way down.
                if ((c->Style & WindowStyle::Visible) != 0 && detail::ScreenOuter(*c).Contains(screen)) {
                    found = *child;
                    descended = true;
                    break;
                }
            }
        }
        return found;
    }
    return 0;
}

void InvalidateWindow(WindowHandle window) {
    detail::MarkTreeForPaint(window);
}

void BringToFront(WindowHandle topWindow) {
    // A child's handle is accepted too and stands for the top-level window around it.
    const WindowHandle top = detail::TopLevelOf(topWindow);
    if (top == 0) {
        return;
    }
    detail::RaiseToTop(top);
    detail::Activate(top);
}

WindowHandle ActiveWindow() {
    return Manager().ApplicationActive ? Manager().Active : 0;
}

void SetFocus(WindowHandle window) {
    if (window != 0 && !WindowExists(window)) {
        return;
    }
    if (window != 0) {
        const WindowHandle top = detail::TopLevelOf(window);
        // Activation comes first because Activate may move the focus to the top-level window;
        // ChangeFocus below then passes it on to the one asked for.
        if (Manager().Active != top) {
            BringToFront(top);
        }
    }
    detail::ChangeFocus(window);
}

WindowHandle FocusWindow() {
    return Manager().ApplicationActive ? Manager().Focus : 0;
}

void SetCapture(WindowHandle window) {
    // An unknown handle leaves the present capture as it is. DestroyTree clears the capture when
    // its window goes.
    if (WindowExists(window)) {
        Manager().Capture = window;
    }
}

void ReleaseCapture() {
    Manager().Capture = 0;
}

WindowHandle CaptureWindow() {
    return Manager().Capture;
}

} // namespace platform
