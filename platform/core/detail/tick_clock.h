// The old timer's tick count, made from the wall clock, for the backends that run on a real one.
#pragma once

#include <chrono>

namespace platform::detail {

// Ticks of 65536 / 1193180 seconds since local midnight, with the fraction of the tick now
// running: the count is the whole part.
double TicksSinceLocalMidnight(std::chrono::system_clock::time_point now);
// How long from now until the tick boundary extraTicks after the next one.
std::chrono::microseconds TimeUntilTickBoundary(double ticksNow, int extraTicks);

} // namespace platform::detail
