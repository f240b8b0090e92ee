// The window manager: window records, their creation and destruction, and their properties.
#include "platform/gui/window.h"

#include "platform/core/backend.h"
#include "platform/gfx/detail/screen.h"
#include "platform/gui/detail/menu_tracking.h"
#include "platform/gui/detail/message_queue.h"
#include "platform/gui/detail/screen_painter.h"
#include "platform/gui/detail/window_manager.h"
#include "platform/gui/message.h"

#include <algorithm>

namespace platform {
namespace detail {
namespace {

// Keeps the table of window records and creates, shows, enables, moves, minimises and destroys
// windows through it. Callers hold only handles; a handle without a record makes a setter do
// nothing and a getter return 0, false or an empty value. A top-level window has Parent 0 and
// stands in Order from back to front, while a child stands in its parent's Children list, later
// ones on top. What a top-level window covers is changed here between BeginScreenChange and
// EndScreenChange; a child's area is repainted directly. Activation and focus are settled after
// the record has changed.
void SendDestroy(WindowHandle window) {
    Message message;
    message.Window = window;
    message.Kind = MessageKind::Destroy;
    SendMessage(message);
}

// Works from the leaves up: with child 2 inside window 1, the procedure of 2 gets Destroy before
// that of 1, and each can still read its own record. The links in Order or in the parent's
// Children are not touched here, so DestroyWindow removes them first.
void DestroyTree(WindowHandle window) {
    WindowRecord* record = FindWindow(window);
    if (record == nullptr) {
        return;
    }
    // A copy, because the procedures called below may change the list or the table. A child that
    // is already gone when its turn comes is stopped by the null check above.
    const std::vector<WindowHandle> children = record->Children;
    for (WindowHandle child : children) {
        DestroyTree(child);
    }
    SendDestroy(window);
    WindowManager& m = Manager();
    if (m.Capture == window) {
        m.Capture = 0;
    }
    if (m.Focus == window) {
        m.Focus = 0;
    }
    m.LastFocus.erase(window);
    // After SendDestroy, so that whatever the procedure posted to its own window while handling
    // Destroy is dropped as well.
    ForgetWindowMessages(window);
    ForgetWindowSurface(window);
    m.Windows.erase(window);
}

} // namespace

WindowManager& Manager() {
    static WindowManager manager;
    return manager;
}

// The pointer refers into the table and is dead once the window is erased, so it must not be kept
// across a call that may destroy the window.
WindowRecord* FindWindow(WindowHandle window) {
    auto& windows = Manager().Windows;
    auto it = windows.find(window);
    return it == windows.end() ? nullptr : &it->second;
}

// Climbs the Parent links: for a button 3 in a group 2 in a dialog 1 the answer is 1, and for 1 it
// is 1 itself. A missing record on the way gives 0.
WindowHandle TopLevelOf(WindowHandle window) {
    const WindowRecord* record = FindWindow(window);
    while (record != nullptr && record->Parent != 0) {
        window = record->Parent;
        record = FindWindow(window);
    }
    return record == nullptr ? 0 : window;
}

// The whole chain up to the top-level window must be visible and not minimised, so a visible
// control in a hidden dialog is not shown. Being covered by other windows does not count.
bool IsShown(WindowHandle window) {
    for (const WindowRecord* r = FindWindow(window); r != nullptr; r = FindWindow(r->Parent)) {
        if ((r->Style & WindowStyle::Visible) == 0 || r->Minimized) {
            return false;
        }
        if (r->Parent == 0) {
            return true;
        }
    }
    return false;
}

// A disabled ancestor blocks everything inside it, although the children keep their own style
// bits. Visibility is not tested.
bool TakesInput(WindowHandle window) {
    for (const WindowRecord* r = FindWindow(window); r != nullptr; r = FindWindow(r->Parent)) {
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

WindowHandle MainWindow() {
    return Manager().Main;
}

void SetMinimizedState(WindowHandle window, bool minimized, bool tellBackend) {
    WindowRecord* record = FindWindow(window);
    if (record == nullptr || record->Parent != 0 || record->Minimized == minimized) {
        return;
    }
    if (minimized) {
        CancelMenuTracking();
    }
    BeginScreenChange();
    record->Minimized = minimized;
    EndScreenChange();
    // A window coming back while nothing is active (its dialog went meanwhile) takes the activation.
    if (!minimized && Manager().Active == 0 && TakesInput(window)) {
        Activate(window);
    }
    // Posted rather than sent, so the procedure hears of it only when the program takes the
    // message. It carries no size or state; the receiver has to ask for them.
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

void ResetWindows() {
    CancelMenuTracking();
    ResetMessageQueue();
    ResetInput();
    ResetMenus();
    // The old records go without a Destroy message to their procedures. The assignment replaces
    // the contents in place, so references to the manager itself stay good.
    Manager() = WindowManager{};
    SetDrawAreaProvider(&ProvideDrawArea);
}

} // namespace detail

using detail::FindWindow;
using detail::Manager;

WindowHandle CreateTopWindow(const TopWindowOptions& options) {
    detail::SetDrawAreaProvider(&detail::ProvideDrawArea);
    auto& m = Manager();
    const WindowHandle handle{m.NextHandle++};
    detail::WindowRecord record;
    record.Handle = handle;
    record.Text = std::string(options.Caption);
    record.Style = options.Style & ~WindowStyle::Child;
    record.Bounds = options.Outer;
    record.Procedure = options.Procedure;
    record.PaintsWholeClient = options.PaintsWholeClient;
    // An icon with any other number of pixels is ignored.
    if (options.Icon.size() == static_cast<std::size_t>(IconSize * IconSize)) {
        record.Icon.assign(options.Icon.begin(), options.Icon.end());
    }
    // The table gets a copy. The tests below read the local record, which does not follow later
    // changes to the stored one.
    m.Windows[handle] = record;
    // The first window with a minimise box becomes the main one, whose title and minimised state
    // are passed to the backend. Later ones do not replace it while it lives.
    if (m.Main == 0 && (record.Style & WindowStyle::MinimizeBox) != 0) {
        m.Main = handle;
        if (Backend* backend = detail::InstalledBackend()) {
            backend->SetTitle(record.Text);
        }
    }
    detail::BeginScreenChange();
    m.Order.push_back(handle);
    // The first window comes onto a desktop never painted: only what it leaves free is.
    if (!m.DesktopPainted) {
        m.DesktopPainted = true;
        detail::PaintDesktop(detail::DesktopRegion());
    }
    detail::EndScreenChange();
    if ((record.Style & WindowStyle::Visible) != 0 && (record.Style & WindowStyle::Disabled) == 0) {
        detail::Activate(handle);
    }
    return handle;
}

WindowHandle CreateChildWindow(const ChildWindowOptions& options) {
    detail::WindowRecord* parent = FindWindow(options.Parent);
    if (parent == nullptr) {
        return 0;
    }
    auto& m = Manager();
    const WindowHandle handle{m.NextHandle++};
    detail::WindowRecord record;
    record.Handle = handle;
    record.Parent = options.Parent;
    record.Text = std::string(options.Text);
    record.Id = options.Id;
    record.Style = options.Style | WindowStyle::Child;
    record.Bounds = options.Bounds;
    record.Procedure = options.Procedure;
    m.Windows[handle] = record;
    // Looked up again after the insertion, so this line does not rely on the table leaving its
    // records in place.
    FindWindow(options.Parent)->Children.push_back(handle);
    // The frame is drawn at once, the client when its Paint is taken. Under a hidden parent
    // neither is done now.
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
        // DestroyTree erases the record and clears the focus, so everything needed afterwards is
        // gathered first: the parent, the screen area, whether it was shown and whether it held
        // the focus.
        const detail::WindowRecord copy = *record;
        const Rect area = detail::ScreenOuter(copy);
        const bool shown = detail::IsShown(window);
        const bool hadFocus = detail::IsInside(m.Focus, window);
        // Unlinked before the record goes, because GetChildById and WindowAtScreenPoint use the
        // records of listed children without a null check.
        auto& siblings = FindWindow(copy.Parent)->Children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), window));
        detail::DestroyTree(window);
        if (shown) {
            detail::RepaintChildArea(copy, area);
        }
        // The keys of a control that goes go to the window that held it.
        if (hadFocus) {
            detail::ChangeFocus(copy.Parent);
        }
        return;
    }
    detail::CancelMenuTracking();
    const bool wasActive = m.Active == window;
    detail::BeginScreenChange();
    m.Order.erase(std::find(m.Order.begin(), m.Order.end(), window));
    detail::DestroyTree(window);
    if (m.Main == window) {
        m.Main = 0;
    }
    detail::EndScreenChange();
    if (wasActive) {
        // With no active window, one that is later enabled or restored can take the activation;
        // EnableWindow and SetMinimizedState test for this 0.
        m.Active = 0;
        detail::ActivateNextWindow();
    }
}

