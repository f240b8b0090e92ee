// The one point where the program hands control to the backend, and what the backend is given.
#include "platform/gfx/detail/screen.h"
#include "platform/gui/backend_link.h"
#include "platform/gui/detail/message_queue.h"
#include "platform/gui/message.h"

namespace platform {

namespace detail {

void PumpBackend(std::chrono::milliseconds maxWait) {
    Backend* backend = InstalledBackend();
    if (backend == nullptr) {
        return;
    }
    // The first picture is a whole one: while a window waits for its paint its client area is
    // not drawn yet (black on a fresh screen), so the program's first looks for input show
    // nothing until the windows have been painted.
    if (BackendPresented() || !PaintPending()) {
        PresentChanges(*backend);
    }
    backend->Pump(maxWait);
}

void PresentChanges(Backend& backend) {
    BackendPresented() = true;
    ScreenImage screen = CurrentScreen();
    screen.Changed = TakeScreenChanged();
    if (!screen.Changed.Empty()) {
        backend.Present(screen);
    }
}

} // namespace detail

void FeedInput(const InputEvent& event) {
    detail::QueueInput(event);
}

void PumpInput(std::chrono::milliseconds maxWait) {
    detail::PumpBackend(maxWait);
}

ScreenImage CurrentScreen() {
    return ScreenImage{detail::ScreenPixels(), ScreenWidth, ScreenHeight,
                       Rect{0, 0, ScreenWidth, ScreenHeight}};
}

} // namespace platform
