// The browser's wall clock, which counts whole milliseconds, read through the steady clock: tones
// paced by it end on their tick boundaries, one tick after another.
#include "platform/core/detail/tick_clock.h"
#include "platform/web/wall_clock.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// A page's clocks at a moment of real time: the steady clock as it is, the wall clock cut down
// to its millisecond.
struct PageClocks {
    steady_clock::time_point SteadyStart = steady_clock::time_point(5h);
    system_clock::time_point WallStart;
    nanoseconds Elapsed{0};

    steady_clock::time_point Steady() const { return SteadyStart + Elapsed; }
    system_clock::time_point Wall() const {
        return WallStart + duration_cast<system_clock::duration>(floor<milliseconds>(Elapsed));
    }
};

struct PacingCase {
    nanoseconds StartWithinTick;
    nanoseconds Lateness; // how long after its end a wait comes back
};

// Fifteen tones, each until the next boundary, as a roll with sound plays them.
TEST(WebWallClock, EachToneEndsOnTheNextTickBoundary) {
    const PacingCase cases[] = {
        {0ns, 0ns},          {300us, 0ns}, {999'900ns, 0ns}, {54ms, 0ns},
        {12'345'678ns, 0ns}, {0ns, 100us}, {700us, 900us},   {30ms, 4ms},
    };
    for (const PacingCase& c : cases) {
        PageClocks clocks;
        // A whole tick past 10:00 local time, whatever the zone: the tick clock's own midnight.
        const double startTicks = platform::detail::TicksSinceLocalMidnight(system_clock::from_time_t(36000));
        clocks.WallStart = system_clock::from_time_t(36000) +
                           duration_cast<system_clock::duration>(
                               duration<double>((std::ceil(startTicks) - startTicks) * 65536.0 / 1193180.0)) +
                           duration_cast<system_clock::duration>(c.StartWithinTick);
        platform::web::WallClock wall;
        double previous = -1;
        for (int tone = 0; tone < 15; ++tone) {
            const steady_clock::time_point now = clocks.Steady();
            const double ticks = platform::detail::TicksSinceLocalMidnight(wall.Now(now, clocks.Wall()));
            if (previous >= 0) {
                EXPECT_EQ(std::floor(ticks), std::floor(previous) + 1)
                    << "tone " << tone << " starting " << c.StartWithinTick.count() << " ns into a tick";
            }
            previous = ticks;
            clocks.Elapsed += platform::detail::TimeUntilTickBoundary(ticks, 0) + c.Lateness;
        }
    }
}

TEST(WebWallClock, FollowsTheTimeOfDayWhenItIsSet) {
    PageClocks clocks;
    clocks.WallStart = system_clock::from_time_t(36000);
    platform::web::WallClock wall;
    EXPECT_EQ(wall.Now(clocks.Steady(), clocks.Wall()), clocks.WallStart);
    clocks.Elapsed = 2500us;
    EXPECT_EQ(wall.Now(clocks.Steady(), clocks.Wall()), clocks.WallStart + 2500us); // finer than the wall
    clocks.WallStart += 1h;                                                         // set an hour on
    EXPECT_EQ(wall.Now(clocks.Steady(), clocks.Wall()), clocks.Wall());
    clocks.WallStart -= 2h;
    EXPECT_EQ(wall.Now(clocks.Steady(), clocks.Wall()), clocks.Wall());
    clocks.Elapsed += 300ms; // small drift stays with the steady clock
    clocks.WallStart += 200ms;
    EXPECT_EQ(wall.Now(clocks.Steady(), clocks.Wall()), clocks.Wall() - 200ms);
}

} // namespace
