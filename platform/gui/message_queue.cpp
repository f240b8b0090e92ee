// The message queue: raw input waits as it arrived and is turned into messages only when the
// program takes them, so each piece goes to the window, menu or dialog that is there by then.
// Posted messages come first, then one Paint per invalidated window; a paint asked for before
// a piece of input was taken comes before the messages of that input.
#include "platform/gui/detail/message_queue.h"

#include "platform/core/backend.h"
#include "platform/gui/detail/window_manager.h"
#include "platform/gui/message.h"
#include "platform/gui/window.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace platform {
namespace detail {
namespace {

struct PostedMessage {
    Message Content;
    std::uint64_t Order = 0;
    bool FromInput = false; // made while a piece of raw input was routed
};

struct PendingPaint {
    WindowHandle Window = 0;
    std::uint64_t Order = 0; // of the first request since the last Paint
};

struct MessageQueue {
    std::deque<InputEvent> Arrived; // raw input not yet routed, oldest first
    std::deque<PostedMessage> Posted;
    std::vector<PendingPaint> NeedPaint; // in the order they were invalidated
    std::uint64_t NextOrder = 0;
    bool Routing = false;
    Point Pointer; // where the latest pointer input put the pointer, routed or not
};

MessageQueue& Queue() {
    static MessageQueue queue;
    return queue;
}

bool HasPending() {
    return !Queue().Posted.empty() || !Queue().NeedPaint.empty();
}

bool HasArrived() {
    return !Queue().Arrived.empty();
}

Message TakePaint() {
    MessageQueue& q = Queue();
    Message message;
    message.Window = q.NeedPaint.front().Window;
    message.Kind = MessageKind::Paint;
    q.NeedPaint.erase(q.NeedPaint.begin());
    // The frame first, as the client is painted after it: the parent may have painted over
    // a child's border since.
    PaintFrame(message.Window);
    return message;
}

bool TakePending(Message& message) {
    MessageQueue& q = Queue();
    if (!q.Posted.empty()) {
        // The player acted on what the screen showed, so what was uncovered before is painted
        // before the input is taken: a roll or a dialog never starts on a half-drawn table.
        const PostedMessage& front = q.Posted.front();
        if (front.FromInput && !q.NeedPaint.empty() && q.NeedPaint.front().Order < front.Order) {
            message = TakePaint();
            return true;
        }
        message = std::move(q.Posted.front().Content);
        q.Posted.pop_front();
        return true;
    }
    if (!q.NeedPaint.empty()) {
        message = TakePaint();
        return true;
    }
    return false;
}

void RouteOneArrived() {
    MessageQueue& q = Queue();
    const InputEvent event = std::move(q.Arrived.front());
    q.Arrived.pop_front();
    const bool outer = q.Routing;
    q.Routing = true;
    RouteInput(event);
    q.Routing = outer;
}

// Routes arrived input until a message comes of it or none is left.
bool TakeNext(Message& message) {
    for (;;) {
        if (TakePending(message)) {
            return true;
        }
        if (!HasArrived()) {
            return false;
        }
        RouteOneArrived();
    }
}

} // namespace

void QueueInput(const InputEvent& event) {
    MessageQueue& q = Queue();
    switch (event.Kind) {
    case InputEvent::Type::PointerMove:
    case InputEvent::Type::ButtonDown:
    case InputEvent::Type::ButtonUp:
    case InputEvent::Type::Wheel:
        q.Pointer = event.Position;
        break;
    default:
        break;
    }
    q.Arrived.push_back(event);
}

void RouteArrivedInput() {
    while (HasArrived()) {
        RouteOneArrived();
    }
}

Point LivePointer() {
    return Queue().Pointer;
}

void MarkForPaint(WindowHandle window) {
    MessageQueue& q = Queue();
    auto& list = q.NeedPaint;
    if (std::find_if(list.begin(), list.end(),
                     [window](const PendingPaint& p) { return p.Window == window; }) == list.end()) {
        list.push_back({window, q.NextOrder++});
    }
}

bool PaintPending() {
    return !Queue().NeedPaint.empty();
}

void ForgetWindowMessages(WindowHandle window) {
    MessageQueue& q = Queue();
    std::erase_if(q.Posted, [window](const PostedMessage& m) { return m.Content.Window == window; });
    std::erase_if(q.NeedPaint, [window](const PendingPaint& p) { return p.Window == window; });
}

void ResetMessageQueue() {
    Queue() = MessageQueue{};
}

} // namespace detail

