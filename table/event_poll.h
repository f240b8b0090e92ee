// The event record, one poll of the event source and the live buttons.
#pragma once

#include "platform/gui/message.h"

#include <cstdint>

namespace table {

enum class EventKind : std::uint8_t {
    NoEvent,
    KeyEvent,
    PointerEvent,
    CloseRequest,
    ResizeEvent,
    ScrollEvent,
    MenuCommand,
    RedrawRequest,
    ControlNotify,
};

// Button bits of LastButtons: the platform's held buttons, and a double click adds the second set.
namespace ButtonBit {
inline constexpr std::uint32_t Left = platform::Button::Left;
inline constexpr std::uint32_t Right = platform::Button::Right;
inline constexpr std::uint32_t Middle = platform::Button::Middle;
inline constexpr std::uint32_t LeftDouble = 8;
inline constexpr std::uint32_t RightDouble = 16;
inline constexpr std::uint32_t MiddleDouble = 32;
} // namespace ButtonBit

struct EventRecord {
    EventKind Kind = EventKind::NoEvent;
    std::uint16_t ItemNumber = 0;   // menu item, 1 for a dialog's default command, or a control id
    std::uint16_t DialogNumber = 0; // the dialog of a ControlNotify or of a command raised in it
    std::uint16_t ControlId = 0;
    std::uint16_t WindowNumber = 0; // 1 for the table window, 0 for any other
    std::uint32_t LastButtons = 0;  // buttons of the most recent pointer message, 0 after no event
};

// What the last PollEvent took.
extern EventRecord Event;

// What PollEvent keeps between polls for the main loop.
struct PollMemory {
    // The button bits of the most recent pointer message that reached a program window.
    std::uint32_t LastPointerButtons = 0;
    // A right press seen in the queue while the table had the focus: the roll must not depend on
    // the button still being down when the loop next looks, or a quick click would be lost.
    bool RightPressSeen = false;
    // The right press a roll already answered, seen held on the live buttons while its message
    // still waited in the queue: taken later, that message starts no second roll.
    bool RightPressRolled = false;
    // A close request of the table window taken while a wait or a flow was under way.
    bool CloseRequested = false;
    // When the table asks for a timed wake, on the platform's millisecond clock (0: none). While
    // nothing is pending PollEvent waits for input only until then, so a timed wait happens only
    // while one is asked for.
    std::uint64_t WakeAt = 0;
    // A key pressed on the table window itself, with no menu open, for the main loop's keyboard
    // play; Key::None once taken.
    platform::Key TableKey = platform::Key::None;
    std::uint8_t TableKeyModifiers = 0;
    // The key last pressed and not yet let go, wherever its messages went: a key held down
    // repeats its press, and the table's keys act once a press.
    platform::Key HeldKey = platform::Key::None;
};
extern PollMemory Poll;

// What PollEvent calls, installed by the program that polls (the game's main loop, a test); each
// empty one is none.
struct EventHandlers {
    // Sees every message PollEvent takes before it is offered to the dialogs or delivered.
    void (*WatchMessage)(const platform::Message& message) = nullptr;
    // Called for a MenuCommand, and for every other kind but NoEvent.
    void (*MenuCommand)() = nullptr;
    void (*Default)() = nullptr;
};
void InstallEventHandlers(const EventHandlers& handlers);

// Takes at most one pending message, fills Event and calls the handler of its kind. With none
// pending it waits until input comes or Poll.WakeAt is reached.
void PollEvent();
// The pointer buttons held now, wherever the pointer is: 1 left, 2 right, 4 middle.
std::uint32_t LiveButtons();
// Calls PollEvent until no button is held and no menu is open.
void WaitForButtonsUp();

} // namespace table
