// The timer tick count and the speaker tone.
#pragma once

#include <cstdint>

namespace platform {

// Ticks of the 1193180 / 65536 Hz timer since local midnight.
std::uint32_t TicksSinceMidnight();
// A clock in milliseconds for timed waits: only its differences mean anything.
std::uint64_t Milliseconds();
// Sounds a square wave until the next tick boundary plus extraTicks further ticks, then
// returns. Without a sound device it waits just the same, silently.
void SoundTone(int frequency, int extraTicks);

} // namespace platform
