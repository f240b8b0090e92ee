// The wall clock read through the steady one.
#include "platform/web/wall_clock.h"

namespace platform::web {

// Returns the wall time at the tie plus the steady time passed since, as long as that lies within
// a second of the wall argument; otherwise, and on the first call, it ties both clocks anew and
// returns the wall argument itself.
std::chrono::system_clock::time_point WallClock::Now(std::chrono::steady_clock::time_point steady,
                                                     std::chrono::system_clock::time_point wall) {
    constexpr auto Apart = std::chrono::seconds(1);
    if (Tied) {
        const auto read =
            WallAtTie + std::chrono::duration_cast<std::chrono::system_clock::duration>(steady - SteadyAtTie);
        if (read - wall < Apart && wall - read < Apart) {
            return read;
        }
    }
    Tied = true;
    SteadyAtTie = steady;
    WallAtTie = wall;
    return wall;
}

} // namespace platform::web
