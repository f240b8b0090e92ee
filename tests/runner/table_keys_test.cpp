// Keyboard play at the table: the rack's chips, the line bets and the roll without the pointer.
#include "tests/runner/runner_session.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace runner_test {
namespace {

// Runs short key scripts against the whole program and compares the state it dumps with the rack,
// the bets and the dice. The cases of a test sit in a table, and each one passes through Run on
// the shared Session, then reads its dump back by file name. The expected values count on every
// Run starting a fresh game with 1000 in cash and no chip amount, so no case builds on the one
// before.
class TableKeysTest : public ::testing::Test {
protected:
    RunnerSession Session;
};

// Home adds 1, End 5, Page Up 25 and Page Down 100, so the first case gives 1 + 5 + 5 + 25 = 36.
// Delete sets the amount back to 0, and with Shift, Ctrl or Alt held the keys add nothing.
TEST_F(TableKeysTest, TheEditingKeysBuildTheChipAmountAsTheRackDoes) {
    const struct {
        const char* Keys;
        long long ChipAmount;
    } cases[] = {
        {"key home\nkey end\nkey end\nkey pageup\n", 36},
        {"key pagedown\nkey pagedown\n", 200},
        {"key pageup\nkey delete\nkey home\n", 1},
        {"key shift+home\nkey ctrl+end\nkey alt+pageup\n", 0},
    };
    for (const auto& c : cases) {
        // A failed script ends the test here, as its dump could not be relied on; a wrong value
        // below still lets the remaining cases run.
        ASSERT_EQ(Session.Run(std::string(c.Keys) + "dump chips.json\n"), 0) << c.Keys << Session.Errors();
        EXPECT_EQ(Session.Number("chips.json", "ChipAmount"), c.ChipAmount) << c.Keys;
    }
}

// Each key puts the chip amount on its bet, as a click on the bet would; with a chip amount of 0
// the same key takes the bet back.
TEST_F(TableKeysTest, EachBetKeyPlacesTheChipAmountAndTakesItBack) {
    const struct {
        const char* Key;
        const char* Slot;
    } cases[] = {
        {"f2", "PassLine"}, {"shift+f2", "DontPass"}, {"f3", "Come"},           {"shift+f3", "DontCome"},
        {"f4", "Field"},    {"f8", "BigSix"},         {"shift+f8", "BigEight"},
    };
    for (const auto& c : cases) {
        const std::string key = std::string("key ") + c.Key + "\n";
        // Two presses stake 10 + 10 = 20 and leave 980. After Delete a single press returns the
        // whole 20, not just one chip's worth.
        ASSERT_EQ(Session.Run("set ChipAmount 10\n" + key + key + "dump on.json\nkey delete\n" + key +
                              "dump off.json\n"),
                  0)
            << c.Key << Session.Errors();
        EXPECT_EQ(Session.Number("on.json", c.Slot), 20) << c.Key;
        EXPECT_EQ(Session.Number("on.json", "Cash"), 980) << c.Key;
        EXPECT_EQ(Session.Number("off.json", c.Slot), 0) << c.Key;
        EXPECT_EQ(Session.Number("off.json", "Cash"), 1000) << c.Key;
    }
}

TEST_F(TableKeysTest, TheBetKeysAreRefusedAsAClickIs) {
    // Three refusals in order: 3 is below the minimum of 5, 25 is more than the cash of 20, and a
    // pass line bet cannot be taken back while a point stands.
    ASSERT_EQ(
        Session.Run(
            "set MinimumBet 5\nset ChipAmount 3\nkey f4\nset ChipAmount 25\nset Cash 20\nkey f2\n"
            "set Point 6\nset PassLine 10\nset Cash 100\nset ChipAmount 0\nkey f2\ndump refused.json\n"),
        0)
        << Session.Errors();
    EXPECT_EQ(Session.Value("refused.json", "Alerts"), "[1, 2, 3]");
    EXPECT_EQ(Session.Number("refused.json", "Field"), 0);
    EXPECT_EQ(Session.Number("refused.json", "PassLine"), 10);
}

TEST_F(TableKeysTest, F9RollsOnceAtTheTableAndNowhereElse) {
    const struct {
        const char* Where;
        const char* Script;
        long long Rolls;
    } cases[] = {
        {"at the table", "key f9\n", 1},
        {"twice", "key f9\nkey f9\n", 2},
        {"held, its press repeating", "key-down f9\nkey-down f9\nkey-down f9\nkey-up f9\n", 1},
        {"after a winner", "set Field 5\nseed 7\nkey f9\nkey f9\n", 2},
        {"with Ctrl or Alt", "key ctrl+f9\nkey alt+f9\n", 0},
        {"in the bet amount dialog", "menu 36\nkey f9\nkey f2\ncontrol 12 105\n", 0},
        {"in the menu bar", "key f10\nkey f9\nkey escape\n", 0},
        {"in an open menu", "key alt+a\nkey f9\nkey escape\nkey escape\n", 0},
    };
    for (const auto& c : cases) {
        // Without sound a roll is not paced by the clock.
        ASSERT_EQ(Session.Run(std::string("set SoundEnabled 0\n") + c.Script + "dump rolled.json\n"), 0)
            << c.Where << Session.Errors();
        const std::string histogram = Session.Value("rolled.json", "RollHistogram");
        long long rolls = 0;
        // Adds up single digits rather than whole numbers, which is enough while every count in
        // the histogram stays below ten; the cases expect two rolls at most.
        for (const char ch : histogram)
            rolls += ch >= '1' && ch <= '9' ? ch - '0' : 0;
        EXPECT_EQ(rolls, c.Rolls) << c.Where << " " << histogram;
        EXPECT_EQ(Session.Number("rolled.json", "PassLine"), 0) << c.Where;
    }
}

} // namespace
} // namespace runner_test
