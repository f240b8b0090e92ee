// The tick count and the tone, both the backend's; the screen is shown before a tone so that
// what was drawn stays visible while it sounds.
#include "platform/gui/clock.h"

#include "platform/core/backend.h"
#include "platform/gui/detail/message_queue.h"

namespace platform {

std::uint32_t TicksSinceMidnight() {
    return CurrentBackend().TicksSinceMidnight();
}

std::uint64_t Milliseconds() {
    return CurrentBackend().Milliseconds();
}

void SoundTone(int frequency, int extraTicks) {
    Backend& backend = CurrentBackend();
    detail::PresentChanges(backend);
    backend.Tone(frequency, extraTicks);
}

} // namespace platform
