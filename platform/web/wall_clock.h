// The browser's time of day, read so that the tick boundaries agree with the waits.
#pragma once

#include <chrono>

namespace platform::web {

// The page's wall clock counts whole milliseconds, while its steady clock, which times the
// waits, is finer: a tick boundary read off the wall clock can lie up to a millisecond ahead of
// the steady clock's, a tone then ends short of it, and the next one lasts no time. The wall
// clock is therefore read through the steady clock, tied to it once, and again only when the
// two part by a second or more (the time of day was set).
class WallClock {
public:
    std::chrono::system_clock::time_point Now(std::chrono::steady_clock::time_point steady,
                                              std::chrono::system_clock::time_point wall);
    std::chrono::system_clock::time_point Now() {
        return Now(std::chrono::steady_clock::now(), std::chrono::system_clock::now());
    }

private:
    bool Tied = false;
    std::chrono::steady_clock::time_point SteadyAtTie;
    std::chrono::system_clock::time_point WallAtTie;
};

} // namespace platform::web
