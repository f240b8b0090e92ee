// Raw input into messages: which window a press or key is for, activation on a click,
// double clicks, the capture, and the trackers that take input while a menu or drag runs.
#include "platform/core/backend.h"
#include "platform/gui/detail/message_queue.h"
#include "platform/gui/detail/window_manager.h"
#include "platform/gui/message.h"
#include "platform/gui/window.h"

#include <cstdlib>

namespace platform::detail {
namespace {

// Two presses make a double click only this close together.
constexpr int DoubleClickDistance = 2;

// The press that the next one is compared with. With Window 0 it stands for no press at all,
// because RoutePointer drops presses that have no target and so a real one never matches it.
struct LastPress {
    std::uint32_t Button = 0;
    WindowHandle Window = 0;
    Point Position;
    std::uint64_t Time = 0;
};

// What has to survive from one event to the next. KeepState updates pointer, buttons and modifiers
// before the event is routed, so they stay right even while a tracker takes the input.
struct InputRouter {
    Point Pointer;
    std::uint32_t Buttons = 0;
    std::uint8_t Modifiers = 0;
    bool AltAlone = false;
    // The typed text that follows a key an open menu took is not the program's either.
    bool SwallowText = false;
    LastPress Press;
    std::unique_ptr<InputTracker> Tracker;
    // Trackers that have ended but may still be running their Handle further up the call stack.
    // RouteInput empties the list after Handle has returned.
    std::vector<std::unique_ptr<InputTracker>> Retired;
};

InputRouter& Router() {
    static InputRouter router;
    return router;
}

// Without a backend the time stands at 0, so two presses always count as close in time and only
// button, window and distance decide.
std::uint64_t Now() {
    Backend* backend = InstalledBackend();
    return backend == nullptr ? 0 : backend->Milliseconds();
}

void Post(WindowHandle window, MessageKind kind) {
    Message message;
    message.Window = window;
    message.Kind = kind;
    PostMessage(message);
}

// All limits are inclusive. After a press at (100, 50) and time 1000, one at (102, 48) and time
// 1500 is a double click; one at time 1501, or at X 103, is not.
bool IsDoubleClick(const InputEvent& event, WindowHandle target, std::uint64_t now) {
    const LastPress& last = Router().Press;
    return last.Button == event.ChangedButton && last.Window == target &&
           now - last.Time <= DoubleClickMilliseconds &&
           std::abs(last.Position.X - event.Position.X) <= DoubleClickDistance &&
           std::abs(last.Position.Y - event.Position.Y) <= DoubleClickDistance;
}

// A window with the capture gets the pointer wherever it is, even when the window is disabled.
// Without a capture the window under the pointer gets it, and the event is dropped when that
// window takes no input.
void RoutePointer(const InputEvent& event) {
    InputRouter& r = Router();
    const WindowHandle capture = CaptureWindow();
    WindowHandle target = capture != 0 ? capture : WindowAtScreenPoint(event.Position);
    if (target == 0 || (capture == 0 && !TakesInput(target))) {
        return;
    }
    Message message;
    message.Window = target;
    // Client coordinates may be negative or beyond the client area, over the frame or under a
    // capture.
    message.Position = ScreenToClient(target, event.Position);
    message.ChangedButton = event.ChangedButton;
    // KeepState has already run: the mask includes the button that has just gone down and no
    // longer has the one just released.
    message.Buttons = r.Buttons;
    message.Modifiers = r.Modifiers;
    // Under a capture the message counts as a client message even when the pointer is over a
    // frame.
    message.NonClient = capture == 0 && HitFrame(*FindWindow(target), event.Position) != FramePart::Client;
    switch (event.Kind) {
    case InputEvent::Type::PointerMove:
        message.Kind = MessageKind::PointerMove;
        break;
    case InputEvent::Type::ButtonDown: {
        const WindowHandle top = TopLevelOf(target);
        // Activation comes before the press is posted, so whatever messages it posts are posted
        // ahead of the press.
        if (ActiveWindow() != top && TakesInput(top)) {
            BringToFront(top);
        }
        const std::uint64_t now = Now();
        if (IsDoubleClick(event, target, now)) {
            message.Kind = MessageKind::DoubleClick;
            // Forgetting the press keeps a third quick one from pairing with the second: four
            // quick presses give ButtonDown, DoubleClick, ButtonDown, DoubleClick.
            r.Press = LastPress{};
        } else {
            message.Kind = MessageKind::ButtonDown;
            r.Press = LastPress{event.ChangedButton, target, event.Position, now};
        }
        break;
    }
    case InputEvent::Type::ButtonUp:
        message.Kind = MessageKind::ButtonUp;
        break;
    default:
        message.Kind = MessageKind::Wheel;
        message.WheelDelta = event.WheelDelta;
        break;
    }
    PostMessage(message);
}

// Keys go to the focus, or to the active window when nothing has the focus. A disabled focus
// window drops the key; the active window is not tried in its place.
WindowHandle KeyTarget() {
    WindowHandle target = FocusWindow();
    if (target == 0) {
        target = ActiveWindow();
    }
    return target != 0 && TakesInput(target) ? target : 0;
}

void RouteKey(const InputEvent& event) {
    const WindowHandle target = KeyTarget();
    if (target == 0) {
        return;
    }
    Message message;
    message.Window = target;
    message.Kind = event.Kind == InputEvent::Type::KeyDown ? MessageKind::KeyDown : MessageKind::KeyUp;
    message.KeyCode = event.KeyCode;
    message.Modifiers = event.Modifiers;
    PostMessage(message);
}

// One Character message for each UTF-8 character of typed text.
void RouteText(const InputEvent& event) {
    const WindowHandle target = KeyTarget();
    // A text event is judged by the modifiers the latest key event left, so the letter of an Alt
    // or Control combination does not also arrive as a Character.
    if (target == 0 || (Router().Modifiers & (Modifier::Alt | Modifier::Control)) != 0) {
        return;
    }
    const std::string& text = event.Text;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        // UTF-8 continuation bytes have the top bits 10. For the bytes C3 A9 61 the first round
        // takes two (A9 & C0 is 80) and the second takes one. A stray continuation byte at the
        // start still counts as one, so the loop always moves on.
        while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) {
            ++length;
        }
        Message message;
        message.Window = target;
        message.Kind = MessageKind::Character;
        message.Text = text.substr(i, length);
        PostMessage(message);
        i += length;
    }
}

