// What a window does with what its procedure passes on: the caption drag, the system menu
// box, the minimise box, the menu bar and the menu keys.
#include "platform/core/backend.h"
#include "platform/gfx/detail/screen.h"
#include "platform/gui/detail/menu_tracking.h"
#include "platform/gui/detail/message_queue.h"
#include "platform/gui/detail/window_manager.h"
#include "platform/gui/message.h"
#include "platform/gui/window.h"

#include <memory>

namespace platform {
namespace detail {
namespace {

// Turns the presses and keys that a window's procedure passes on into moves, menus, minimising and
// close requests. DefaultWindowProcedure sends presses on the frame to NonClientPress, which acts
// by the part hit, and keys to MenuKey. Moving a window and holding the minimise box outlast a
// single message, so they are handed to a tracker that handles raw input events until it ends
// tracking or is cancelled. A moving outline lives in the shared screen pixels themselves, so each
// drawing of it must be undone by exactly one more at the same place.
constexpr int OutlineWidth = 3;
constexpr int KeyboardMoveStep = 8;

// Inverts every other pixel of a frame: the dotted outline of a window being moved. Drawing it
// twice takes it away again.
void InvertOutline(Rect outer) {
    const Rect screen{0, 0, ScreenWidth, ScreenHeight};
    const Region ring = Subtract({outer}, Rect{outer.Left + OutlineWidth, outer.Top + OutlineWidth,
                                               outer.Right - OutlineWidth, outer.Bottom - OutlineWidth});
    auto pixels = ScreenPixels();
    // An outline can be dragged partly off the screen; without the clip the index below would run
    // outside the pixel array.
    for (const Rect& r : Clip(ring, screen)) {
        for (int y = r.Top; y < r.Bottom; ++y) {
            for (int x = r.Left; x < r.Right; ++x) {
                if (((x + y) & 1) == 0) {
                    // XOR flips the three colour bytes and leaves the top one alone: 0x00000080
                    // becomes 0x00FFFF7F, and a second pass brings 0x00000080 back.
                    pixels[static_cast<std::size_t>(y) * ScreenWidth + x] ^= 0x00FFFFFF;
                }
            }
        }
    }
    MarkScreenChanged(outer);
}

// How far an arrow key moves a window; nothing for any other key.
Point KeyboardStep(Key key) {
    switch (key) {
    case Key::Left:
        return {-KeyboardMoveStep, 0};
    case Key::Right:
        return {KeyboardMoveStep, 0};
    case Key::Up:
        return {0, -KeyboardMoveStep};
    case Key::Down:
        return {0, KeyboardMoveStep};
    default:
        return {};
    }
}

// A window being moved: by the pointer until a button goes down or the left one is let go, and
// by the arrow keys until Enter, which keeps the move, or Escape.
class MoveTracker : public InputTracker {
public:
    // Decides when a move goes on or ends; the derived class decides what is moved. Finish ends
    // the tracking, so nothing here touches the tracker after calling it.
    void Handle(const InputEvent& event) final {
        switch (event.Kind) {
        case InputEvent::Type::PointerMove:
            Follow(event.Position);
            break;
        case InputEvent::Type::ButtonUp:
            if (event.ChangedButton == Button::Left) {
                // The release may be at a place no move event reported, so the window follows
                // there before the move is kept.
                Follow(event.Position);
                Finish(true);
            }
            break;
        case InputEvent::Type::ButtonDown:
            Finish(true);
            break;
        case InputEvent::Type::KeyDown:
            if (event.KeyCode == Key::Enter || event.KeyCode == Key::Escape) {
                Finish(event.KeyCode == Key::Enter);
            } else if (const Point step = KeyboardStep(event.KeyCode); step.X != 0 || step.Y != 0) {
                Step(step);
            }
            break;
        default:
            break;
        }
    }

private:
    virtual void Follow(Point pointer) = 0;
    virtual void Step(Point step) = 0;
    virtual void Finish(bool keep) = 0;
};

class DragTracker final : public MoveTracker {
public:
    // The outline appears at once, around the window's present place, before the pointer has
    // moved.
    DragTracker(WindowHandle window, Point pointer)
        : Window(window), Last(pointer), Outline(WindowOuterRect(window)) {
        InvertOutline(Outline);
    }

