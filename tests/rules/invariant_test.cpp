// Long random games: placements never create or destroy money, and no slot ever goes negative.
#include "rules/bet_catalogue.h"
#include "rules/dice.h"
#include "rules/table_state.h"
#include "tests/rules/table_fixture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>

namespace rules_test {
namespace {

using rules::TableState;

// Plays a long mix of offers, take-backs and rolls on one table and checks the money after each
// step. A placement may only move money between cash and the slots of the catalogue, so the sum
// must not change; a roll pays and collects, so there only the point and the signs of the slots
// are checked. The sum is 64 bits wide so that adding many 32-bit slots cannot overflow.
std::int64_t MoneyInPlay() {
    std::int64_t sum = TableState.Cash;
    for (const rules::BetEntry& bet : rules::BetCatalogue) {
        sum += TableState.Bets.*bet.Slot;
    }
    return sum;
}

// Cash is left out on purpose of the check's scope: a placement may take it below zero.
bool NoSlotNegative() {
    for (const rules::BetEntry& bet : rules::BetCatalogue) {
        if (TableState.Bets.*bet.Slot < 0) {
            return false;
        }
    }
    return true;
}

class InvariantTest : public RulesTest {};

TEST_F(InvariantTest, RandomPlacementsTakeBacksAndRolls) {
    std::mt19937 random(12345);
    // A plain remainder gives the same game with every standard library, which a standard
    // distribution would not promise; n must be above zero.
    auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const std::int32_t minimums[] = {1, 2, 5, 10};
    rules::GeneratorState = 777;
    TableState.SoundEnabled = 0;

    for (int step = 0; step < 20000; ++step) {
        ResetServices();
        if (step % 500 == 0) {
            TableState.MinimumBet = minimums[below(4)];
            TableState.OddsMultiple = static_cast<std::uint8_t>(1 + below(3));
            TableState.BetsWorkOnCome = static_cast<std::uint8_t>(below(2));
            TableState.AllBetsOff = static_cast<std::uint8_t>(below(8) == 0);
        }
        if (below(3) != 0) {
            const std::int64_t before = MoneyInPlay();
            const bool takeBack = below(4) == 0;
            // Gives 1 to NoRegion, so the end marker that stands for no bet is tried as well.
            TableState.RegionId = 1 + below(rules::NoRegion);
            TableState.TakeBack = takeBack ? 1 : 0;
            TableState.BetAmount = takeBack ? 0 : TableState.MinimumBet + below(60);
            rules::ApplyBetRule();
            ASSERT_EQ(MoneyInPlay(), before) << "step " << step << " region " << TableState.RegionId;
        } else {
            for (int i = 0; i < 16; ++i) {
                Services.Answers.push_back(static_cast<WinnerChoice>(below(3)));
            }
            rules::RollDice();
            ASSERT_LE(TableState.Point, 10);
        }
        ASSERT_TRUE(NoSlotNegative()) << "step " << step;
    }
}

} // namespace
} // namespace rules_test
