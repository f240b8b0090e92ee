// Input that comes faster than the program takes it: a click and keys in the same moment as the
// right button, which wait while the roll runs and are acted on in order after it; a roll asked
// for while a menu opens.
#include "tests/runner/runner_session.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace runner_test {
namespace {

// The rolls counted in a dumped RollHistogram.
long long Rolls(const std::string& histogram) {
    long long rolls = 0;
    std::istringstream in(histogram.substr(1));
    for (long long n = 0; in >> n; in.ignore(1))
        rolls += n;
    return rolls;
}

// The help viewer covers the right half of the table; an instant right click on the left half
// brings the table forward and rolls a winner. The table must be whole under the dialog and
// after it: the last picture is the one a fresh repaint of the same state draws.
TEST(QueuedInputTest, AnInstantRightClickPaintsTheUncoveredTableBeforeTheRoll) {
    RunnerSession session;
    ASSERT_EQ(session.Run("seed 2\n"
                          "set Field 10\n"
                          "set Seven 10\n"
                          "set Cash 980\n"
                          "repaint\n"
                          "menu 62\n"
                          "screenshot covered.png\n"
                          "burst\n"
                          "right-click 100 300\n"
                          "end-burst\n"
                          "screenshot after.png\n"
                          "dump after.json\n"
                          "repaint\n"
                          "screenshot clean.png\n"),
              0)
        << session.Errors();
    EXPECT_NE(session.Value("after.json", "Winners"), "[]") << "the roll must open a winner dialog";
    const Picture covered = session.Png("covered.png");
    const Picture after = session.Png("after.png");
    ASSERT_EQ(after.Width, 640);
    EXPECT_NE(covered, after) << "the help viewer must have covered part of the table";
    EXPECT_TRUE(after == session.Png("clean.png"));
}

// Keys typed while the roll runs open the menu, move in it and choose, as typed.
TEST(QueuedInputTest, KeysTypedDuringARollAreTakenInOrderAfterIt) {
    struct Case {
        const char* Keys;
        const char* CheckedKey; // the switch the chosen item turns on
    };
    const Case cases[] = {
        {"key alt+a\nkey up\nkey enter\n", "BetsWorkOnComeChecked"},
        {"key alt+a\nkey down\nkey enter\n", "AllBetsOffChecked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Keys);
        RunnerSession session;
        ASSERT_EQ(session.Run(std::string("seed 1\nburst\nright-click 300 300\n") + c.Keys +
                              "end-burst\ndump after.json\n"),
                  0)
            << session.Errors();
        EXPECT_EQ(Rolls(session.Value("after.json", "RollHistogram")), 1);
        EXPECT_EQ(session.Value("after.json", c.CheckedKey), "true");
    }
}

// With the help viewer in front, one quick click on the table's menu title brings the table
// forward and opens the menu: its pop-up covers the felt below the title.
TEST(QueuedInputTest, OneQuickClickOnTheMenuBarActivatesAndOpensTheMenu) {
    RunnerSession session;
    ASSERT_EQ(session.Run("menu 62\n"
                          "screenshot covered.png\n"
                          "burst\n"
                          "click 20 -10\n"
                          "end-burst\n"
                          "screenshot open.png\n"
                          "dump open.json\n"),
              0)
        << session.Errors();
    const Picture covered = session.Png("covered.png");
    const Picture open = session.Png("open.png");
    const int left = static_cast<int>(session.Number("open.json", "TableClientLeft"));
    const int top = static_cast<int>(session.Number("open.json", "TableClientTop"));
    constexpr std::uint32_t White = 0xFFFFFF;
    constexpr std::uint32_t Navy = 0x000080;
    EXPECT_NE(covered.At(left + 130, top + 10), White) << "the felt before";
    EXPECT_EQ(open.At(left + 130, top + 10), White) << "the pop-up after";
    EXPECT_EQ(open.At(320, 5), Navy) << "the table's caption, active";
}

// The right button held, a menu opened from the keyboard, the button released: the roll waits
// until the menu has closed, as under the old platform's own menu loop. Rolled under the open
// pop-up, the dice and the puck would be lost where it put back the picture it had saved.
TEST(QueuedInputTest, ARollWaitsUntilAMenuOpenedDuringThePressHasClosed) {
    RunnerSession session;
    ASSERT_EQ(session.Run("seed 3\n"
                          "press 300 300 right\n"
                          "key alt+p\n"
                          "release 300 300 right\n"
                          "dump open.json\n"
                          "key escape\n"
                          "key escape\n"
                          "screenshot after.png\n"
                          "dump after.json\n"
                          "repaint\n"
                          "screenshot clean.png\n"),
              0)
        << session.Errors();
    EXPECT_EQ(Rolls(session.Value("open.json", "RollHistogram")), 0) << "not while the menu is open";
    EXPECT_EQ(Rolls(session.Value("after.json", "RollHistogram")), 1);
    EXPECT_TRUE(session.Png("after.png") == session.Png("clean.png"));
}

} // namespace
} // namespace runner_test
