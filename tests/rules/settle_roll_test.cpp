// The order of settlement, the line bets on the numbers, the sweep on a seven and the point.
#include "rules/bet_catalogue.h"
#include "rules/settlement.h"
#include "rules/table_state.h"
#include "tests/ids/bet_ids.h"
#include "tests/rules/table_fixture.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace rules_test {
namespace {

using bet_ids::Item;
using bet_ids::L;
using bet_ids::Region;
using rules::TableState;
using Calls = std::vector<std::string>;

// Settles rolls against hand-written tables and checks the ledger, the cash and the recorded
// service calls. A test writes bets, point and cash straight into TableState, so stakes set this
// way are not charged to the cash, then throws through Roll, which runs the settlement. Winner
// dialogs without a scripted answer keep the same bet and pay the win into the cash. Tests with
// several scenes call SetUp for a fresh table, or ResetServices to clear the log while the hand
// goes on.
class SettleRollTest : public RulesTest {
protected:
    static Calls DialogNames() {
        Calls names;
        for (const std::string& call : CallsStartingWith("ShowWinner ")) {
            // "ShowWinner <name> <bet> <win> <total>": keep the name.
            std::string name = call.substr(11);
            // Cuts the three numbers from the right because bet names can contain spaces: "Don't
            // Pass 5 5 3" shrinks to "Don't Pass 5 5", "Don't Pass 5" and then "Don't Pass".
            for (int i = 0; i < 3; ++i) {
                name = name.substr(0, name.rfind(' '));
            }
            names.push_back(name);
        }
        return names;
    }
};

TEST_F(SettleRollTest, WinnerDialogsFollowTheResolverOrder) {
    auto& bets = TableState.Bets;
    // Assigned in the reverse of the expected dialog order, which shows that the order comes from
    // settlement and not from the way the bets were made.
    bets.AnyCraps = bets.CAndE = bets.Horn = bets.Two = bets.Field = 5;
    Roll(1, 1);
    EXPECT_EQ(DialogNames(), (Calls{"Field", "Aces", "Horn", "C and E", "Any Craps"}));

    // Clears the bets of the previous scene. The reference stays good, as it names a member of the
    // global table.
    SetUp();
    TableState.Point = 4;
    bets.Three = bets.DontPass = bets.DontCome = bets.Field = bets.AnyCraps = bets.CAndE = bets.Horn = 5;
    Roll(1, 2);
    EXPECT_EQ(DialogNames(),
              (Calls{"Field", "Don't Come", "Don't Pass", "Three", "Horn", "C and E", "Any Craps"}));

    SetUp();
    bets.PassLine = bets.Come = bets.Field = bets.Eleven = bets.Horn = bets.CAndE = 5;
    Roll(5, 6);
    EXPECT_EQ(DialogNames(), (Calls{"Pass Line", "Field", "Come", "Eleven", "Horn", "C and E"}));

    SetUp();
    TableState.Point = 6;
    // Six is a whole unit for the place six, so that bet needs no rounding here and the scene is
    // about order alone.
    bets.HardSix = bets.BigSix = bets.Six = bets.PassLine = 6;
    Roll(3, 3);
    EXPECT_EQ(DialogNames(), (Calls{"Pass Line", "Six", "Big Six", "Hard Six"}));
}

TEST_F(SettleRollTest, AHandFromComeOutToSevenOut) {
    TableState.Bets.PassLine = 10;
    // The stake is taken off by hand to mimic a placed bet: 1000 less the 10 on the pass line.
    TableState.Cash = 990;
    Roll(2, 4);
    EXPECT_EQ(TableState.Point, 6);
    EXPECT_EQ(Services.ItemText[rules::DontBetItem], "&Don't Come");
    EXPECT_EQ(CallsStartingWith("DrawPuck"), Calls{"DrawPuck 6"});
    // The odds item opens because both conditions now hold: a pass line bet stands and the point
    // is up.
    EXPECT_TRUE(Services.ItemEnabled[Item(&L::PassLineOdds)]);

    TableState.Bets.Come = 5;
    TableState.Cash = 985;
    ResetServices();
    Roll(3, 5);
    EXPECT_EQ(TableState.Bets.ComeEight, 5);
    EXPECT_EQ(TableState.Bets.Come, 0);
    // The number is redrawn before the emptied come box, and the comparison is sensitive to that
    // order.
    EXPECT_EQ(CallsStartingWith("RedrawRegionChips"),
              (Calls{CallOn("RedrawRegionChips", Region(&L::ComeEight)),
                     CallOn("RedrawRegionChips", Region(&L::Come))}));
    EXPECT_TRUE(Services.ItemEnabled[Item(&L::ComeEightOdds)]);

    ResetServices();
    Roll(4, 4);
    // The come bet returns its stake of 5 with a win of 5, so 985 becomes 995. The pass line is
    // not decided by this eight.
    EXPECT_EQ(TableState.Cash, 995);
    EXPECT_EQ(TableState.Bets.ComeEight, 0);
    EXPECT_EQ(CallsStartingWith("RestoreRegionById"),
              Calls{CallOn("RestoreRegionById", Region(&L::ComeEightOdds))});
    EXPECT_FALSE(Services.ItemEnabled[Item(&L::ComeEightOdds)]);

    ResetServices();
    Roll(3, 4);
    EXPECT_EQ(TableState.Bets.PassLine, 0);
    EXPECT_EQ(TableState.PointsLost, 1);
    EXPECT_EQ(TableState.PointsMade, 0);
    EXPECT_EQ(TableState.Point, 0);
    EXPECT_EQ(Services.ItemText[rules::DontBetItem], "&Don't Pass");
    EXPECT_TRUE(CallsStartingWith("DrawPuck").empty()); // the sweep's repaint showed the puck off
    EXPECT_EQ(CallsStartingWith("Repaint"), Calls{"RepaintAfterSeven"});
    EXPECT_FALSE(Services.ItemEnabled[Item(&L::PassLineOdds)]);
    // The lost 10 left the cash when the bet was made, so the seven out takes nothing more.
    EXPECT_EQ(TableState.Cash, 995);
}

TEST_F(SettleRollTest, ComeOutSevenPaysThePassLineAndTheSweepKeepsIt) {
    // Runs the same come-out seven with the numbers' bets off and then working; the pass line must
    // come out the same either way.
    for (std::uint8_t workOnCome : {std::uint8_t{0}, std::uint8_t{1}}) {
        SetUp();
        TableState.BetsWorkOnCome = workOnCome;
        TableState.Bets.PassLine = 10;
        Roll(3, 4);
        EXPECT_EQ(CallsStartingWith("ShowWinner"), Calls{"ShowWinner Pass Line 10 10 7"});
        EXPECT_EQ(TableState.Cash, 1010);
        EXPECT_EQ(TableState.Bets.PassLine, 10);
        EXPECT_EQ(TableState.PointsLost, 0);
    }
    // With bets working the sweep repaints and draws the pass line chips again.
    const Calls& calls = Services.Calls;
    const auto repaint = std::find(calls.begin(), calls.end(), "RepaintAfterSeven");
    // Stops the test here if no repaint was recorded, because the next line dereferences a
    // position after it.
    ASSERT_NE(repaint, calls.end());
    EXPECT_EQ(*(repaint + 1), CallOn("RedrawRegionChips", Region(&L::PassLine)));
}

TEST_F(SettleRollTest, PointMadePaysThePassLineOddsStraightIntoTheCash) {
    TableState.Point = 6;
    TableState.Bets.PassLine = 10;
    TableState.Bets.PassLineOdds = 25;
    Roll(1, 5);
    EXPECT_EQ(CallsStartingWith("ShowWinner"), Calls{"ShowWinner Pass Line 10 10 6"});
    // The line wins 10 and its stake stays on the table. The odds come back whole, 25 plus 30 at 6
    // to 5, and get no winner dialog of their own.
    EXPECT_EQ(TableState.Cash, 1000 + 10 + 25 + 30);
    EXPECT_EQ(TableState.Bets.PassLineOdds, 0);
    EXPECT_EQ(TableState.Point, 0);
    EXPECT_EQ(TableState.PointsMade, 1);
    EXPECT_EQ(CallsStartingWith("DrawPuck"), Calls{"DrawPuck 0"});
    EXPECT_EQ(Services.ItemText[rules::DontBetItem], "&Don't Pass");
}

TEST_F(SettleRollTest, ComeOddsArePaidByTheComeBetsOwnNumber) {
    TableState.Point = 8;
    TableState.Bets.ComeFive = 5;
    TableState.Bets.ComeFiveOdds = 7;
    Roll(2, 3);
    // The bet returns 5 + 5. The odds return 7 + 10, as 3 to 2 on 7 is 10.5 and the half dollar is
    // dropped. Paid by the table's point of eight at 6 to 5, the odds would win only 8 and the
    // cash would stop at 1025.
    EXPECT_EQ(TableState.Cash, 1027);
    EXPECT_EQ(TableState.Bets.ComeFive, 0);
    EXPECT_EQ(TableState.Bets.ComeFiveOdds, 0);
    EXPECT_TRUE(CallsStartingWith("ShowWinner").empty());
}

// Seven is the winning number for the don't bets and the losing one for the place, come, hardway
// and line bets. Returned stakes count as gains here, as none was charged when the slots were
// filled.
TEST_F(SettleRollTest, SevenOutPaysTheDontNumbersAndSweepsTheRest) {
    auto& bets = TableState.Bets;
    TableState.Point = 4;
    bets.DontTen = 10;
    bets.DontTenOdds = 20;
    bets.DontSix = 12;
    bets.DontSixOdds = 12;
    bets.Ten = 30;
    bets.ComeNine = bets.ComeNineOdds = bets.HardSix = bets.BigEight = bets.PassLine = bets.PassLineOdds = 5;
    // A come bet still in its box has no number yet, so the seven that ends the hand is a win for
    // it.
    bets.Come = bets.Seven = 5;
    Roll(3, 4);
    // Don't ten doubled and its odds at 1 to 2, don't six doubled and its odds at 5 to 6, then the
    // wins of the come box and the seven; the place ten is swept without pay.
    EXPECT_EQ(TableState.Cash, 1000 + 20 + (20 + 10) + 24 + (12 + 10) + 5 + 20);
    // TotalOnTable is a stored figure, so it is recomputed before the check.
    rules::ComputeTotalOnTable();
    // Only the come bet (won in its box) and the seven stay.
    EXPECT_EQ(TableState.TotalOnTable, 10);
    EXPECT_EQ(bets.Come, 5);
    EXPECT_EQ(bets.Seven, 5);
}

TEST_F(SettleRollTest, DontPassOnTheComeOut) {
    TableState.Bets.DontPass = 10;
    // Two is barred for the don't pass: the bet neither wins nor loses, and no dialog appears.
    Roll(1, 1);
    EXPECT_EQ(TableState.Bets.DontPass, 10);
    EXPECT_EQ(TableState.Cash, 1000);
    EXPECT_TRUE(CallsStartingWith("ShowWinner").empty());

    ResetServices();
    Roll(6, 6);
    EXPECT_EQ(CallsStartingWith("ShowWinner"), Calls{"ShowWinner Don't Pass 10 10 12"});

    // Eleven beats the don't pass on the come-out. The point is still off, so the next roll can
    // set it.
    Roll(5, 6);
    EXPECT_EQ(TableState.Bets.DontPass, 0);

    TableState.Bets.DontPass = 10;
    ResetServices();
    Roll(4, 5);
    // Nine becomes the point and the don't pass bet moves to that number, leaving its box free.
    EXPECT_EQ(TableState.Bets.DontNine, 10);
    EXPECT_EQ(TableState.Bets.DontPass, 0);
    EXPECT_EQ(CallsStartingWith("RedrawRegionChips"),
              (Calls{CallOn("RedrawRegionChips", Region(&L::DontNine)),
                     CallOn("RedrawRegionChips", Region(&L::DontPass))}));

    // The point of nine is made: the don't bet on nine loses.
    ResetServices();
    Roll(3, 6);
    EXPECT_EQ(TableState.Bets.DontNine, 0);
    EXPECT_EQ(CallsStartingWith("RestoreRegionById"),
              Calls{CallOn("RestoreRegionById", Region(&L::DontNine))});
}

TEST_F(SettleRollTest, BetsMovingOntoAnOccupiedNumberAddUp) {
    // On the come-out the numbers' bets are off, so an earlier bet still stands there.
    auto& bets = TableState.Bets;
    bets.DontNine = 10;
    bets.DontNineOdds = 6;
    bets.DontPass = 5;
    bets.ComeNine = 20;
    bets.Come = 7;
    Roll(4, 5);
    // The moving bets join those already there: 10 + 5 on the don't side and 20 + 7 on the come
    // side. Odds have a slot of their own and must not absorb any of it.
    EXPECT_EQ(bets.DontNine, 15);
    EXPECT_EQ(bets.DontNineOdds, 6);
    EXPECT_EQ(bets.ComeNine, 27);
    EXPECT_EQ(bets.DontPass, 0);
    EXPECT_EQ(bets.Come, 0);
    EXPECT_EQ(TableState.Cash, 1000);
}

TEST_F(SettleRollTest, AllBetsOffTouchesNoBetButStillMovesThePoint) {
    auto& bets = TableState.Bets;
    TableState.AllBetsOff = 1;
    TableState.Point = 5;
    bets.PassLine = bets.Field = bets.Seven = bets.Six = bets.DontFive = 10;
    // A copy of the whole ledger, so that a change in any slot shows up, not just in those filled
    // here.
    const rules::BetLedger before = bets;
    Roll(3, 4);
    EXPECT_TRUE(before == bets);
    EXPECT_EQ(TableState.Cash, 1000);
    EXPECT_EQ(TableState.Point, 0);
    EXPECT_EQ(TableState.PointsLost, 1);
    EXPECT_EQ(Services.ItemText[rules::DontBetItem], "&Don't Pass");
    // The puck gets a draw call of its own here, unlike a seven out with bets working, where the
    // repaint already shows it off.
    EXPECT_EQ(CallsStartingWith("DrawPuck"), Calls{"DrawPuck 0"});
    EXPECT_TRUE(CallsStartingWith("ShowWinner").empty());

    TableState.Point = 8;
    // Eight would win for the pass line and lose for the field, yet the ledger must still equal
    // the copy while the point counts as made.
    Roll(6, 2);
    EXPECT_EQ(TableState.PointsMade, 1);
    EXPECT_TRUE(before == bets);
}

TEST_F(SettleRollTest, ComeOutRollsLeaveTheNumbersAloneUnlessBetsWork) {
    auto& bets = TableState.Bets;
    bets.ComeSix = bets.ComeSixOdds = bets.DontEight = bets.DontEightOdds = 10;
    bets.Four = bets.HardFour = bets.BigSix = bets.BigEight = 10;
    const rules::BetLedger before = bets;
    for (auto [pips1, pips2] : {std::pair{3, 4}, std::pair{2, 2}}) {
        // Puts both throws on the come-out. The seven leaves the point at 0, while the 2-2 sets it
        // to four.
        TableState.Point = 0;
        Roll(pips1, pips2);
        EXPECT_TRUE(before == bets) << pips1 + pips2;
    }
    EXPECT_EQ(TableState.PointsLost + TableState.PointsMade, 0);
    EXPECT_EQ(TableState.Cash, 1000);

    // Takes down the four set by the last throw, so this seven is again a come-out roll, now with
    // the numbers working.
    TableState.Point = 0;
    TableState.BetsWorkOnCome = 1;
    Roll(3, 4);
    rules::ComputeTotalOnTable();
    EXPECT_EQ(TableState.TotalOnTable, 0);
    // The don't bet returns 10 + 10. Its odds return the stake of 10 plus 8, as 5 to 6 on 10 is
    // 8.33 and the fraction is dropped. The other bets lose, which leaves the table empty.
    EXPECT_EQ(TableState.Cash, 1000 + 20 + 10 + 8); // the don't eight and its lay odds
}

TEST_F(SettleRollTest, PlaceBetsStayInWholeUnits) {
    // Slot is the bet under test and Slot_ what must remain in it. Forty-five on five wins 63 at 7
    // to 5; the parlay of 108 is cut to 105 and 3 goes to the cash. Seven on four wins 12 at 9 to
    // 5; the bet is cut to 5 and the odd 2 joins the win, making 14.
    struct Case {
        rules::BetSlot Slot;
        std::int32_t Bet;
        int Pips1, Pips2;
        WinnerChoice Choice;
        std::int32_t Slot_;
        std::int32_t CashGain;
    };
    const Case cases[] = {
        {&L::Five, 45, 1, 4, WinnerChoice::Parlay, 105, 3},
        {&L::Six, 6, 2, 4, WinnerChoice::Parlay, 12, 1},
        {&L::Six, 6, 2, 4, WinnerChoice::SameBet, 6, 7},
        {&L::Six, 6, 2, 4, WinnerChoice::TakeAllBack, 0, 13},
        {&L::Four, 7, 1, 3, WinnerChoice::SameBet, 5, 14},
        {&L::Eight, 30, 2, 6, WinnerChoice::Parlay, 60, 5},
    };
    for (const Case& c : cases) {
        SetUp();
        // Keeps the numbers' bets working with a point that no case throws, so the place bet alone
        // is decided.
        TableState.Point = 9;
        TableState.Bets.*c.Slot = c.Bet;
        // Queued after SetUp, which would otherwise clear it.
        Services.Answers.push_back(c.Choice);
        Roll(c.Pips1, c.Pips2);
        EXPECT_EQ(TableState.Bets.*c.Slot, c.Slot_) << c.Bet;
        EXPECT_EQ(TableState.Cash, 1000 + c.CashGain) << c.Bet;
    }
}

TEST_F(SettleRollTest, OddsPayTrueAndLayOdds) {
    // Paid is stake plus win, with fractions dropped. Seven on six at 6 to 5 wins 8 and pays 15;
    // seven laid against five at 2 to 3 wins 4 and pays 11. A number that is not a point pays 0
    // and does not return the stake. The last odds case stops at the 32-bit limit.
    struct Case {
        bool Lay;
        std::int32_t Amount;
        int Number;
        std::int32_t Paid;
    };
    const Case cases[] = {
        {false, 7, 6, 15}, {false, 5, 6, 11},  {false, 7, 9, 17},
        {false, 7, 4, 21}, {false, 7, 10, 21}, {false, 3, 5, 7},
        {false, 7, 7, 0},  {true, 7, 4, 10},   {true, 6, 6, 11},
        {true, 7, 5, 11},  {true, 7, 9, 11},   {true, 7, 8, 12},
        {true, 7, 10, 10}, {true, 7, 3, 0},    {false, INT32_MAX, 4, INT32_MAX - 1000},
    };
    for (const Case& c : cases) {
        // Reset by hand, since the pay functions add straight to the cash and the cases share one
        // table.
        TableState.Cash = 1000;
        if (c.Lay) {
            rules::PayLayOdds(c.Amount, c.Number);
        } else {
            rules::PayOdds(c.Amount, c.Number);
        }
        EXPECT_EQ(TableState.Cash, 1000 + static_cast<std::int64_t>(c.Paid))
            << c.Amount << " on " << c.Number;
    }
}

TEST_F(SettleRollTest, OddsItemsFollowTheirBaseBetAndThePoint) {
    TableState.Bets.DontFour = 10;
    TableState.Bets.ComeTen = 10;
    // Sets the point at five. The bets on four and ten are not decided, so their odds items open,
    // while the pass line odds stay shut for want of a pass line bet.
    Roll(2, 3);
    for (int item = rules::FirstOddsItem; item <= rules::LastOddsItem; ++item) {
        EXPECT_EQ(Services.ItemEnabled[item], item == Item(&L::ComeTenOdds) || item == Item(&L::DontFourOdds))
            << item;
    }
    EXPECT_EQ(CallsStartingWith("UpdateOddsItem").size(), 13u);
    // The refresh comes last, after the point and the status line.
    const auto& calls = Services.Calls;
    // With thirteen updates in the roll, the call fourteenth from the end is the last one before
    // the refresh.
    EXPECT_EQ(calls[calls.size() - 14], "DrawStatusLine");
}

TEST_F(SettleRollTest, EstablishingAPointErasesThePuckStripFirst) {
    Roll(5, 5);
    EXPECT_EQ(Services.Calls[0], "ErasePuckStrip");
    EXPECT_EQ(Services.Calls[1], CallOn("RelabelMenuItem", rules::DontBetItem) + " &Don't Come");
    EXPECT_EQ(Services.Calls[2], "DrawPuck 10");
    EXPECT_EQ(TableState.Point, 10);

    ResetServices();
    // A two while the point is ten decides nothing about the point, so the puck is not drawn
    // again.
    Roll(1, 1);
    EXPECT_EQ(TableState.Point, 10);
    EXPECT_TRUE(CallsStartingWith("DrawPuck").empty());
}

TEST_F(SettleRollTest, LongParlaysSaturateInsteadOfWrapping) {
    TableState.Bets.Two = 100'000'000;
    for (int roll = 0; roll < 3; ++roll) {
        // Each dialog consumes one answer, so one is queued per roll; a missing one would fall
        // back to SameBet and stop the bet growing.
        Services.Answers.push_back(WinnerChoice::Parlay);
        Roll(1, 1);
    }
    EXPECT_EQ(TableState.Bets.Two, INT32_MAX);
    EXPECT_EQ(CallsStartingWith("ShowWinner Aces").back(), "ShowWinner Aces 2147483647 2147483647 2");

    // Bet and win together come to 4,294,967,294, beyond 32 bits, so the cash must stop at
    // INT32_MAX instead of turning negative.
    Services.Answers.push_back(WinnerChoice::TakeAllBack);
    Roll(1, 1);
    EXPECT_EQ(TableState.Bets.Two, 0);
    EXPECT_EQ(TableState.Cash, INT32_MAX);
}

} // namespace
} // namespace rules_test
