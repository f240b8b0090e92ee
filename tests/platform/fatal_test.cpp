// The way out: a wiring assert ends in a fatal error, and a fault inside the fatal error's own
// box ends the process instead of coming round again.
#include "platform/core/fatal.h"
#include "tests/platform/quiet_backend.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A backend whose message box itself fails, as a lost display would make it.
class FailingBoxBackend final : public platform_test::QuietBackend {
public:
    void ShowFatalMessage(const std::string&) override { platform::FatalError("the box failed too"); }
};

// GoogleTest's own simple expressions where the system has no POSIX ones (Windows).
#if GTEST_USES_SIMPLE_RE
constexpr const char* AssertMessage = "fatal_test.cpp:\\d+: no such region";
#else
constexpr const char* AssertMessage = "fatal_test.cpp:[0-9]+: no such region";
#endif

TEST(FatalDeathTest, AWiringAssertNamesItsPlaceAndEnds) {
#ifdef NDEBUG
    GTEST_SKIP() << "asserts are compiled out of release builds";
#endif
    EXPECT_EXIT(RUXO_ASSERT(1 + 1 == 3, "no such region"), testing::ExitedWithCode(EXIT_FAILURE),
                AssertMessage);
}

TEST(FatalDeathTest, AFaultWhileShowingTheFatalMessageEndsTheProcess) {
    EXPECT_EXIT(
        {
            platform::InstallBackend(std::make_unique<FailingBoxBackend>());
            platform::FatalError("first fault");
        },
        testing::ExitedWithCode(EXIT_FAILURE), "first fault\n.*the box failed too");
}

} // namespace