// Every shown window paints again: the real window lost its picture while it was away.
void RepaintEverything() {
    for (WindowHandle w : TopWindowOrder()) {
        if (IsShown(w)) {
            RepaintWholeWindow(w);
        }
    }
}

void KeepState(const InputEvent& event) {
    InputRouter& r = Router();
    switch (event.Kind) {
    case InputEvent::Type::PointerMove:
    case InputEvent::Type::Wheel:
        r.Pointer = event.Position;
        break;
    case InputEvent::Type::ButtonDown:
        r.Pointer = event.Position;
        r.Buttons |= event.ChangedButton;
        r.AltAlone = false;
        break;
    case InputEvent::Type::ButtonUp:
        r.Pointer = event.Position;
        r.Buttons &= ~event.ChangedButton;
        break;
    case InputEvent::Type::KeyDown:
        r.Modifiers = event.Modifiers;
        // A key release leaves the flag alone, so it still holds when Alt comes up. The Alt press
        // that closes a menu does not set it: the tracker is still running here, as its Handle
        // comes later.
        r.AltAlone = event.KeyCode == Key::Alt && !IsTracking();
        // Decided at the key press, because that key may end the menu before its text arrives. The
        // next key press sets it afresh, so a key without text leaves nothing behind.
        r.SwallowText = IsTracking();
        break;
    case InputEvent::Type::KeyUp:
        r.Modifiers = event.Modifiers;
        break;
    default:
        break;
    }
}

} // namespace

// Works in three stages: the state is kept, then events about the real window are dealt with
// whether a tracker runs or not, and what remains goes to the tracker or, without one, to the
// windows.
void RouteInput(const InputEvent& event) {
    InputRouter& r = Router();
    KeepState(event);
    const WindowHandle main = MainWindow();
    switch (event.Kind) {
    case InputEvent::Type::QuitRequest:
        // As with its system menu: a disabled main window (a dialog is up) cannot be closed.
        if (main != 0 && TakesInput(main)) {
            EndTracking();
            Post(main, MessageKind::CloseRequest);
        }
        return;
    case InputEvent::Type::FocusLost:
        EndTracking();
        if (FocusWindow() != 0) {
            Post(FocusWindow(), MessageKind::FocusLost);
        }
        SetApplicationActive(false);
        return;
    case InputEvent::Type::FocusGained:
        SetApplicationActive(true);
        if (FocusWindow() != 0) {
            Post(FocusWindow(), MessageKind::FocusGained);
        }
        return;
    case InputEvent::Type::Minimized:
        EndTracking();
        if (main != 0) {
            SetMinimizedState(main, true, false);
        }
        return;
    case InputEvent::Type::Restored:
        if (main != 0) {
            SetMinimizedState(main, false, false);
        }
        RepaintEverything();
        return;
    default:
        break;
    }
    // This stands before the tracker check, since the tracker may already be gone when the text of
    // its last key arrives. One text event is dropped for each key press.
    if (event.Kind == InputEvent::Type::Text && r.SwallowText) {
        r.SwallowText = false;
        return;
    }
    if (r.Tracker != nullptr) {
        // Handle may end its own tracker and even start another, as when Move is chosen in the
        // system menu. The ended one waits in Retired, which may be emptied only after this call.
        r.Tracker->Handle(event);
        r.Retired.clear();
        return;
    }
    switch (event.Kind) {
    case InputEvent::Type::KeyDown:
    case InputEvent::Type::KeyUp:
        RouteKey(event);
        break;
    case InputEvent::Type::Text:
        RouteText(event);
        break;
    default:
        RoutePointer(event);
        break;
    }
}

Point PointerOnScreen() {
    return Router().Pointer;
}

std::uint32_t HeldButtons() {
    return Router().Buttons;
}

bool AltPressedAlone() {
    return Router().AltAlone;
}

// The tracker is ended first so that its Cancel can clean up the screen. The assignment also
// destroys the retired trackers, so this must not be called from inside a tracker's Handle.
void ResetInput() {
    EndTracking();
    Router() = InputRouter{};
}

void StartTracking(std::unique_ptr<InputTracker> tracker) {
    EndTracking();
    Router().Tracker = std::move(tracker);
}

void EndTracking() {
    InputRouter& r = Router();
    if (r.Tracker == nullptr) {
        return;
    }
    // The tracker is taken out before Cancel runs: IsTracking is then false, a nested EndTracking
    // returns at once, and a bar repainted by Cancel finds no highlighted title.
    std::unique_ptr<InputTracker> ending = std::move(r.Tracker);
    ending->Cancel();
    // It may be running its own Handle: it is deleted once that has returned.
    r.Retired.push_back(std::move(ending));
}

InputTracker* CurrentTracker() {
    return Router().Tracker.get();
}

bool IsTracking() {
    return CurrentTracker() != nullptr;
}

} // namespace platform::detail