bool TakeMessage(Message& message) {
    if (detail::TakeNext(message)) {
        return true;
    }
    detail::PumpBackend(std::chrono::milliseconds(0));
    return detail::TakeNext(message);
}

bool WaitForMessage(std::chrono::milliseconds maxWait) {
    if (!detail::HasPending() && !detail::HasArrived()) {
        detail::PumpBackend(maxWait);
    }
    return detail::HasPending() || detail::HasArrived();
}

void PostMessage(const Message& message) {
    detail::MessageQueue& q = detail::Queue();
    auto& posted = q.Posted;
    // Pointer moves are merged, as the old queue did: only the latest position matters.
    if (message.Kind == MessageKind::PointerMove && !posted.empty()) {
        Message& last = posted.back().Content;
        if (last.Kind == MessageKind::PointerMove && last.Window == message.Window &&
            last.Buttons == message.Buttons && last.NonClient == message.NonClient) {
            last = message;
            return;
        }
    }
    posted.push_back({message, q.NextOrder++, q.Routing});
}

void PostCommand(WindowHandle window, int commandId) {
    Message command;
    command.Window = window;
    command.Kind = MessageKind::Command;
    command.CommandId = commandId;
    PostMessage(command);
}

bool IsPaintPending(WindowHandle window) {
    const auto& list = detail::Queue().NeedPaint;
    return std::any_of(list.begin(), list.end(),
                       [window](const detail::PendingPaint& p) { return p.Window == window; });
}

bool IsPressPending(std::uint32_t button) {
    const detail::MessageQueue& q = detail::Queue();
    return std::any_of(q.Arrived.begin(), q.Arrived.end(),
                       [button](const InputEvent& e) {
                           return e.Kind == InputEvent::Type::ButtonDown && e.ChangedButton == button;
                       }) ||
           std::any_of(q.Posted.begin(), q.Posted.end(), [button](const detail::PostedMessage& m) {
               return m.Content.Kind == MessageKind::ButtonDown && m.Content.ChangedButton == button;
           });
}

void SendMessage(const Message& message) {
    DispatchMessage(message);
}

void TranslateMessage(const Message& message) {
    if (message.Kind != MessageKind::KeyDown ||
        (message.Modifiers & (Modifier::Alt | Modifier::Control)) != 0) {
        return;
    }
    const char* text = nullptr;
    switch (message.KeyCode) {
    case Key::Enter:
        text = "\r";
        break;
    case Key::Tab:
        text = "\t";
        break;
    case Key::Backspace:
        text = "\b";
        break;
    case Key::Escape:
        text = "\x1b";
        break;
    default:
        return;
    }
    Message character = message;
    character.Kind = MessageKind::Character;
    character.Text = text;
    PostMessage(character);
}

void DispatchMessage(const Message& message) {
    const detail::WindowRecord* record = detail::FindWindow(message.Window);
    if (record == nullptr) {
        return;
    }
    const WindowProcedure procedure =
        record->Procedure != nullptr ? record->Procedure : &DefaultWindowProcedure;
    procedure(message);
}

std::uint32_t LiveButtons() {
    detail::PumpBackend(std::chrono::milliseconds(0));
    // The old platform ran menus and moves in loops of their own, where the program did not
    // see the buttons at all.
    if (detail::IsTracking()) {
        return 0;
    }
    Backend* backend = detail::InstalledBackend();
    return backend != nullptr ? backend->LiveButtons() : detail::HeldButtons();
}

Point PointerPosition(WindowHandle window) {
    return ScreenToClient(window, detail::LivePointer());
}

void SetPointerShape(PointerShape shape) {
    if (Backend* backend = detail::InstalledBackend()) {
        backend->SetPointerShape(shape);
    }
}

} // namespace platform
