// New game, the table total and returning all bets.
#include "rules/bet_catalogue.h"
#include "rules/table_state.h"
#include "tests/ids/bet_ids.h"
#include "tests/rules/table_fixture.h"

#include <gtest/gtest.h>
#include <set>

namespace rules_test {
namespace {

using bet_ids::L;
using bet_ids::Region;
using bet_ids::SecondRegion;
using rules::TableState;

// Checks the bet catalogue and the operations on the whole ledger: starting a new game, adding up
// the table and returning the bets. Tests fill slots directly, or walk the catalogue to reach them
// through its member pointers, then compare money fields and the service log. They rest on the
// base fixture, which gives a reset table and an empty log before each test.
class LedgerTest : public RulesTest {};

TEST_F(LedgerTest, CatalogueCoversEverySlotOnce) {
    std::set<const void*> slots;
    std::set<int> regions;
    for (const rules::BetEntry& bet : rules::BetCatalogue) {
        // Slots are told apart by address, so two entries sharing a slot would count once.
        slots.insert(&(TableState.Bets.*bet.Slot));
        for (int region : bet.Regions) {
            // Zero fills an unused place in an entry's regions and is not a region itself.
            if (region != 0) {
                EXPECT_TRUE(regions.insert(region).second) << region;
                EXPECT_EQ(rules::FindBet(region), &bet);
            }
        }
    }
    EXPECT_EQ(slots.size(), 50u);
    // A ledger of exactly fifty 32-bit amounts, with fifty different slots found, means the
    // catalogue leaves none out.
    EXPECT_EQ(sizeof(rules::BetLedger), 50 * sizeof(std::int32_t));
    for (int region : {0, rules::FirstStripRegion, rules::FirstStripRegion + 1, rules::FirstStripRegion + 5,
                       rules::NoRegion, rules::NoRegion + 1, -1}) {
        EXPECT_EQ(rules::SlotOfRegion(region), nullptr) << region;
    }
    // Eleven is reachable from two regions, and the second must lead to the same slot as the
    // first.
    EXPECT_EQ(rules::SlotOfRegion(SecondRegion(&L::Eleven)), &TableState.Bets.Eleven);
    EXPECT_EQ(rules::SlotOfRegion(Region(&L::DontTenOdds)), &TableState.Bets.DontTenOdds);
}

TEST_F(LedgerTest, NewGameDropsTheBetsAndResetsTheGame) {
    // Differs from the current cash, so the check can tell which one the new game starts from. The
    // bets are dropped, not returned: 500 stays 500 despite the 50 on the table.
    TableState.StartingCash = 500;
    TableState.Cash = 77;
    TableState.Point = 6;
    TableState.ChipAmount = 25;
    TableState.AllBetsOff = 1;
    TableState.BetsWorkOnCome = 1;
    TableState.DieFace1 = 3;
    TableState.DiceTotal = 9;
    TableState.Bets.PassLine = 10;
    TableState.Bets.ComeTenOdds = 40;
    TableState.RollHistogram[4] = 3;
    TableState.PointsMade = 2;
    TableState.PointsLost = 1;

    rules::NewGame();

    EXPECT_EQ(TableState.Cash, 500);
    EXPECT_EQ(TableState.Point, 0);
    EXPECT_EQ(TableState.ChipAmount, 0);
    EXPECT_EQ(TableState.Bets.PassLine, 0);
    EXPECT_EQ(TableState.Bets.ComeTenOdds, 0);
    EXPECT_EQ(TableState.RollHistogram[4], 0);
    EXPECT_EQ(TableState.PointsMade, 0);
    EXPECT_EQ(TableState.PointsLost, 0);
    // Settings, the switches and the dice shown stay.
    EXPECT_EQ(TableState.AllBetsOff, 1);
    EXPECT_EQ(TableState.BetsWorkOnCome, 1);
    EXPECT_EQ(TableState.DieFace1, 3);
    EXPECT_EQ(TableState.DiceTotal, 9);

    EXPECT_EQ(Services.ItemText[rules::DontBetItem], "&Don't Pass");
    EXPECT_EQ(Services.ItemEnabled.size(), 13u);
    for (const auto& [item, enabled] : Services.ItemEnabled) {
        // Items 47 to 59 make thirteen, so with the size above each odds item was refreshed, and
        // shut for lack of a point.
        EXPECT_GE(item, 47);
        EXPECT_LE(item, 59);
        EXPECT_FALSE(enabled) << item;
    }
    // Guards the index below, where an unsigned size under 2 would wrap round to a huge number.
    ASSERT_GE(Services.Calls.size(), 2u);
    EXPECT_EQ(Services.Calls[Services.Calls.size() - 2], "RepaintTable");
    EXPECT_EQ(Services.Calls.back(), "DrawStatusLine");
}

TEST_F(LedgerTest, TotalCountsTheFiftySlotsAndNothingElse) {
    TableState.Cash = 1000;
    // These two amounts are traps: counted by mistake, they would push the total of 50 times 2
    // past 100.
    TableState.BetAmount = 7;
    TableState.ChipAmount = 9;
    for (const rules::BetEntry& bet : rules::BetCatalogue) {
        TableState.Bets.*bet.Slot = 2;
    }
    rules::ComputeTotalOnTable();
    EXPECT_EQ(TableState.TotalOnTable, 100);
}

TEST_F(LedgerTest, ReturnAllBetsPaysEverythingBackAndKeepsThePoint) {
    TableState.Cash = 100;
    TableState.Point = 8;
    TableState.Bets.PassLine = 10;
    TableState.Bets.PassLineOdds = 20;
    TableState.Bets.DontFour = 30;
    rules::ReturnAllBets();
    // The pass line and its odds come back although a point is up: 100 + 10 + 20 + 30.
    EXPECT_EQ(TableState.Cash, 160);
    // Still holds the sum that was returned, though the slots are now empty.
    EXPECT_EQ(TableState.TotalOnTable, 60);
    EXPECT_EQ(TableState.Point, 8);
    EXPECT_EQ(TableState.Bets.PassLine, 0);
    EXPECT_EQ(TableState.Bets.DontFour, 0);
    EXPECT_EQ(CallsStartingWith("Repaint").size(), 1u);
    EXPECT_EQ(Services.Calls.back(), "DrawStatusLine");
    // With the bets gone no odds bet can be made, point or not.
    EXPECT_EQ(Services.ItemEnabled.size(), 13u);
    for (const auto& [item, enabled] : Services.ItemEnabled)
        EXPECT_FALSE(enabled) << item;
}

TEST_F(LedgerTest, ReturnAllBetsOnAnEmptyTableStillRepaints) {
    rules::ReturnAllBets();
    // A reset table starts with 1000 in cash.
    EXPECT_EQ(TableState.Cash, 1000);
    EXPECT_EQ(CallsStartingWith("Repaint"), (std::vector<std::string>{"RepaintTable"}));
    EXPECT_EQ(Services.Calls.back(), "DrawStatusLine");
}

TEST_F(LedgerTest, HugeTablesSaturateInsteadOfWrapping) {
    TableState.Cash = 2'000'000'000;
    TableState.Bets.Two = 2'000'000'000;
    TableState.Bets.Twelve = 2'000'000'000;
    rules::ComputeTotalOnTable();
    // The two bets add up to 4,000,000,000, well over the 32-bit limit of 2,147,483,647, so the
    // total stops there. Returning them must cap the cash the same way.
    EXPECT_EQ(TableState.TotalOnTable, INT32_MAX);
    rules::ReturnAllBets();
    EXPECT_EQ(TableState.Cash, INT32_MAX);
}

} // namespace
} // namespace rules_test
