// The message queue: what the windows of the program are told, one message at a time.
#pragma once

#include "platform/core/geometry.h"
#include "platform/core/input_codes.h"
#include "platform/gfx/graphics.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace platform {

enum class MessageKind : std::uint8_t {
    None,
    Paint,        // the window must be drawn again
    CloseRequest, // the user asked to close a top-level window; nothing is destroyed
    Command,      // a menu item was chosen or a control reported; see CommandId, Source
    PointerMove,
    ButtonDown,
    ButtonUp,
    DoubleClick, // the second press of a double click, instead of ButtonDown
    Wheel,
    KeyDown,
    KeyUp,
    Character, // typed text, or made from KeyDown by TranslateMessage
    Resize,    // minimised, restored or resized
    Scroll,
    FocusGained,
    FocusLost,
    Destroy, // sent to a window's procedure just before it goes
};

struct Message {
    WindowHandle Window = 0;
    MessageKind Kind = MessageKind::None;

    // Pointer messages: position in the window's client pixels (negative or beyond the client
    // size over the frame), the button that changed, and the buttons held after the change.
    Point Position;
    std::uint32_t ChangedButton = 0;
    std::uint32_t Buttons = 0;
    bool NonClient = false; // over the frame, caption or menu bar
    int WheelDelta = 0;     // Wheel: positive away from the user

    // Keys.
    Key KeyCode = Key::None;
    std::uint8_t Modifiers = 0;
    std::string Text; // Character: one character, UTF-8

    // Command: the item or control identifier, and the control that sent it (0 from a menu).
    int CommandId = 0;
    WindowHandle Source = 0;
    int NotifyCode = 0;
};

// Takes one pending message without waiting. False when there was none.
bool TakeMessage(Message& message);
// Waits until a message is pending or maxWait has passed, whichever comes first; a polling
// loop calls it when TakeMessage found nothing, so the idle program burns no processor time.
// True when a message is pending.
bool WaitForMessage(std::chrono::milliseconds maxWait);
// The wait of a loop that has nothing to do until input comes: it has no deadline.
inline constexpr std::chrono::milliseconds UntilInput = std::chrono::milliseconds::max();
// Lets the backend bring input in (what changed on the screen is shown first), waiting for it up
// to maxWait, and takes no message: for a loop that watches the live buttons and must leave the
// queue as it stands.
void PumpInput(std::chrono::milliseconds maxWait);
void PostMessage(const Message& message);
// Posts the command, as a menu item or a dialog's default or cancel key raises it, to the window.
void PostCommand(WindowHandle window, int commandId);
// True while a Paint for the window waits in the queue.
bool IsPaintPending(WindowHandle window);
// True while a press of the button waits in the queue, as input or as its message: the live
// buttons may show a press the program has not taken yet.
bool IsPressPending(std::uint32_t button);
// Calls the window's procedure at once.
void SendMessage(const Message& message);
// Queues a Character message for a KeyDown that makes one: Enter, Tab, Backspace and Escape
// (typed text arrives from the backend as Character messages of its own).
void TranslateMessage(const Message& message);
// Calls the procedure of message.Window.
void DispatchMessage(const Message& message);
// What a window does with a message its procedure does not want: caption drag, the system
// menu, the minimise box, the menu bar, painting the frame.
void DefaultWindowProcedure(const Message& message);

// The live pointer buttons wherever the pointer is: Button::Left | Right | Middle. None while
// a menu is open or a window is being moved: those presses are the menu's or the move's.
std::uint32_t LiveButtons();
// The pointer now, in the client pixels of the window.
Point PointerPosition(WindowHandle window);

void SetPointerShape(PointerShape shape);

} // namespace platform
