// What each bet does on a roll: wins through the winner dialog, loses, or stays.
#include "rules/table_state.h"
#include "tests/rules/table_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rules_test {
namespace {

using rules::TableState;
using L = rules::BetLedger;

constexpr std::int32_t Loses = -1;
constexpr std::int32_t Stays = -2;

struct OutcomeCase {
    rules::BetSlot Slot;
    std::int32_t Bet;
    std::uint8_t Point;
    std::uint8_t WorkOnCome;
    int Pips1;
    int Pips2;
    const char* DialogName; // the winner dialog's bet name when it wins
    std::int32_t Win;       // or Loses, or Stays
};

// Every bet that is settled through the winner dialog, with the default "Same Bet" answer.
const OutcomeCase Cases[] = {
    // Pass line: naturals win and craps lose on the come-out; then only the point or a seven counts.
    {&L::PassLine, 10, 0, 0, 3, 4, "Pass Line", 10},
    {&L::PassLine, 10, 0, 0, 5, 6, "Pass Line", 10},
    {&L::PassLine, 10, 0, 0, 1, 1, "", Loses},
    {&L::PassLine, 10, 0, 0, 1, 2, "", Loses},
    {&L::PassLine, 10, 0, 0, 6, 6, "", Loses},
    {&L::PassLine, 10, 0, 0, 2, 4, "", Stays},
    {&L::PassLine, 10, 6, 0, 2, 4, "Pass Line", 10},
    {&L::PassLine, 10, 6, 0, 3, 4, "", Loses},
    {&L::PassLine, 10, 6, 0, 4, 4, "", Stays},
    {&L::PassLine, 10, 6, 0, 1, 1, "", Stays},
    {&L::PassLine, 10, 6, 0, 5, 6, "", Stays},
    // Come box, on any roll.
    {&L::Come, 10, 4, 0, 3, 4, "Come", 10},
    {&L::Come, 10, 0, 0, 5, 6, "Come", 10},
    {&L::Come, 10, 4, 0, 1, 1, "", Loses},
    {&L::Come, 10, 4, 0, 1, 2, "", Loses},
    {&L::Come, 10, 0, 0, 6, 6, "", Loses},
    // Don't boxes win on 3 and 12, push on 2, lose on 7 and 11, whether or not a point stands.
    {&L::DontPass, 10, 0, 0, 1, 2, "Don't Pass", 10},
    {&L::DontPass, 10, 0, 0, 6, 6, "Don't Pass", 10},
    {&L::DontPass, 10, 5, 0, 6, 6, "Don't Pass", 10},
    {&L::DontPass, 10, 0, 0, 1, 1, "", Stays},
    {&L::DontPass, 10, 0, 0, 5, 6, "", Loses},
    {&L::DontPass, 10, 5, 0, 3, 4, "", Loses},
    {&L::DontCome, 10, 5, 0, 2, 1, "Don't Come", 10},
    {&L::DontCome, 10, 5, 0, 6, 6, "Don't Come", 10},
    {&L::DontCome, 10, 5, 0, 1, 1, "", Stays},
    {&L::DontCome, 10, 5, 0, 4, 3, "", Loses},
    {&L::DontCome, 10, 0, 0, 6, 5, "", Loses},
    // Field.
    {&L::Field, 10, 0, 0, 1, 1, "Field", 20},
    {&L::Field, 10, 0, 0, 6, 6, "Field", 30},
    {&L::Field, 10, 0, 0, 1, 2, "Field", 10},
    {&L::Field, 10, 4, 0, 1, 3, "Field", 10},
    {&L::Field, 10, 4, 0, 4, 5, "Field", 10},
    {&L::Field, 10, 4, 0, 4, 6, "Field", 10},
    {&L::Field, 10, 0, 0, 5, 6, "Field", 10},
    {&L::Field, 10, 0, 0, 1, 4, "", Loses},
    {&L::Field, 10, 4, 0, 3, 3, "", Loses},
    {&L::Field, 10, 4, 0, 3, 4, "", Loses},
    {&L::Field, 10, 4, 0, 4, 4, "", Loses},
    // One-roll propositions.
    {&L::Seven, 5, 0, 0, 3, 4, "Seven", 20},
    {&L::Seven, 5, 4, 0, 3, 3, "", Loses},
    {&L::Three, 5, 0, 0, 1, 2, "Three", 75},
    {&L::Three, 5, 0, 0, 1, 1, "", Loses},
    {&L::Two, 1, 0, 0, 1, 1, "Aces", 30},
    {&L::Two, 1, 0, 0, 1, 2, "", Loses},
    {&L::Eleven, 2, 0, 0, 5, 6, "Eleven", 30},
    {&L::Eleven, 2, 0, 0, 6, 6, "", Loses},
    {&L::Twelve, 2, 0, 0, 6, 6, "Twelve", 60},
    {&L::Twelve, 2, 0, 0, 5, 6, "", Loses},
    {&L::Horn, 4, 0, 0, 1, 2, "Horn", 15},
    {&L::Horn, 4, 0, 0, 5, 6, "Horn", 15},
    {&L::Horn, 4, 0, 0, 1, 1, "Horn", 30},
    {&L::Horn, 4, 0, 0, 6, 6, "Horn", 30},
    {&L::Horn, 5, 0, 0, 5, 6, "Horn", 18},
    {&L::Horn, 5, 0, 0, 6, 6, "Horn", 37},
    {&L::Horn, 4, 0, 0, 3, 4, "", Loses},
    {&L::CAndE, 5, 0, 0, 1, 1, "C and E", 15},
    {&L::CAndE, 5, 0, 0, 1, 2, "C and E", 15},
    {&L::CAndE, 5, 0, 0, 6, 6, "C and E", 15},
    {&L::CAndE, 5, 0, 0, 5, 6, "C and E", 37},
    {&L::CAndE, 5, 6, 0, 3, 4, "", Loses},
    {&L::AnyCraps, 5, 0, 0, 1, 2, "Any Craps", 35},
    {&L::AnyCraps, 5, 0, 0, 1, 1, "Any Craps", 35},
    {&L::AnyCraps, 5, 0, 0, 6, 6, "Any Craps", 35},
    {&L::AnyCraps, 5, 0, 0, 5, 6, "", Loses},
    // Place bets work only while a point stands, unless bets work on the come-out.
    {&L::Four, 10, 6, 0, 1, 3, "Four", 18},
    {&L::Five, 45, 8, 0, 1, 4, "Five", 63},
    {&L::Six, 6, 4, 0, 2, 4, "Six", 7},
    {&L::Eight, 12, 4, 0, 2, 6, "Eight", 14},
    {&L::Nine, 10, 4, 0, 3, 6, "Nine", 14},
    {&L::Ten, 10, 4, 0, 4, 6, "Ten", 18},
    {&L::Ten, 5, 0, 0, 4, 6, "", Stays},
    {&L::Ten, 5, 0, 1, 4, 6, "Ten", 9},
    {&L::Five, 10, 8, 0, 3, 3, "", Stays},
    {&L::Five, 10, 8, 0, 3, 4, "", Loses},
    {&L::Five, 10, 0, 0, 3, 4, "", Stays},
    {&L::Five, 10, 0, 1, 3, 4, "", Loses},
    // Big six and eight win on their number on every roll.
    {&L::BigSix, 10, 0, 0, 2, 4, "Big Six", 10},
    {&L::BigEight, 10, 4, 0, 3, 5, "Big Eight", 10},
    {&L::BigSix, 10, 4, 0, 3, 5, "", Stays},
    {&L::BigSix, 10, 0, 0, 3, 4, "", Stays},
    {&L::BigEight, 10, 5, 0, 3, 4, "", Loses},
    {&L::BigEight, 10, 0, 1, 3, 4, "", Loses},
    // Hardways: the hard eight pays 7 to 1 where the hard six pays 9 to 1.
    {&L::HardEight, 5, 6, 0, 4, 4, "Hard Eight", 35},
    {&L::HardEight, 5, 6, 0, 2, 6, "", Loses},
    {&L::HardFour, 5, 9, 0, 2, 2, "Hard Four", 35},
    {&L::HardFour, 5, 9, 0, 1, 3, "", Loses},
    {&L::HardSix, 5, 4, 0, 3, 3, "Hard Six", 45},
    {&L::HardTen, 5, 4, 0, 5, 5, "Hard Ten", 35},
    {&L::HardTen, 5, 4, 0, 6, 4, "", Loses},
    {&L::HardSix, 5, 0, 0, 3, 3, "", Stays},
    {&L::HardSix, 5, 0, 1, 3, 3, "Hard Six", 45},
    {&L::HardSix, 5, 4, 0, 4, 4, "", Stays},
    {&L::HardSix, 5, 4, 0, 3, 4, "", Loses},
    {&L::HardSix, 5, 0, 0, 3, 4, "", Stays},
};

class BetOutcomeTest : public RulesTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(BetOutcomeTest, SettlesAsTheHousePays) {
    const OutcomeCase& c = GetParam();
    TableState.Point = c.Point;
    TableState.BetsWorkOnCome = c.WorkOnCome;
    TableState.Bets.*c.Slot = c.Bet;
    Roll(c.Pips1, c.Pips2);

    const std::int32_t total = c.Pips1 + c.Pips2;
    std::vector<std::string> dialogs;
    if (c.Win >= 0) {
        dialogs.push_back("ShowWinner " + std::string(c.DialogName) + " " + std::to_string(c.Bet) + " " +
                          std::to_string(c.Win) + " " + std::to_string(total));
    }
    EXPECT_EQ(CallsStartingWith("ShowWinner"), dialogs);
    EXPECT_EQ(TableState.Bets.*c.Slot, c.Win == Loses ? 0 : c.Bet);
    EXPECT_EQ(TableState.Cash, 1000 + (c.Win >= 0 ? c.Win : 0));
}

INSTANTIATE_TEST_SUITE_P(EveryDialogBet, BetOutcomeTest, ::testing::ValuesIn(Cases));

} // namespace
} // namespace rules_test
