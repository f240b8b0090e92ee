// PollEvent turns one platform message into the event record.
#include "table/event_poll.h"

#include "platform/controls/dialog.h"
#include "platform/gui/clock.h"
#include "platform/gui/menu.h"
#include "platform/gui/message.h"
#include "table/table_window.h"

#include <chrono>

namespace table {

EventRecord Event;
PollMemory Poll;

namespace {

EventHandlers Handlers;

// How long a poll with nothing pending may wait for input: until the timed wake, or for good.
std::chrono::milliseconds LongestWait() {
    const std::uint64_t wakeAt = Poll.WakeAt;
    if (wakeAt == 0)
        return platform::UntilInput;
    const std::uint64_t now = platform::Milliseconds();
    return std::chrono::milliseconds(wakeAt > now ? static_cast<std::int64_t>(wakeAt - now) : 0);
}

bool IsProgramWindow(platform::WindowHandle window) {
    return window != 0 && (window == Table.TableWindow || platform::DialogNumberOf(window) >= 0);
}

std::uint32_t DoubleClickBit(std::uint32_t button) {
    switch (button) {
    case platform::Button::Left:
        return ButtonBit::LeftDouble;
    case platform::Button::Right:
        return ButtonBit::RightDouble;
    case platform::Button::Middle:
        return ButtonBit::MiddleDouble;
    default:
        return 0;
    }
}

void RecordPointer(const platform::Message& message) {
    if (message.NonClient || !IsProgramWindow(message.Window))
        return;
    Event.Kind = EventKind::PointerEvent;
    Poll.LastPointerButtons = message.Buttons;
    if (message.Kind == platform::MessageKind::DoubleClick)
        Poll.LastPointerButtons |= DoubleClickBit(message.ChangedButton);
    if (message.Kind == platform::MessageKind::ButtonDown && message.Buttons == platform::Button::Right &&
        platform::FocusWindow() == Table.TableWindow) {
        if (Poll.RightPressRolled)
            Poll.RightPressRolled = false;
        else
            Poll.RightPressSeen = true;
    }
}

void RecordCommand(const platform::Message& message) {
    const int dialog = platform::DialogNumberOf(message.Window);
    const auto id = static_cast<std::uint16_t>(message.CommandId);
    Event.ItemNumber = id;
    if (dialog >= 0)
        Event.DialogNumber = static_cast<std::uint16_t>(dialog);
    if (message.Source != 0) {
        Event.Kind = EventKind::ControlNotify;
        Event.ControlId = id;
    } else {
        Event.Kind = EventKind::MenuCommand;
    }
}

// Whether the message is a held key's repeated press; keeps HeldKey.
bool RepeatsHeldKey(const platform::Message& message) {
    if (message.Kind == platform::MessageKind::KeyUp) {
        if (message.KeyCode == Poll.HeldKey)
            Poll.HeldKey = platform::Key::None;
        return false;
    }
    if (message.Kind != platform::MessageKind::KeyDown)
        return false;
    const bool repeated = message.KeyCode == Poll.HeldKey;
    Poll.HeldKey = message.KeyCode;
    return repeated;
}

void Record(const platform::Message& message, bool repeated) {
    using platform::MessageKind;
    switch (message.Kind) {
    case MessageKind::Paint:
        if (message.Window == Table.TableWindow)
            Event.Kind = EventKind::RedrawRequest;
        break;
    case MessageKind::CloseRequest:
        Event.Kind = EventKind::CloseRequest;
        break;
    case MessageKind::Command:
        RecordCommand(message);
        break;
    case MessageKind::PointerMove:
    case MessageKind::ButtonDown:
    case MessageKind::ButtonUp:
    case MessageKind::DoubleClick:
    case MessageKind::Wheel:
        RecordPointer(message);
        break;
    case MessageKind::KeyDown:
        Event.Kind = EventKind::KeyEvent;
        if (message.Window == Table.TableWindow && !platform::IsMenuOpen() && !repeated) {
            Poll.TableKey = message.KeyCode;
            Poll.TableKeyModifiers = message.Modifiers;
        }
        break;
    case MessageKind::Character:
        Event.Kind = EventKind::KeyEvent;
        break;
    case MessageKind::Resize:
        Event.Kind = EventKind::ResizeEvent;
        break;
    case MessageKind::Scroll:
        Event.Kind = EventKind::ScrollEvent;
        break;
    default:
        break;
    }
}

} // namespace

void InstallEventHandlers(const EventHandlers& handlers) {
    Handlers = handlers;
}

void PollEvent() {
    Event = EventRecord{};
    platform::Message message;
    if (!platform::TakeMessage(message)) {
        // Nothing pending: sleep until input comes, so that the polling loops of the table and of
        // the dialogs burn no processor time while the player thinks; nothing on the table moves
        // by itself. A right press that comes and goes within the wait is kept by RecordPointer.
        if (!platform::WaitForMessage(LongestWait()) || !platform::TakeMessage(message)) {
            // A timed wake is spent once it has come, also in a loop that does not look after it
            // (a dialog's), so it cannot turn the wait for input into a spin.
            if (Poll.WakeAt != 0 && platform::Milliseconds() >= Poll.WakeAt)
                Poll.WakeAt = 0;
            return;
        }
    }
    if (Handlers.WatchMessage != nullptr)
        Handlers.WatchMessage(message);
    const bool repeated = RepeatsHeldKey(message);
    if (!platform::OfferToDialogs(message)) {
        platform::TranslateMessage(message);
        Record(message, repeated);
        platform::DispatchMessage(message);
    }
    Event.LastButtons = Poll.LastPointerButtons;
    Event.WindowNumber = message.Window == Table.TableWindow ? TableWindowNumber : 0;
    if (Event.Kind == EventKind::CloseRequest && Event.WindowNumber == TableWindowNumber)
        Poll.CloseRequested = true;

    if (Event.Kind == EventKind::MenuCommand) {
        if (Handlers.MenuCommand != nullptr)
            Handlers.MenuCommand();
    } else if (Event.Kind != EventKind::NoEvent) {
        if (Handlers.Default != nullptr)
            Handlers.Default();
    }
}

std::uint32_t LiveButtons() {
    return platform::LiveButtons();
}

void WaitForButtonsUp() {
    // The old platform ran an open menu in a loop of its own, so the click or roll waiting here
    // began only once the menu had closed; drawn under an open menu it would be lost when the
    // menu puts back the picture it saved.
    while (LiveButtons() != 0 || platform::IsMenuOpen())
        PollEvent();
}

} // namespace table