    void Cancel() override {
        // Drawn guards against a second call, which would invert the pixels again and put the
        // outline back.
        if (Drawn) {
            InvertOutline(Outline);
            Drawn = false;
        }
    }

private:
    void Follow(Point pointer) override {
        // Moves by the pointer's travel since the last event, not to its position: from (100,50)
        // to (104,47) shifts the outline by (4,-3). Arrow key steps leave Last alone, so their
        // shift is kept when the pointer moves again.
        MoveBy(pointer.X - Last.X, pointer.Y - Last.Y);
        Last = pointer;
    }

    void Step(Point step) override { MoveBy(step.X, step.Y); }

    void MoveBy(int dx, int dy) {
        if (dx == 0 && dy == 0) {
            return;
        }
        // The old outline must be taken away before Outline changes, as it can be erased only at
        // the place where it was drawn.
        InvertOutline(Outline);
        Outline = Offset(Outline, dx, dy);
        InvertOutline(Outline);
    }

    void Finish(bool move) override {
        // Copied out first, because tracking owns this object and ending it may destroy the
        // members. The window itself may also be gone by then, hence the check before moving it.
        const WindowHandle window = Window;
        const Rect target = Outline;
        EndTracking();
        if (move && WindowExists(window)) {
            MoveWindow(window, target);
        }
    }

    WindowHandle Window;
    Point Last;
    Rect Outline;
    bool Drawn = true;
};

// The main window is the program's whole screen on the desktop: moving it moves the real
// window, which follows the pointer and the arrow keys, and the picture inside stays as it is.
class RealWindowMover final : public MoveTracker {
public:
    explicit RealWindowMover(Backend& backend) : Mover(backend) { Mover.StartWindowMove(); }

    // Ended from outside (the focus went): the window stays where it got to.
    void Cancel() override { End(true); }

private:
    // The position is not used: the backend follows the pointer by itself.
    void Follow(Point) override { Mover.FollowPointer(); }

    void Step(Point step) override { Mover.StepWindow(step); }

    void End(bool keep) {
        if (Moving) {
            // Cleared before the call, so that each StartWindowMove is matched by one
            // EndWindowMove, however often End is reached.
            Moving = false;
            Mover.EndWindowMove(keep);
        }
    }

    void Finish(bool keep) override {
        // This comes before EndTracking so that, should ending the tracking call Cancel, its
        // End(true) finds the move already over and cannot turn Escape into a kept move.
        End(keep);
        EndTracking();
    }

    Backend& Mover;
    bool Moving = true;
};

// The minimise box stays pressed while the pointer is on it; releasing there minimises.
class MinimizeBoxTracker final : public InputTracker {
public:
    explicit MinimizeBoxTracker(WindowHandle window) : Window(window) { PaintCaptionBoxes(Window, true); }

    void Handle(const InputEvent& event) override {
        // The box is laid out afresh for each event, so it stays right if the window's frame
        // changes meanwhile.
        const bool over = Box().Contains(event.Position);
        // Repaints just when the pointer crosses the edge of the box, not on each move.
        if (event.Kind == InputEvent::Type::PointerMove && over != Pressed) {
            Pressed = over;
            PaintCaptionBoxes(Window, Pressed);
        }
        if (event.Kind == InputEvent::Type::ButtonUp && event.ChangedButton == Button::Left) {
            const WindowHandle window = Window;
            EndTracking();
            // Letting go away from the box calls the minimising off.
            if (over) {
                MinimizeWindow(window);
            }
        }
    }

    void Cancel() override {
        if (WindowExists(Window)) {
            PaintCaptionBoxes(Window, false);
        }
    }

private:
    Rect Box() const {
        const WindowRecord* record = FindWindow(Window);
        return record == nullptr ? Rect{} : LayoutFrame(*record).MinimizeBox;
    }

