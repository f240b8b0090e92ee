// Activation, keyboard focus and the pointer capture.
#include "platform/gui/detail/menu_tracking.h"
#include "platform/gui/detail/window_manager.h"
#include "platform/gui/message.h"
#include "platform/gui/window.h"

#include <algorithm>

namespace platform {
namespace detail {
namespace {

// Moves activation, keyboard focus and pointer capture between windows by changing handles kept in
// the shared window manager record. BringToFront and SetFocus resolve a handle to its top-level
// window, raise that window in the stacking order, then activate it, and activation picks the
// control that receives the focus. The stored active and focus handles stay in place while another
// application is active; the public getters merely report 0 during that time. Each handle is
// updated before the repaint or message that depends on it.
void PostFocusMessage(WindowHandle window, MessageKind kind) {
    if (window == 0 || !WindowExists(window)) {
        return;
    }
    Message message;
    message.Window = window;
    message.Kind = kind;
    PostMessage(message);
}

} // namespace

// Walks up the parent links, so a window counts as inside itself, and handle 0 is inside nothing.
bool IsInside(WindowHandle window, WindowHandle ancestor) {
    for (WindowHandle w = window; w != 0; w = GetParentWindow(w)) {
        if (w == ancestor) {
            return true;
        }
    }
    return false;
}

// Setting the focus to its present holder posts nothing. Otherwise the loss is posted before the
// gain, and a side that is 0 or already destroyed gets no message.
void ChangeFocus(WindowHandle window) {
    WindowManager& m = Manager();
    if (m.Focus == window) {
        return;
    }
    const WindowHandle old = m.Focus;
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
    // Only a control below the old window is remembered. Focus on the window itself needs no
    // entry, since the window is the fallback when it is activated again.
    if (old != 0 && m.Focus != old && IsInside(m.Focus, old)) {
        m.LastFocus[old] = m.Focus;
    }
    // PaintFrame asks IsFrameActive for the caption colours, so Active must change before either
    // frame is painted.
    m.Active = window;
    if (old != 0) {
        PaintFrame(old);
    }
    if (window == 0) {
        ChangeFocus(0);
        return;
    }
    PaintFrame(window);
    if (!IsInside(m.Focus, window)) {
        // As the old dialogs did: coming back to a window puts the caret where the player left it.
        const auto last = m.LastFocus.find(window);
        // The remembered control may have been destroyed since, so it must still exist and still
        // belong to this window; otherwise the window itself takes the focus.
        const WindowHandle control =
            last != m.LastFocus.end() && WindowExists(last->second) && IsInside(last->second, window)
                ? last->second
                : window;
        ChangeFocus(control);
    }
    m.LastFocus.erase(window);
}

// Order runs from bottom to top, so the last entry is the topmost window. A window already there,
// or a handle not in the list, causes no screen change.
void RaiseToTop(WindowHandle window) {
    auto& order = Manager().Order;
    auto it = std::find(order.begin(), order.end(), window);
    if (it != order.end() && it + 1 != order.end()) {
        BeginScreenChange();
        order.erase(it);
        order.push_back(window);
        EndScreenChange();
    }
}

bool IsFrameActive(WindowHandle window) {
    return Manager().ApplicationActive && Manager().Active == window;
}

// Searches from the topmost window down and activates the first one that is shown and takes input,
// without raising it. With no candidate, activation and focus are both cleared.
void ActivateNextWindow() {
    const auto& order = Manager().Order;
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
    // Active is kept when the application goes to the background, so its frame can be repainted in
    // inactive colours now and in active colours on return.
    m.ApplicationActive = active;
    if (!active) {
        CancelMenuTracking();
    } else if (m.Active == 0) {
        ActivateNextWindow();
    }
    if (m.Active != 0) {
        PaintFrame(m.Active);
    }
}

} // namespace detail

using detail::Manager;

void BringToFront(WindowHandle topWindow) {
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

// Handle 0 clears the focus but leaves the active window alone. A control in an inactive window
// first brings that window to the front, which may focus its remembered control for a moment
// before the requested one takes over.
void SetFocus(WindowHandle window) {
    if (window != 0 && !WindowExists(window)) {
        return;
    }
    if (window != 0) {
        const WindowHandle top = detail::TopLevelOf(window);
        if (Manager().Active != top) {
            BringToFront(top);
        }
    }
    detail::ChangeFocus(window);
}

WindowHandle FocusWindow() {
    return Manager().ApplicationActive ? Manager().Focus : 0;
}

// A handle that does not exist leaves the current capture as it was.
void SetCapture(WindowHandle window) {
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
