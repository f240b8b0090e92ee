// The message queue: posted messages first, then one Paint per invalidated window; the
// backend is asked for input only when neither is pending.
#include "platform/detail/message_queue.h"

#include "platform/backend.h"
#include "platform/detail/window_manager.h"
#include "platform/message.h"
#include "platform/window.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace platform {
namespace detail {
namespace {

struct MessageQueue {
    std::deque<Message> Posted;
    std::vector<WindowHandle> NeedPaint; // in the order they were invalidated
};

MessageQueue& Queue() {
    static MessageQueue queue;
    return queue;
}

bool HasPending() {
    return !Queue().Posted.empty() || !Queue().NeedPaint.empty();
}

bool TakePending(Message& message) {
    MessageQueue& q = Queue();
    if (!q.Posted.empty()) {
        message = std::move(q.Posted.front());
        q.Posted.pop_front();
        return true;
    }
    if (!q.NeedPaint.empty()) {
        message = Message{};
        message.Window = q.NeedPaint.front();
        message.Kind = MessageKind::Paint;
        q.NeedPaint.erase(q.NeedPaint.begin());
        // The frame first, as the client is painted after it: the parent may have painted over
        // a child's border since.
        PaintFrame(message.Window);
        return true;
    }
    return false;
}

} // namespace

void MarkForPaint(WindowHandle window) {
    auto& list = Queue().NeedPaint;
    if (std::find(list.begin(), list.end(), window) == list.end()) {
        list.push_back(window);
    }
}

void ForgetWindowMessages(WindowHandle window) {
    MessageQueue& q = Queue();
    std::erase_if(q.Posted, [window](const Message& m) { return m.Window == window; });
    std::erase(q.NeedPaint, window);
}

void ResetMessageQueue() {
    Queue() = MessageQueue{};
}

} // namespace detail

bool TakeMessage(Message& message) {
    if (!detail::HasPending()) {
        detail::PumpBackend(std::chrono::milliseconds(0));
    }
    return detail::TakePending(message);
}

bool WaitForMessage(std::chrono::milliseconds maxWait) {
    if (!detail::HasPending()) {
        detail::PumpBackend(maxWait);
    }
    return detail::HasPending();
}

void PostMessage(const Message& message) {
    auto& posted = detail::Queue().Posted;
    // Pointer moves are merged, as the old queue did: only the latest position matters.
    if (message.Kind == MessageKind::PointerMove && !posted.empty()) {
        Message& last = posted.back();
        if (last.Kind == MessageKind::PointerMove && last.Window == message.Window &&
            last.Buttons == message.Buttons && last.NonClient == message.NonClient) {
            last = message;
            return;
        }
    }
    posted.push_back(message);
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
    return ScreenToClient(window, detail::PointerOnScreen());
}

void SetPointerShape(PointerShape shape) {
    if (Backend* backend = detail::InstalledBackend()) {
        backend->SetPointerShape(shape);
    }
}

} // namespace platform
