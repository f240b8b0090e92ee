// The wall clock's tick count: local midnight, whole ticks, and the wait to a tick boundary,
// also where the count goes back to 0 at midnight.
#include "platform/core/detail/tick_clock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace platform::detail {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

constexpr double TicksPerSecond = 1193180.0 / 65536.0;
constexpr double TicksPerDay = 86400.0 * TicksPerSecond; // 1573040.04: the last tick is cut short

// Sets or, with nullptr, removes the C library's time zone.
void PutZone(const char* zone) {
#ifdef _WIN32
    _putenv_s("TZ", zone != nullptr ? zone : "");
    _tzset();
#else
    if (zone != nullptr) {
        setenv("TZ", zone, 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
#endif
}

// The time zone is the C library's: each test names its own and puts the old one back. Zone
// names have three letters, all that Windows' C library reads of them.
class TickClockTest : public testing::Test {
protected:
    void SetZone(const char* zone) { PutZone(zone); }
    void SetUp() override {
        const char* zone = std::getenv("TZ");
        Saved = zone != nullptr ? std::optional<std::string>(zone) : std::nullopt;
    }
    void TearDown() override { PutZone(Saved ? Saved->c_str() : nullptr); }
    std::optional<std::string> Saved;
};

system_clock::time_point At(sys_days day, microseconds sinceMidnight) {
    return system_clock::time_point(day) + sinceMidnight;
}

TEST_F(TickClockTest, TicksCountFromLocalMidnight) {
    struct Case {
        const char* Zone;
        microseconds UtcTime;
        double Expected;
    };
    const Case cases[] = {
        {"UTC0", 0us, 0.0},
        {"UTC0", 1s, TicksPerSecond},
        {"UTC0", 12h, 43200.0 * TicksPerSecond},
        {"UTC0", 24h - 1ms, TicksPerDay - 0.001 * TicksPerSecond},
        {"UTC0", 24h, 0.0},  // the next day starts again at 0
        {"EET-2", 22h, 0.0}, // local midnight two hours east of UTC
        {"EET-2", 21h + 59min, TicksPerDay - 60.0 * TicksPerSecond},
        {"EST5", 5h + 30min, 30.0 * 60.0 * TicksPerSecond},
    };
    const sys_days day = year{2026} / December / 24;
    for (const Case& c : cases) {
        SetZone(c.Zone);
        EXPECT_NEAR(TicksSinceLocalMidnight(At(day, c.UtcTime)), c.Expected, 1e-6)
            << c.Zone << " at " << c.UtcTime.count() << " us";
    }
}

TEST_F(TickClockTest, WholeTicksChangeOnTheirBoundaries) {
    SetZone("UTC0");
    const sys_days day = year{2026} / December / 24;
    // The boundary of tick 18 lies 18 / 18.2065 s = 988658.9 us after midnight.
    EXPECT_EQ(static_cast<long>(TicksSinceLocalMidnight(At(day, 988658us))), 17);
    EXPECT_EQ(static_cast<long>(TicksSinceLocalMidnight(At(day, 988659us))), 18);
}

TEST_F(TickClockTest, WaitReachesTheBoundaryExtraTicksAfterTheNextOne) {
    struct Case {
        const char* Name;
        double Now;
        int ExtraTicks;
        double ExpectedTicks; // how long, in ticks
    };
    const Case cases[] = {
        {"on a boundary: a whole tick", 5.0, 0, 1.0},
        {"half way through a tick", 5.5, 0, 0.5},
        {"just before a boundary", 5.999, 0, 0.001},
        {"two more ticks", 5.0, 2, 3.0},
        {"a negative count waits for the next boundary only", 5.25, -3, 0.75},
        {"the last whole tick of the day ends at midnight", 1573040.0, 0, TicksPerDay - 1573040.0},
        {"midnight counts as one boundary", 1573039.5, 1, TicksPerDay - 1573039.5},
        {"ticks after midnight count from midnight", 1573039.5, 3, TicksPerDay + 2.0 - 1573039.5},
        {"in the short last tick", 1573040.01, 1, TicksPerDay + 1.0 - 1573040.01},
    };
    for (const Case& c : cases) {
        const double expected = c.ExpectedTicks / TicksPerSecond * 1e6;
        const auto wait = TimeUntilTickBoundary(c.Now, c.ExtraTicks);
        EXPECT_GE(static_cast<double>(wait.count()), expected) << c.Name; // never short of it
        EXPECT_LT(static_cast<double>(wait.count()), expected + 1.0) << c.Name;
    }
}

} // namespace
} // namespace platform::detail
