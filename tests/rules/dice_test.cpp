// The dice generator's constants and sequence, and the roll with its frames and statistics.
#include "rules/dice.h"
#include "rules/table_state.h"
#include "tests/rules/table_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rules_test {
namespace {

using rules::GeneratorState;
using rules::TableState;

// Pins the random generator to exact states and draws, then follows those draws through a whole
// roll. NextRandom advances the shared GeneratorState, so any extra or missing draw shifts every
// later result. RollDice takes two draws per animation frame, and the last frame is the roll that
// gets counted and settled.
class DiceTest : public RulesTest {};

TEST_F(DiceTest, GeneratorStepsFromZero) {
    // The first step from 0 gives 12345, whose high half is 0, so the draw is 0. The next state
    // has the high half 54236, and 54236 * 6 / 65536 cuts down to 4, the first entry of the list
    // below.
    EXPECT_EQ(rules::NextRandom(6), 0);
    EXPECT_EQ(GeneratorState, 12345u);
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i) {
        draws.push_back(rules::NextRandom(6));
    }
    EXPECT_EQ(draws, (std::vector<int>{4, 3, 5, 0, 4}));
}

TEST_F(DiceTest, GeneratorReachesAPinnedFarOffState) {
    for (int i = 0; i < 1'000'000; ++i) {
        rules::NextRandom(6);
    }
    EXPECT_EQ(GeneratorState, 2762986176u);

    GeneratorState = 0xDEADBEEF;
    std::vector<int> draws;
    for (int i = 0; i < 10; ++i) {
        draws.push_back(rules::NextRandom(6));
    }
    EXPECT_EQ(draws, (std::vector<int>{0, 3, 2, 2, 2, 2, 0, 5, 3, 0}));
    EXPECT_EQ(GeneratorState, 454387517u);
}

TEST_F(DiceTest, ResultsComeFromTheHighBitsScaledByTheCount) {
    GeneratorState = 0;
    EXPECT_EQ(rules::NextRandom(65535), 0);
    // The second state is 0xD3DC167E: high half 54236, scaled by 65535 / 65536.
    EXPECT_EQ(rules::NextRandom(65535), 54235);
    EXPECT_EQ(GeneratorState, 0xD3DC167Eu);
    // With a count of 1 the scaled value stays below 1, so the result is 0 from any state.
    EXPECT_EQ(rules::NextRandom(1), 0);
}

TEST_F(DiceTest, SeedComesFromTheTicksSinceMidnight) {
    Services.Ticks = 987654;
    rules::SeedGenerator();
    EXPECT_EQ(GeneratorState, 987654u);
}

TEST_F(DiceTest, AWholeRollFromStateZero) {
    TableState.SoundEnabled = 0;
    rules::RollDice();
    // Fifteen pairs, one for each frame. The last pair, 2 and 3, is the result: faces count from
    // 0, so the dice show 3 and 4, the total is 7, and the histogram slot is 7 - 2 = 5.
    const std::vector<int> expected = {0, 4, 3, 5, 0, 4, 1, 4, 4, 0, 4, 2, 3, 0, 1,
                                       2, 2, 5, 4, 1, 4, 3, 2, 2, 2, 3, 4, 5, 2, 3};
    std::vector<std::string> frames;
    for (std::size_t i = 0; i < expected.size(); i += 2) {
        frames.push_back("DrawDice " + std::to_string(expected[i]) + " " + std::to_string(expected[i + 1]));
    }
    EXPECT_EQ(CallsStartingWith("DrawDice"), frames);
    EXPECT_TRUE(CallsStartingWith("SoundTone").empty());
    EXPECT_EQ(TableState.DieFace1, 2);
    EXPECT_EQ(TableState.DieFace2, 3);
    EXPECT_EQ(TableState.DiceTotal, 7);
    EXPECT_EQ(TableState.RollHistogram[5], 1);
    // The roll was settled: the status line and the thirteen odds items are refreshed.
    EXPECT_EQ(CallsStartingWith("UpdateOddsItem").size(), 13u);
}

TEST_F(DiceTest, WithSoundEveryFrameWaitsForItsClick) {
    rules::RollDice();
    // Fifteen frames make two calls each, so the animation fills the first 30 entries and the
    // calls of the settlement come after it.
    std::vector<std::string> animation(Services.Calls.begin(), Services.Calls.begin() + 30);
    for (std::size_t i = 0; i < animation.size(); i += 2) {
        EXPECT_TRUE(animation[i].starts_with("DrawDice")) << animation[i];
        EXPECT_EQ(animation[i + 1], "SoundTone 20 0");
    }
    EXPECT_EQ(CallsStartingWith("SoundTone").size(), 15u);
}

TEST_F(DiceTest, ManyRollsStayInRangeAndAreCounted) {
    GeneratorState = 20260101;
    TableState.SoundEnabled = 0;
    for (int i = 0; i < 2000; ++i) {
        rules::RollDice();
        EXPECT_LE(TableState.DieFace1, 5);
        EXPECT_LE(TableState.DieFace2, 5);
        EXPECT_EQ(TableState.DiceTotal, TableState.DieFace1 + TableState.DieFace2 + 2);
        ResetServices();
    }
    int counted = 0;
    for (std::int32_t count : TableState.RollHistogram) {
        // Even the rarest totals, 2 and 12, are expected about 2000 / 36 = 55 times, and the fixed
        // start state makes each run the same.
        EXPECT_GT(count, 0);
        counted += count;
    }
    EXPECT_EQ(counted, 2000);
}

} // namespace
} // namespace rules_test