bool WindowExists(WindowHandle window) {
    return FindWindow(window) != nullptr;
}

void ShowWindow(WindowHandle window, bool visible) {
    detail::WindowRecord* record = FindWindow(window);
    // Compares the window's own style bit, not IsShown: showing an already visible child of a
    // hidden parent does nothing.
    if (record == nullptr || ((record->Style & WindowStyle::Visible) != 0) == visible) {
        return;
    }
    if (record->Parent != 0) {
        if (visible) {
            record->Style |= WindowStyle::Visible;
            detail::PaintFrame(window);
            detail::MarkTreeForPaint(window);
        } else {
            const Rect area = detail::ScreenOuter(*record);
            // Must be asked before the bit is cleared, since afterwards the answer would be false
            // and the area would not be repainted.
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
    // A disabled window becomes visible but is not brought to the front.
    if (visible && detail::TakesInput(window)) {
        BringToFront(window);
    } else if (!visible && Manager().Active == window) {
        Manager().Active = 0;
        detail::ActivateNextWindow();
    }
}

// Reads only the window's own bit, so it is true even for a minimised window or a child of a
// hidden one; IsShown checks the chain.
bool IsWindowVisible(WindowHandle window) {
    const detail::WindowRecord* record = FindWindow(window);
    return record != nullptr && (record->Style & WindowStyle::Visible) != 0;
}

void EnableWindow(WindowHandle window, bool enabled) {
    detail::WindowRecord* record = FindWindow(window);
    // The left side means "enabled now". With Disabled set it is false, so a call with true goes
    // on and a call with false returns.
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
        // The focus may be on a control deep inside the window. It goes to no window, and enabling
        // again does not bring it back here.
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
    return record != nullptr && (record->Style & WindowStyle::Disabled) == 0;
}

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
    // A child shows its new text at its next Paint; for a top-level window the frame is redrawn at
    // once.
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

int GetWindowId(WindowHandle window) {
    const detail::WindowRecord* record = FindWindow(window);
    return record == nullptr ? 0 : record->Id;
}

WindowHandle GetParentWindow(WindowHandle window) {
    const detail::WindowRecord* record = FindWindow(window);
    return record == nullptr ? 0 : record->Parent;
}

// Searches direct children only, oldest first, so the first of two equal identifiers wins.
WindowHandle GetChildById(WindowHandle parent, int id) {
    const detail::WindowRecord* record = FindWindow(parent);
    if (record == nullptr) {
        return 0;
    }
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

// Together with FirstChild this walks the children until 0. Fetch the next one before destroying
// the current one, whose handle then leads nowhere.
WindowHandle NextSibling(WindowHandle window) {
    const detail::WindowRecord* record = FindWindow(window);
    if (record == nullptr || record->Parent == 0) {
        return 0;
    }
    const auto& siblings = FindWindow(record->Parent)->Children;
    auto it = std::find(siblings.begin(), siblings.end(), window);
    return it + 1 == siblings.end() ? 0 : *(it + 1);
}

// The value is dropped with the record and nothing it may point to is freed. It can still be read
// while the window handles Destroy.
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
        // Both areas are repainted after the move: the old one to show what lay beneath, the new
        // one to show the child in its place.
        const Rect before = detail::ScreenOuter(*record);
        record->Bounds = outer;
        const Rect after = detail::ScreenOuter(*record);
        detail::RepaintChildArea(*record, before);
        detail::RepaintChildArea(*record, after);
        return;
    }
    detail::BeginScreenChange();
    record->Bounds = outer;
    detail::EndScreenChange();
}

// With the client's corner at (100, 50), screen (130, 60) becomes (30, 10) and (90, 60) becomes
// (-10, 10); nothing is clipped.
Point ScreenToClient(WindowHandle window, Point screen) {
    const Rect client = WindowClientRect(window);
    return {screen.X - client.Left, screen.Y - client.Top};
}

Point ClientToScreen(WindowHandle window, Point client) {
    const Rect area = WindowClientRect(window);
    return {client.X + area.Left, client.Y + area.Top};
}

// Takes the frontmost shown top-level window under the point, then goes down a level at a time to
// the deepest child there. Disabled windows are found too.
WindowHandle WindowAtScreenPoint(Point screen) {
    const auto& order = Manager().Order;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const detail::WindowRecord* record = FindWindow(*it);
        if (!detail::IsShown(*it) || !record->Bounds.Contains(screen)) {
            continue;
        }
        // Children created later lie on top, so a radio button inside its group box is hit.
        WindowHandle found = *it;
        bool descended = true;
        while (descended) {
            descended = false;
            const detail::WindowRecord* parent = FindWindow(found);
            // Over the frame no child is looked for, and the window itself is the answer.
            if (!detail::ClientOf(*parent).Contains(screen)) {
                break;
            }
            for (auto child = parent->Children.rbegin(); child != parent->Children.rend(); ++child) {
                const detail::WindowRecord* c = FindWindow(*child);
                // The window's own bit is enough, as its ancestors have passed already. A hidden
                // child is skipped with everything inside it.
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

// Drawing waits until the Paint is taken from the queue, which holds at most one per window
// however often this is called.
void InvalidateWindow(WindowHandle window) {
    detail::MarkTreeForPaint(window);
}

} // namespace platform
