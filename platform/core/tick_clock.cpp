// Local midnight by the C library's time zone rules; ticks at 1193180 / 65536 a second.
#include "platform/core/detail/tick_clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace platform::detail {

namespace {
constexpr double TicksPerSecond = 1193180.0 / 65536.0;
// The day holds 1573040 whole ticks and a short one that midnight ends.
constexpr double TicksPerDay = 86400.0 * TicksPerSecond;
constexpr double LastWholeBoundary = 1573040.0;
} // namespace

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
    // The count goes back to 0 at midnight, so midnight is a boundary too and the ticks of the
    // next day count from it.
    const double next = std::floor(ticksNow) + 1.0;
    const double extra = std::max(0, extraTicks);
    double boundary = next + extra;
    if (next > LastWholeBoundary) {
        boundary = TicksPerDay + extra;
    } else if (boundary > LastWholeBoundary) {
        boundary = TicksPerDay + (boundary - LastWholeBoundary - 1.0);
    }
    double seconds = (boundary - ticksNow) / TicksPerSecond;
    return std::chrono::microseconds(static_cast<long long>(std::ceil(seconds * 1e6)));
}

} // namespace platform::detail
