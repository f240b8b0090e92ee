// The installed backend and the one point where the program hands control to it.
#include "platform/backend.h"

#include "platform/detail/message_queue.h"
#include "platform/detail/screen.h"
#include "platform/fatal.h"
#include "platform/message.h"

namespace platform {
namespace {

std::unique_ptr<Backend>& Installed() {
    static std::unique_ptr<Backend> backend;
    return backend;
}

// Whether the installed backend has been given a picture yet.
bool& Presented() {
    static bool presented = false;
    return presented;
}

} // namespace

namespace detail {

Backend* InstalledBackend() {
    return Installed().get();
}

void PumpBackend(std::chrono::milliseconds maxWait) {
    Backend* backend = InstalledBackend();
    if (backend == nullptr) {
        return;
    }
    // The first picture is a whole one: while a window waits for its paint its client area is
    // not drawn yet (black on a fresh screen), so the program's first looks for input show
    // nothing until the windows have been painted.
    if (Presented() || !PaintPending()) {
        PresentChanges(*backend);
    }
    backend->Pump(maxWait);
}

void PresentChanges(Backend& backend) {
    Presented() = true;
    ScreenImage screen = CurrentScreen();
    screen.Changed = TakeScreenChanged();
    if (!screen.Changed.Empty()) {
        backend.Present(screen);
    }
}

} // namespace detail

void InstallBackend(std::unique_ptr<Backend> backend) {
    Installed() = std::move(backend);
    Presented() = false;
}

Backend& CurrentBackend() {
    if (Installed() == nullptr) {
        FatalError("No display backend is installed.");
    }
    return *Installed();
}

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
