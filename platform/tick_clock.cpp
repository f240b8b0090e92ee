// Local midnight by the C library's time zone rules; ticks at 1193180 / 65536 a second.
#include "platform/detail/tick_clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace platform::detail {

namespace {
// Turns wall time into fractional ticks since local midnight, and a tick position into the wait
// until a later tick begins.
constexpr double TicksPerSecond = 1193180.0 / 65536.0;
}

double TicksSinceLocalMidnight(std::chrono::system_clock::time_point now) {
    auto wholeSecond = std::chrono::floor<std::chrono::seconds>(now);
    std::time_t seconds = std::chrono::system_clock::to_time_t(wholeSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    double fraction = std::chrono::duration<double>(now - wholeSecond).count();
    double sinceMidnight = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
    return sinceMidnight * TicksPerSecond;
}

std::chrono::microseconds TimeUntilTickBoundary(double ticksNow, int extraTicks) {
    // At 100.25 with 2 extra ticks the boundary is 103, so 2.75 ticks or about 0.151 s remain.
    // Exactly on a boundary, a full tick is waited.
    double boundary = std::floor(ticksNow) + 1.0 + std::max(0, extraTicks);
    double seconds = (boundary - ticksNow) / TicksPerSecond;
    return std::chrono::microseconds(static_cast<long long>(std::ceil(seconds * 1e6)));
}

} // namespace platform::detail
