// PollEvent turns one platform message into the event record; RunEventLoop routes the buttons.
#include "shell/event_loop.h"

#include "layout/table_click.h"
#include "platform/dialog.h"
#include "platform/message.h"
#include "render/table_repaint.h"
#include "rules/dice.h"
#include "shell/command_dispatch.h"
#include "shell/table_window.h"

namespace shell {

EventRecord Event;
EventHandler MenuCommandHandler = nullptr;
EventHandler DefaultHandler = nullptr;

namespace {

// The button bits of the most recent pointer message that reached a program window.
std::uint32_t LastPointerButtons = 0;
// A right press seen in the queue while the table had the focus: the roll must not depend on
// the button still being down when the loop next looks, or a quick click would be lost.
bool RightPressSeen = false;
// A close request of the table window taken while a wait or a flow was under way.
bool CloseRequested = false;

bool IsProgramWindow(platform::WindowHandle window) {
    return window != 0 && (window == TableWindow || platform::DialogNumberOf(window) >= 0);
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
    LastPointerButtons = message.Buttons;
    if (message.Kind == platform::MessageKind::DoubleClick)
        LastPointerButtons |= DoubleClickBit(message.ChangedButton);
    if (message.Kind == platform::MessageKind::ButtonDown && message.Buttons == platform::Button::Right &&
        platform::FocusWindow() == TableWindow)
        RightPressSeen = true;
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

void Record(const platform::Message& message) {
    using platform::MessageKind;
    switch (message.Kind) {
    case MessageKind::Paint:
        if (message.Window == TableWindow)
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

void PollEvent() {
    Event = EventRecord{};
    platform::Message message;
    if (!platform::TakeMessage(message)) {
        // Nothing pending: sleep until input comes, so that the polling loops of the table and of
        // the dialogs burn no processor time while the player thinks; nothing on the table moves
        // by itself. A right press that comes and goes within the wait is kept by RecordPointer.
        if (!platform::WaitForMessage(platform::UntilInput) || !platform::TakeMessage(message))
            return;
    }
    if (!platform::OfferToDialogs(message)) {
        platform::TranslateMessage(message);
        Record(message);
        platform::DispatchMessage(message);
    }
    Event.LastButtons = LastPointerButtons;
    Event.WindowNumber = message.Window == TableWindow ? TableWindowNumber : 0;
    if (Event.Kind == EventKind::CloseRequest && Event.WindowNumber == TableWindowNumber)
        CloseRequested = true;

    if (Event.Kind == EventKind::MenuCommand) {
        if (MenuCommandHandler != nullptr)
            MenuCommandHandler();
    } else if (Event.Kind != EventKind::NoEvent) {
        if (DefaultHandler != nullptr)
            DefaultHandler();
    }
}

std::uint32_t LiveButtons() {
    return platform::LiveButtons();
}

void WaitForButtonsUp() {
    while (LiveButtons() != 0)
        PollEvent();
}

void RunEventLoop() {
    platform::SetPointerShape(platform::PointerShape::Arrow);
    MenuCommandHandler = DispatchCommand;
    DefaultHandler = render::DefaultEventHandler;
    CloseRequested = false;
    for (;;) {
        PollEvent();
        if (Event.LastButtons == ButtonBit::Left && Event.Kind != EventKind::MenuCommand) {
            WaitForButtonsUp();
            // The release has been seen: a later event must not carry the old press again.
            LastPointerButtons = 0;
            layout::OnTableClick();
        }
        const bool rightPress = LiveButtons() == ButtonBit::Right || RightPressSeen;
        if (rightPress && platform::FocusWindow() == TableWindow) {
            RightPressSeen = false;
            WaitForButtonsUp();
            rules::RollDice();
        }
        RightPressSeen = false;
        if (CloseRequested)
            return;
    }
}

} // namespace shell