    WindowHandle Window;
    bool Pressed = true;
};

// The request goes through the message queue, so the window is not closed from within the handling
// of the press or key.
void PostCloseRequest(WindowHandle window) {
    Message message;
    message.Window = window;
    message.Kind = MessageKind::CloseRequest;
    PostMessage(message);
}

void NonClientPress(const Message& message) {
    const WindowHandle window = message.Window;
    const WindowRecord* record = FindWindow(window);
    // Acts for the left button on a top-level window that takes input; child windows are left out.
    if (record == nullptr || record->Parent != 0 || message.ChangedButton != Button::Left ||
        !TakesInput(window)) {
        return;
    }
    // The message gives its position relative to the client area even for a press on the frame,
    // while HitFrame needs screen pixels.
    const Point screen = ClientToScreen(window, message.Position);
    // The button may have been let go before this message was handled. A tracker started then
    // would wait for a release that has already passed.
    const bool held = (HeldButtons() & Button::Left) != 0;
    switch (HitFrame(*record, screen)) {
    case FramePart::Caption:
        if (held && message.Kind == MessageKind::ButtonDown) {
            StartCaptionDrag(window, screen);
        }
        break;
    case FramePart::SystemBox:
        if (message.Kind == MessageKind::DoubleClick) {
            // The first click of the pair has opened the system menu, so it is closed before the
            // close request is posted.
            CancelMenuTracking();
            PostCloseRequest(window);
        } else {
            OpenSystemMenu(window, false);
        }
        break;
    case FramePart::MinimizeBox:
        if (held) {
            StartTracking(std::make_unique<MinimizeBoxTracker>(window));
        }
        break;
    case FramePart::MenuBar:
        if (held) {
            TrackMenuBarPress(window, screen);
        }
        break;
    default:
        break;
    }
}

// Works on the top-level window, so the menu keys also work when the message belongs to a child
// window.
void MenuKey(const Message& message) {
    const WindowHandle top = TopLevelOf(message.Window);
    const WindowRecord* record = FindWindow(top);
    if (record == nullptr || !TakesInput(top)) {
        return;
    }
    const bool alt = (message.Modifiers & Modifier::Alt) != 0;
    if (message.Kind == MessageKind::KeyUp) {
        // Alt alone is known only at its release, since another key could still follow the press.
        if (message.KeyCode == Key::Alt && AltPressedAlone()) {
            EnterMenuBar(top);
        }
        return;
    }
    if (message.KeyCode == Key::F10 && !alt) {
        EnterMenuBar(top);
        return;
    }
    if (!alt) {
        return;
    }
    const bool systemMenu = (record->Style & WindowStyle::SystemMenu) != 0;
    if (message.KeyCode == Key::F4) {
        // Alt+F4 closes only a window whose style has a system menu; otherwise the key is used up
        // with no effect.
        if (systemMenu) {
            PostCloseRequest(top);
        }
        return;
    }
    if (message.KeyCode == Key::Space) {
        OpenSystemMenu(top, true);
        return;
    }
    // Letter and digit keys are numbered as Key::Letter plus their character, so the difference
    // gives the character back. Alt+F yields 'F', passed on as 'f'; digits lie below 'A' and pass
    // unchanged.
    const int code = static_cast<int>(message.KeyCode) - static_cast<int>(Key::Letter);
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) {
        OpenMenuByMnemonic(top, static_cast<char>(code >= 'A' ? code - 'A' + 'a' : code));
    }
}

} // namespace

bool MovesRealWindow(WindowHandle window) {
    Backend* backend = InstalledBackend();
    return window == MainWindow() && backend != nullptr && backend->CanMoveWindow();
}

// A main window that the backend cannot move gets no tracker at all, so dragging its caption does
// nothing. Hidden windows are not moved either.
void StartCaptionDrag(WindowHandle window, Point pointer) {
    if (!IsShown(window)) {
        return;
    }
    if (window != MainWindow()) {
        StartTracking(std::make_unique<DragTracker>(window, pointer));
    } else if (MovesRealWindow(window)) {
        // The dereference relies on MovesRealWindow having just found a backend installed.
        StartTracking(std::make_unique<RealWindowMover>(*InstalledBackend()));
    }
}

} // namespace detail

void DefaultWindowProcedure(const Message& message) {
    switch (message.Kind) {
    case MessageKind::ButtonDown:
    case MessageKind::DoubleClick:
        // Presses inside the client area are left without a default action.
        if (message.NonClient) {
            detail::NonClientPress(message);
        }
        break;
    case MessageKind::KeyDown:
    case MessageKind::KeyUp:
        detail::MenuKey(message);
        break;
    default:
        break;
    }
}

} // namespace platform
