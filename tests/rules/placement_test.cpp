// The placement rules of every family and their extras.
#include "rules/bet_catalogue.h"
#include "rules/table_state.h"
#include "tests/rules/table_fixture.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rules_test {
namespace {

using rules::TableState;
using Calls = std::vector<std::string>;

// Drives the placement rules through Offer and TakeBack, then checks the slot, the cash and the
// recorded calls. A test prepares the table fields its rule depends on, such as the point or a
// base bet, and the helpers fill in region, amount and take-back flag. The expectations count from
// a starting cash of 1000. Loops over cases call SetUp again because the fixture runs it once per
// test, and tests comparing exact calls after several actions clear the log in between.
class PlacementTest : public TableTest {};

struct UnitCase {
    int Region;
    std::int32_t BetAmount;
    std::int32_t Placed;
};

TEST_F(PlacementTest, PlaceBetsGoDownInWholeUnitsCountedInFives) {
    // The offer divided by five gives the units, with at least one. On region 6 an offer of 14 is
    // two units of 5, so 10 goes down; on region 8 an offer of 11 is two units of 6, so 12 goes
    // down.
    const UnitCase cases[] = {
        {6, 1, 5},    {6, 4, 5}, {6, 5, 5}, {6, 9, 5}, {6, 14, 10}, {6, 12, 10}, {7, 3, 5},   {10, 25, 25},
        {11, 19, 15}, {8, 1, 6}, {8, 5, 6}, {8, 9, 6}, {8, 10, 12}, {8, 11, 12}, {9, 25, 30},
    };
    for (const UnitCase& c : cases) {
        SetUp();
        Offer(c.Region, c.BetAmount);
        EXPECT_EQ(*rules::SlotOfRegion(c.Region), c.Placed)
            << "region " << c.Region << " offer " << c.BetAmount;
        EXPECT_EQ(TableState.Cash, 1000 - c.Placed);
        EXPECT_TRUE(Services.Calls.empty());
    }
}

TEST_F(PlacementTest, SixOnFiveDollarsLeavesCashBelowZero) {
    TableState.Cash = 5;
    // Five dollars count as one unit, and a unit here costs 6, so the rule spends one more than
    // was offered.
    Offer(8, 5);
    rules::ComputeTotalOnTable();
    EXPECT_EQ(TableState.Cash, -1);
    EXPECT_EQ(TableState.TotalOnTable, 6);
}

struct HornCase {
    std::int32_t Minimum;
    std::int32_t BetAmount;
    std::int32_t Placed; // 0: refused with "INCREASE BET"
};

TEST_F(PlacementTest, HornGoesDownInFoursAndNotBelowTheMinimum) {
    // An offer of 7 holds one whole four, and 4 is below the minimum of 5, so it is refused. With
    // a minimum of 1, an offer of 3 is raised to 4 and 9 drops to 8.
    const HornCase cases[] = {{5, 5, 0}, {5, 6, 0}, {5, 7, 0}, {5, 8, 8}, {1, 3, 4}, {1, 9, 8}, {10, 12, 12}};
    for (const HornCase& c : cases) {
        SetUp();
        TableState.MinimumBet = c.Minimum;
        Offer(20, c.BetAmount);
        EXPECT_EQ(TableState.Bets.Horn, c.Placed) << "minimum " << c.Minimum << " offer " << c.BetAmount;
        EXPECT_EQ(TableState.Cash, 1000 - c.Placed);
        EXPECT_EQ(Services.Calls, c.Placed == 0 ? Calls{"ShowAlert 4"} : Calls{});
    }
}

TEST_F(PlacementTest, FlatBetsAccumulateAndComeBackWhole) {
    for (const rules::BetEntry& bet : rules::BetCatalogue) {
        if (bet.Family != rules::RuleFamily::Flat) {
            continue;
        }
        for (int region : bet.Regions) {
            // Zero marks an unused entry in Regions, and a bet may have several regions that share
            // its slot.
            if (region == 0) {
                continue;
            }
            SetUp();
            Offer(region, 10);
            Offer(region, 15);
            EXPECT_EQ(TableState.Bets.*bet.Slot, 25) << bet.BetName;
            EXPECT_EQ(TableState.Cash, 975);
            TakeBack(region);
            EXPECT_EQ(TableState.Bets.*bet.Slot, 0) << bet.BetName;
            EXPECT_EQ(TableState.Cash, 1000);
            // The restored region must be the one clicked, even when the bet has others.
            EXPECT_EQ(CallsStartingWith("RestoreRegion"), Calls{"RestoreRegion " + std::to_string(region)});
        }
    }
}

TEST_F(PlacementTest, RegionsWithoutARuleDoNothing) {
    TableState.Bets.ComeFour = 10;
    TableState.Bets.DontSix = 10;
    // The list includes a negative and a large id, so the lookup must cope with numbers outside
    // the table. The two standing bets would show up in the cash if a take-back reached them.
    for (int region : {-1, 0, 29, 31, 34, 35, 38, 40, 42, 47, 60, 61, 200}) {
        Offer(region, 10);
        TakeBack(region);
    }
    EXPECT_EQ(TableState.Cash, 1000);
    EXPECT_EQ(TableState.Bets.ComeFour, 10);
    EXPECT_EQ(TableState.Bets.DontSix, 10);
    EXPECT_TRUE(Services.Calls.empty());
}

TEST_F(PlacementTest, PassLineStaysUpWhileAPointStands) {
    TableState.Point = 6;
    Offer(1, 10);
    EXPECT_EQ(TableState.Bets.PassLine, 10);
    EXPECT_TRUE(Services.ItemEnabled[47]);

    ResetServices();
    TakeBack(1);
    EXPECT_EQ(TableState.Bets.PassLine, 10);
    EXPECT_EQ(TableState.Cash, 990);
    // The refusal gives alert 3, yet the odds item is still refreshed and stays on.
    EXPECT_EQ(Services.Calls, (Calls{"ShowAlert 3", "UpdateOddsItem on 47"}));

    TableState.Point = 0;
    ResetServices();
    TakeBack(1);
    EXPECT_EQ(TableState.Bets.PassLine, 0);
    EXPECT_EQ(TableState.Cash, 1000);
    EXPECT_EQ(Services.Calls, (Calls{"RestoreRegion 1", "UpdateOddsItem off 47"}));
}

TEST_F(PlacementTest, ComeAndPassLineTakeOffersWithOrWithoutAPoint) {
    for (std::uint8_t point : {std::uint8_t{0}, std::uint8_t{4}}) {
        SetUp();
        TableState.Point = point;
        Offer(1, 5);
        Offer(5, 5);
        EXPECT_EQ(TableState.Bets.PassLine, 5);
        EXPECT_EQ(TableState.Bets.Come, 5);
    }
}

TEST_F(PlacementTest, TakingBackOneBigBetRedrawsTheOtherInTheSharedSquare) {
    TableState.Bets.BigSix = 10;
    TableState.Bets.BigEight = 20;
    // Restoring region 27 also wipes the chips of region 26, so the 20 still standing there must
    // be drawn after it. Once both are gone, the second take-back needs no redraw.
    TakeBack(27);
    EXPECT_EQ(TableState.Bets.BigSix, 0);
    EXPECT_EQ(Services.Calls, (Calls{"RestoreRegion 27", "RedrawRegionChips 26"}));

    ResetServices();
    TakeBack(26);
    EXPECT_EQ(TableState.Bets.BigEight, 0);
    EXPECT_EQ(TableState.Cash, 1030);
    EXPECT_EQ(Services.Calls, Calls{"RestoreRegion 26"});
}

TEST_F(PlacementTest, OddsAreCappedAtTheMultipleOfTheBaseAndTrimmed) {
    TableState.Point = 8;
    TableState.Bets.PassLine = 10;
    Offer(41, 15);
    EXPECT_EQ(TableState.Bets.PassLineOdds, 15);
    // The cap is twice the base of 10. With 15 already up there is room for 5 of this 10, so the
    // cash falls by 15 and then 5 to 980. The base was written straight into its slot and cost
    // nothing.
    Offer(41, 10);
    EXPECT_EQ(TableState.Bets.PassLineOdds, 20);
    EXPECT_EQ(TableState.Cash, 980);
    Offer(41, 10);
    EXPECT_EQ(TableState.Bets.PassLineOdds, 20);
    EXPECT_EQ(TableState.Cash, 980);
    EXPECT_TRUE(Services.Calls.empty());
}

TEST_F(PlacementTest, OddsWithoutABaseAreIgnored) {
    for (int region = 48; region <= 59; ++region) {
        Offer(region, 10);
    }
    Offer(41, 10);
    EXPECT_EQ(TableState.Cash, 1000);
    rules::ComputeTotalOnTable();
    EXPECT_EQ(TableState.TotalOnTable, 0);
}

struct FourToFiveCase {
    int Region;
    rules::BetSlot Base;
    std::uint8_t Multiple;
    std::int32_t BaseAmount;
    std::int32_t BetAmount;
    std::int32_t Odds;
};

TEST_F(PlacementTest, OddsOfFourBehindPassLineSixOrEightBecomeFive) {
    using L = rules::BetLedger;
    // Regions 41, 50, 51, 56 and 57 raise a final amount of exactly 4 to 5, while 3 stays 3.
    // Region 41 does so with the point at 4, so the raise goes by region and not by the point.
    const FourToFiveCase cases[] = {
        {41, &L::PassLine, 2, 2, 4, 5},                                   // above the cap of 4
        {41, &L::PassLine, 1, 10, 4, 5},  {41, &L::PassLine, 2, 2, 9, 5}, // trimmed to 4, then raised
        {56, &L::ComeSix, 2, 10, 4, 5},   {57, &L::ComeEight, 2, 10, 4, 5}, {50, &L::DontSix, 2, 10, 4, 5},
        {51, &L::DontEight, 2, 10, 4, 5}, {54, &L::ComeFour, 2, 10, 4, 4},  {55, &L::ComeFive, 2, 10, 4, 4},
        {58, &L::ComeNine, 2, 10, 4, 4},  {59, &L::ComeTen, 2, 10, 4, 4},   {48, &L::DontFour, 2, 10, 4, 4},
        {49, &L::DontFive, 2, 10, 4, 4},  {52, &L::DontNine, 2, 10, 4, 4},  {53, &L::DontTen, 2, 10, 4, 4},
        {56, &L::ComeSix, 2, 10, 3, 3},
    };
    for (const FourToFiveCase& c : cases) {
        SetUp();
        TableState.Point = 4;
        TableState.OddsMultiple = c.Multiple;
        TableState.Bets.*c.Base = c.BaseAmount;
        TableState.Cash = 100;
        Offer(c.Region, c.BetAmount);
        EXPECT_EQ(*rules::SlotOfRegion(c.Region), c.Odds)
            << "region " << c.Region << " offer " << c.BetAmount;
        // The raised amount is charged, not the offer: an offer of 4 that becomes 5 leaves 95.
        EXPECT_EQ(TableState.Cash, 100 - c.Odds);
    }
}

TEST_F(PlacementTest, OddsTakeBackReturnsTheComeOrDontBetWithIt) {
    TableState.Bets.ComeFour = 10;
    TableState.Bets.ComeFourOdds = 20;
    TakeBack(54);
    // The base of 10 and the odds of 20 both return to the starting 1000.
    EXPECT_EQ(TableState.Cash, 1030);
    EXPECT_EQ(TableState.Bets.ComeFour, 0);
    EXPECT_EQ(TableState.Bets.ComeFourOdds, 0);
    // The odds item of the come bet goes grey with it.
    EXPECT_EQ(Services.Calls, (Calls{"RestoreRegion 54", "UpdateOddsItem off 48"}));

    TableState.Bets.DontNine = 7;
    TakeBack(52);
    EXPECT_EQ(TableState.Cash, 1037);
    EXPECT_EQ(TableState.Bets.DontNine, 0);

    TableState.Point = 5;
    TableState.Bets.PassLine = 10;
    TableState.Bets.PassLineOdds = 20;
    // Pass line odds come back alone, because the line bet must stay up while the point stands.
    TakeBack(41);
    EXPECT_EQ(TableState.Cash, 1057);
    EXPECT_EQ(TableState.Bets.PassLine, 10);
    EXPECT_EQ(TableState.Bets.PassLineOdds, 0);

    ResetServices();
    // A take-back with nothing on the number still restores the region and refreshes the item, but
    // pays nothing.
    TakeBack(58);
    EXPECT_EQ(TableState.Cash, 1057);
    EXPECT_EQ(Services.Calls, (Calls{"RestoreRegion 58", "UpdateOddsItem off 52"}));
}

TEST_F(PlacementTest, NoRuleChecksTheCash) {
    TableState.Cash = 3;
    // The whole 50 goes up against a cash of 3, so a spending limit has to be applied before the
    // rule runs.
    Offer(2, 50);
    EXPECT_EQ(TableState.Bets.Field, 50);
    EXPECT_EQ(TableState.Cash, -47);
}

TEST_F(PlacementTest, HugeOffersSaturateInsteadOfWrapping) {
    TableState.Bets.Field = INT32_MAX - 5;
    TableState.Cash = INT32_MIN + 5;
    // Slot and cash are clamped separately, so at these limits their sum is no longer preserved.
    Offer(2, 10);
    EXPECT_EQ(TableState.Bets.Field, INT32_MAX);
    EXPECT_EQ(TableState.Cash, INT32_MIN);

    TableState.Cash = 0;
    // The offer makes 429496729 units of 6, or 2576980374. The slot stops at INT32_MAX, but the
    // cash is charged the full product: charging the clamped amount would end one above INT32_MIN.
    Offer(8, INT32_MAX); // the units of six pass the 32-bit range
    EXPECT_EQ(TableState.Bets.Six, INT32_MAX);
    EXPECT_EQ(TableState.Cash, INT32_MIN);
}

} // namespace
} // namespace rules_test
