// Inside the platform layer: the queue's side that the window manager and the input use.
#pragma once

#include "platform/core/backend.h"
#include "platform/core/detail/installed_backend.h"
#include "platform/gui/message.h"

#include <chrono>
#include <memory>

namespace platform::detail {

// Shows the screen when it changed (the first time only once no window waits for its paint),
// then lets the backend hand over input (waiting up to maxWait when none is pending). The one
// place where the program waits.
void PumpBackend(std::chrono::milliseconds maxWait);
// Hands what changed on the screen to the backend's Present; nothing when nothing did.
void PresentChanges(Backend& backend);

// Paint messages are made when no posted message is pending, and ahead of the messages that
// input made after the paint was asked for; one per window however often it was invalidated, in
// the order the windows were invalidated.
void MarkForPaint(WindowHandle window);
bool PaintPending(); // a window waits for its Paint
void ForgetWindowMessages(WindowHandle window);
void ResetMessageQueue();

// Two presses make a double click within this time.
inline constexpr std::uint64_t DoubleClickMilliseconds = 500;

// Raw input as it arrives from the backend: it waits, in order, until the program takes
// messages, and is then turned into messages by the input router.
void QueueInput(const InputEvent& event);
// Routes everything that has arrived, to the windows as they stand now.
void RouteArrivedInput();
void RouteInput(const InputEvent& event);
// The pointer as the latest input left it, taken or not: what the program reads as the
// pointer's position now.
Point LivePointer();
// The pointer as the input routed so far left it.
Point PointerOnScreen();
std::uint32_t HeldButtons();
// True from a press of Alt until any other key or button goes down.
bool AltPressedAlone();
void ResetInput();

// While a tracker runs (a caption drag, an open menu) it takes the raw pointer and key input
// instead of the windows.
class InputTracker {
public:
    virtual ~InputTracker() = default;
    virtual void Handle(const InputEvent& event) = 0;
    // Undoes what the tracker shows on the screen; called once when it ends.
    virtual void Cancel() = 0;
};
void StartTracking(std::unique_ptr<InputTracker> tracker); // ends the one before
// Safe from inside the tracker's own Handle.
void EndTracking();
InputTracker* CurrentTracker();
bool IsTracking();

} // namespace platform::detail
