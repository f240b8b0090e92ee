// The placement rules of every family and their extras.
#include "rules/bet_catalogue.h"
#include "rules/table_state.h"
#include "tests/ids/bet_ids.h"
#include "tests/rules/table_fixture.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rules_test {
namespace {

using bet_ids::Item;
using bet_ids::L;
using bet_ids::Region;
using rules::TableState;
using Calls = std::vector<std::string>;

// Offers and takes back amounts on single regions and compares the slot, the cash and the recorded
// service calls. Most expectations follow from a start with 1000 in cash and empty slots, which is
// why loops over cases call SetUp again before each one. Bets written straight into the slots are
// not charged to the cash, so taking them back lifts it above 1000. Comparing whole call lists
// also pins the order of the calls.
class PlacementTest : public RulesTest {};

struct UnitCase {
    int Region;
    std::int32_t BetAmount;
    std::int32_t Placed;
};

// The offer is divided by 5, dropping the rest, with at least one unit; a unit costs 5 on four,
// five, nine and ten, and 6 on six and eight. An offer of 9 on six is one unit and places 6, while
// 10 is two units and places 12, more than was offered.
TEST_F(PlacementTest, PlaceBetsGoDownInWholeUnitsCountedInFives) {
    const UnitCase cases[] = {
        {Region(&L::Four), 1, 5},  {Region(&L::Four), 4, 5},   {Region(&L::Four), 5, 5},
        {Region(&L::Four), 9, 5},  {Region(&L::Four), 14, 10}, {Region(&L::Four), 12, 10},
        {Region(&L::Five), 3, 5},  {Region(&L::Nine), 25, 25}, {Region(&L::Ten), 19, 15},
        {Region(&L::Six), 1, 6},   {Region(&L::Six), 5, 6},    {Region(&L::Six), 9, 6},
        {Region(&L::Six), 10, 12}, {Region(&L::Six), 11, 12},  {Region(&L::Eight), 25, 30},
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
    // One unit of six costs 6, so 5 in cash ends at -1 and the bet still stands.
    TableState.Cash = 5;
    Offer(Region(&L::Six), 5);
    rules::ComputeTotalOnTable();
    EXPECT_EQ(TableState.Cash, -1);
    EXPECT_EQ(TableState.TotalOnTable, 6);
}

struct HornCase {
    std::int32_t Minimum;
    std::int32_t BetAmount;
    std::int32_t Placed; // 0: refused with "INCREASE BET"
};

// The offer is cut to a multiple of 4, but to no less than 4, and only then compared with the
// minimum. With a minimum of 5, an offer of 7 becomes 4 and is refused, though 7 itself is above
// the minimum; 8 stays 8 and goes down. A refusal leaves slot and cash alone.
TEST_F(PlacementTest, HornGoesDownInFoursAndNotBelowTheMinimum) {
    const HornCase cases[] = {{5, 5, 0}, {5, 6, 0}, {5, 7, 0}, {5, 8, 8}, {1, 3, 4}, {1, 9, 8}, {10, 12, 12}};
    for (const HornCase& c : cases) {
        SetUp();
        TableState.MinimumBet = c.Minimum;
        Offer(Region(&L::Horn), c.BetAmount);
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
            // A region of 0 in the catalogue is an unused entry. A bet with several regions is
            // tried on each of them from a fresh table.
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
            EXPECT_EQ(CallsStartingWith("RestoreRegion"), Calls{"RestoreRegion " + std::to_string(region)});
        }
    }
}

TEST_F(PlacementTest, RegionsWithoutARuleDoNothing) {
    // These two bets stand without having been charged, so a region that wrongly gave one back
    // would lift the cash to 1010.
    TableState.Bets.ComeFour = 10;
    TableState.Bets.DontSix = 10;
    for (int region :
         {-1, 0, Region(&L::DontFour), Region(&L::DontSix), Region(&L::DontTen), rules::FirstStripRegion,
          rules::FirstStripRegion + 3, rules::FirstStripRegion + 5, Region(&L::ComeFour), Region(&L::ComeTen),
          rules::NoRegion, rules::NoRegion + 1, 200}) {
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
    Offer(Region(&L::PassLine), 10);
    EXPECT_EQ(TableState.Bets.PassLine, 10);
    EXPECT_TRUE(Services.ItemEnabled[Item(&L::PassLineOdds)]);

    ResetServices();
    // Refused while the point is 6: the bet stays, the cash stays at 990, and the odds item is
    // still refreshed as on.
    TakeBack(Region(&L::PassLine));
    EXPECT_EQ(TableState.Bets.PassLine, 10);
    EXPECT_EQ(TableState.Cash, 990);
    EXPECT_EQ(Services.Calls, (Calls{"ShowAlert 3", CallOn("UpdateOddsItem on", Item(&L::PassLineOdds))}));

    // Without a point the same request gives the 10 back, restores the region and turns the odds
    // item off.
    TableState.Point = 0;
    ResetServices();
    TakeBack(Region(&L::PassLine));
    EXPECT_EQ(TableState.Bets.PassLine, 0);
    EXPECT_EQ(TableState.Cash, 1000);
    EXPECT_EQ(Services.Calls, (Calls{CallOn("RestoreRegion", Region(&L::PassLine)),
                                     CallOn("UpdateOddsItem off", Item(&L::PassLineOdds))}));
}

TEST_F(PlacementTest, ComeAndPassLineTakeOffersWithOrWithoutAPoint) {
    for (std::uint8_t point : {std::uint8_t{0}, std::uint8_t{4}}) {
        SetUp();
        TableState.Point = point;
        Offer(Region(&L::PassLine), 5);
        Offer(Region(&L::Come), 5);
        EXPECT_EQ(TableState.Bets.PassLine, 5);
        EXPECT_EQ(TableState.Bets.Come, 5);
    }
}

TEST_F(PlacementTest, TakingBackOneBigBetRedrawsTheOtherInTheSharedSquare) {
    TableState.Bets.BigSix = 10;
    TableState.Bets.BigEight = 20;
    // Both bets are drawn in one square, so restoring it for the six also wipes the chips of the
    // eight. They must be redrawn after the restore, not before it.
    TakeBack(Region(&L::BigSix));
    EXPECT_EQ(TableState.Bets.BigSix, 0);
    EXPECT_EQ(Services.Calls, (Calls{CallOn("RestoreRegion", Region(&L::BigSix)),
                                     CallOn("RedrawRegionChips", Region(&L::BigEight))}));

    ResetServices();
    TakeBack(Region(&L::BigEight));
    EXPECT_EQ(TableState.Bets.BigEight, 0);
    EXPECT_EQ(TableState.Cash, 1030);
    // The six is already empty, so there is nothing to redraw after the restore.
    EXPECT_EQ(Services.Calls, Calls{CallOn("RestoreRegion", Region(&L::BigEight))});
}

// The cap here is twice the base of 10. The second offer would make 15 + 10 = 25, is trimmed to 20
// and costs only the 5 that went down; the third adds nothing. No alert is shown for the trimming.
TEST_F(PlacementTest, OddsAreCappedAtTheMultipleOfTheBaseAndTrimmed) {
    TableState.Point = 8;
    TableState.Bets.PassLine = 10;
    Offer(Region(&L::PassLineOdds), 15);
    EXPECT_EQ(TableState.Bets.PassLineOdds, 15);
    Offer(Region(&L::PassLineOdds), 10);
    EXPECT_EQ(TableState.Bets.PassLineOdds, 20);
    EXPECT_EQ(TableState.Cash, 980);
    Offer(Region(&L::PassLineOdds), 10);
    EXPECT_EQ(TableState.Bets.PassLineOdds, 20);
    EXPECT_EQ(TableState.Cash, 980);
    EXPECT_TRUE(Services.Calls.empty());
}

TEST_F(PlacementTest, OddsWithoutABaseAreIgnored) {
    // Walks the region numbers from the first don't odds to the last come odds, which relies on
    // them being numbered in one run.
    for (int region = Region(&L::DontFourOdds); region <= Region(&L::ComeTenOdds); ++region) {
        Offer(region, 10);
    }
    Offer(Region(&L::PassLineOdds), 10);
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

// The raise comes after the trimming and may pass the cap: a base of 2 at multiple 2 allows 4, an
// offer of 9 is trimmed to 4, and 5 goes down. The cash pays the raised amount. Other numbers keep
// their 4, and an offer of 3 on six stays 3.
TEST_F(PlacementTest, OddsOfFourBehindPassLineSixOrEightBecomeFive) {
    const FourToFiveCase cases[] = {
        {Region(&L::PassLineOdds), &L::PassLine, 2, 2, 4, 5}, // above the cap of 4
        {Region(&L::PassLineOdds), &L::PassLine, 1, 10, 4, 5},
        {Region(&L::PassLineOdds), &L::PassLine, 2, 2, 9, 5}, // trimmed to 4, then raised
        {Region(&L::ComeSixOdds), &L::ComeSix, 2, 10, 4, 5},
        {Region(&L::ComeEightOdds), &L::ComeEight, 2, 10, 4, 5},
        {Region(&L::DontSixOdds), &L::DontSix, 2, 10, 4, 5},
        {Region(&L::DontEightOdds), &L::DontEight, 2, 10, 4, 5},
        {Region(&L::ComeFourOdds), &L::ComeFour, 2, 10, 4, 4},
        {Region(&L::ComeFiveOdds), &L::ComeFive, 2, 10, 4, 4},
        {Region(&L::ComeNineOdds), &L::ComeNine, 2, 10, 4, 4},
        {Region(&L::ComeTenOdds), &L::ComeTen, 2, 10, 4, 4},
        {Region(&L::DontFourOdds), &L::DontFour, 2, 10, 4, 4},
        {Region(&L::DontFiveOdds), &L::DontFive, 2, 10, 4, 4},
        {Region(&L::DontNineOdds), &L::DontNine, 2, 10, 4, 4},
        {Region(&L::DontTenOdds), &L::DontTen, 2, 10, 4, 4},
        {Region(&L::ComeSixOdds), &L::ComeSix, 2, 10, 3, 3},
    };
    for (const FourToFiveCase& c : cases) {
        SetUp();
        // The point is 4 in every case, so the pass line rows show that its odds are raised even
        // when the point is neither six nor eight.
        TableState.Point = 4;
        TableState.OddsMultiple = c.Multiple;
        TableState.Bets.*c.Base = c.BaseAmount;
        TableState.Cash = 100;
        Offer(c.Region, c.BetAmount);
        EXPECT_EQ(*rules::SlotOfRegion(c.Region), c.Odds)
            << "region " << c.Region << " offer " << c.BetAmount;
        EXPECT_EQ(TableState.Cash, 100 - c.Odds);
    }
}

TEST_F(PlacementTest, OddsTakeBackReturnsTheComeOrDontBetWithIt) {
    TableState.Bets.ComeFour = 10;
    TableState.Bets.ComeFourOdds = 20;
    // Returns both amounts, 10 + 20, and empties both slots.
    TakeBack(Region(&L::ComeFourOdds));
    EXPECT_EQ(TableState.Cash, 1030);
    EXPECT_EQ(TableState.Bets.ComeFour, 0);
    EXPECT_EQ(TableState.Bets.ComeFourOdds, 0);
    // The odds item of the come bet goes grey with it.
    EXPECT_EQ(Services.Calls, (Calls{CallOn("RestoreRegion", Region(&L::ComeFourOdds)),
                                     CallOn("UpdateOddsItem off", Item(&L::ComeFourOdds))}));

    // A base without odds comes back through the odds region too: 1030 + 7 = 1037.
    TableState.Bets.DontNine = 7;
    TakeBack(Region(&L::DontNineOdds));
    EXPECT_EQ(TableState.Cash, 1037);
    EXPECT_EQ(TableState.Bets.DontNine, 0);

    TableState.Point = 5;
    TableState.Bets.PassLine = 10;
    TableState.Bets.PassLineOdds = 20;
    // The pass line differs from come and don't bets: with a point standing only its odds come
    // back, 1037 + 20 = 1057.
    TakeBack(Region(&L::PassLineOdds));
    EXPECT_EQ(TableState.Cash, 1057);
    EXPECT_EQ(TableState.Bets.PassLine, 10);
    EXPECT_EQ(TableState.Bets.PassLineOdds, 0);

    ResetServices();
    // With nothing to return the cash stays the same, yet the region is restored and the item
    // turned off all the same.
    TakeBack(Region(&L::ComeNineOdds));
    EXPECT_EQ(TableState.Cash, 1057);
    EXPECT_EQ(Services.Calls, (Calls{CallOn("RestoreRegion", Region(&L::ComeNineOdds)),
                                     CallOn("UpdateOddsItem off", Item(&L::ComeNineOdds))}));
}

TEST_F(PlacementTest, NoRuleChecksTheCash) {
    // An offer of 50 against 3 in cash goes down in full and leaves -47, so a caller that wants a
    // limit has to check before the rule runs.
    TableState.Cash = 3;
    Offer(Region(&L::Field), 50);
    EXPECT_EQ(TableState.Bets.Field, 50);
    EXPECT_EQ(TableState.Cash, -47);
}

TEST_F(PlacementTest, HugeOffersSaturateInsteadOfWrapping) {
    // Both values start 5 short of their limits, so an offer of 10 would carry each past its end;
    // they stop at the limits.
    TableState.Bets.Field = INT32_MAX - 5;
    TableState.Cash = INT32_MIN + 5;
    Offer(Region(&L::Field), 10);
    EXPECT_EQ(TableState.Bets.Field, INT32_MAX);
    EXPECT_EQ(TableState.Cash, INT32_MIN);

    TableState.Cash = 0;
    Offer(Region(&L::Six), INT32_MAX); // the units of six pass the 32-bit range
    EXPECT_EQ(TableState.Bets.Six, INT32_MAX);
    // The offer makes 429496729 units, which cost 2576980374. The slot stops at INT32_MAX, but the
    // cash is charged more than that: taking only INT32_MAX from 0 would end one above INT32_MIN.
    EXPECT_EQ(TableState.Cash, INT32_MIN);
}

} // namespace
} // namespace rules_test
