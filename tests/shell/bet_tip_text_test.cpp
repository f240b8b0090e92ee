// The texts of the bet tips, for regions of every kind and the states of the table.
#include "rules/bet_catalogue.h"
#include "rules/reset.h"
#include "rules/settlement.h"
#include "rules/table_state.h"
#include "shell/bet_tip_text.h"
#include "shell/house_edges.h"
#include "tests/ids/bet_ids.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using bet_ids::L;
using bet_ids::Region;
using rules::BetLedger;

// Sets up a state of the table, asks shell::BetTipLines for the tip of a region and compares the
// whole answer, then holds the odds and edges behind those lines against other sources. The tip
// call is given nothing but the region, so the stakes, the point and the two settings reach it
// through the global rules::TableState and must be written before it. The payout test compares
// shell::OddsRatio with the cash the settlement pays, and the edge test looks up the figures of
// shell::HouseEdges in the help's text.
struct Stake {
    rules::BetSlot Slot;
    std::int32_t Amount;
};

// One row of the table test. Rows are filled by position, so the order of the fields is part of
// every row: swapping Point, BetsWorkOnCome and AllBetsOff here would still compile and quietly
// change what the rows mean. Expected stands last, so a row spells out the three numbers before it
// even where they are zero.
struct TableCase {
    // Names the row in a failure message, since all rows share the same checks.
    const char* What;
    int Region;
    std::vector<Stake> Bets;
    // 0 is the come-out roll, otherwise the number the point stands on.
    std::uint8_t Point = 0;
    // A number rather than a flag: the rows use 0, 1 and 2, and 2 must read the same as 0.
    std::uint8_t BetsWorkOnCome = 0;
    std::uint8_t AllBetsOff = 0;
    // The complete tip in order, from the bet's name to the last edge line; empty where the region
    // has no tip.
    Lines Expected;
};

// Resets the rules on both sides of a test: before, so that nothing an earlier test left is
// counted, and after, so that the stakes and settings of the last row do not reach the next test
// in the same process.
class BetTipTextTest : public ::testing::Test {
protected:
    void SetUp() override { rules::ResetRules(); }
    void TearDown() override { rules::ResetRules(); }
};

TEST_F(BetTipTextTest, RegionsAndStatesGiveTheirTexts) {
    // The four lines that stay the same in every state of a $12 place six. Only the line on
    // whether the bet is working changes between those rows.
    const Lines placeSixCore = {"Place Six", "$12 on the table", "Pays 7 to 6, in $6 units",
                                "Wins on 6, loses on 7"};
    // Puts the working line between the shared lines and the edge, the order the comparison
    // demands. The edge follows from the payout: a 6 comes on 5 rolls and a 7 on 6, so at 7 to 6 a
    // bet returns (5 * 7 - 6 * 6) / (11 * 6) = -1/66.
    const auto placeSix = [&](const char* working) {
        Lines lines = placeSixCore;
        lines.push_back(working);
        lines.push_back("House edge 1/66 (1.515 %)");
        return lines;
    };
    // Between the stakes and the expected lines a row gives the point, Bets Work on Come and all
    // bets off. The edges can be checked by counting the 36 rolls: the field wins double on one,
    // triple on one and even money on fourteen, and loses on twenty, so 2 + 3 + 14 - 20 = -1,
    // which is the 1/36 below. The pass line on a point of five wins on 4 rolls and loses on 6, so
    // it gives up 2 in 10, or 1/5.
    const TableCase cases[] = {
        {"a place bet without money",
         Region(&L::Six),
         {},
         0,
         0,
         0,
         {"Place Six", "No bet", "Pays 7 to 6, in $6 units", "Wins on 6, loses on 7",
          "Off on the come-out roll", "House edge 1/66 (1.515 %)"}},
        {"a place bet on the come-out",
         Region(&L::Six),
         {{&BetLedger::Six, 12}},
         0,
         0,
         0,
         placeSix("Off on the come-out roll")},
        {"a place bet with Bets Work on Come",
         Region(&L::Six),
         {{&BetLedger::Six, 12}},
         0,
         1,
         0,
         placeSix("Working on the come-out roll")},
        {"a place bet once the point is set",
         Region(&L::Six),
         {{&BetLedger::Six, 12}},
         4,
         0,
         0,
         placeSix("Working")},
        {"a place bet while all bets are off",
         Region(&L::Six),
         {{&BetLedger::Six, 12}},
         4,
         0,
         1,
         placeSix("All bets are off")},
        {"a moved come bet with odds",
         Region(&L::ComeSixOdds),
         {{&BetLedger::ComeSix, 10}, {&BetLedger::ComeSixOdds, 20}},
         4,
         0,
         0,
         {"Come Six", "$10 on the 6, odds $20", "Pays 1 to 1, odds 6 to 5, in $5 units",
          "Wins on 6, loses on 7", "Working", "House edge 7/495 (1.414 %) when made",
          "From here on: 1/11 (9.091 %)", "Odds: 0, a fair bet"}},
        {"a moved come bet without odds, off on the come-out",
         Region(&L::ComeFour),
         {{&BetLedger::ComeFour, 5}},
         0,
         0,
         0,
         {"Come Four", "$5 on the 4, no odds", "Pays 1 to 1, odds 2 to 1", "Wins on 4, loses on 7",
          "Off on the come-out roll", "House edge 7/495 (1.414 %) when made", "From here on: 1/3 (33.333 %)",
          "Odds: 0, a fair bet"}},
        {"the come square of a number without a come bet",
         Region(&L::ComeTen),
         {},
         6,
         0,
         0,
         {"Come Ten", "No bet: a come bet moves here on a 10", "Pays 1 to 1, odds 2 to 1",
          "Wins on 10, loses on 7", "Working", "House edge 7/495 (1.414 %) when made",
          "From here on: 1/3 (33.333 %)", "Odds: 0, a fair bet"}},
        {"a moved don't bet with lay odds",
         Region(&L::DontFourOdds),
         {{&BetLedger::DontFour, 10}, {&BetLedger::DontFourOdds, 20}},
         9,
         0,
         0,
         {"Don't 4", "$10 on the 4, odds $20", "Pays 1 to 1, odds 1 to 2, in $2 units",
          "Wins on 7, loses on 4", "Working", "House edge 27/1925 (1.403 %) when made",
          "From here on: 1/3 (33.333 %) in the player's favour", "Odds: 0, a fair bet"}},
        {"the pass line on the come-out",
         Region(&L::PassLine),
         {{&BetLedger::PassLine, 10}},
         0,
         0,
         0,
         {"Pass Line", "$10 on the table", "Pays 1 to 1", "Wins on 7 or 11, loses on 2, 3 or 12",
          "House edge 7/495 (1.414 %) for a bet made now"}},
        {"the pass line on a point",
         Region(&L::PassLine),
         {{&BetLedger::PassLine, 10}},
         5,
         0,
         0,
         {"Pass Line", "$10 on the table", "Pays 1 to 1", "Wins on the 5, loses on 7",
          "House edge 1/5 (20.000 %) for a bet made now"}},
        {"the pass line odds on a point of five",
         Region(&L::PassLineOdds),
         {{&BetLedger::PassLine, 10}, {&BetLedger::PassLineOdds, 20}},
         5,
         0,
         0,
         {"Pass Line Odds", "$20 on the table", "Needs a pass line bet and a point first",
          "Pays 3 to 2, in $2 units", "Wins on the 5, loses on 7", "House edge 0, a fair bet"}},
        {"don't pass",
         Region(&L::DontPass),
         {},
         0,
         0,
         0,
         {"Don't Pass", "No bet", "Pays 1 to 1",
          "Wins on 3 or 12, loses on 7 or 11; 2 stays, a number moves it", "House edge 27/1925 (1.403 %)"}},
        {"come",
         Region(&L::Come),
         {},
         8,
         0,
         0,
         {"Come", "No bet", "Pays 1 to 1", "Wins on 7 or 11, loses on 2, 3 or 12; a number moves it",
          "House edge 7/495 (1.414 %)"}},
        {"the field and its 2 and 12",
         Region(&L::Field),
         {{&BetLedger::Field, 5}},
         0,
         0,
         0,
         {"Field", "$5 on the table", "Pays 2 to 1 on 2", "Pays 3 to 1 on 12",
          "Pays 1 to 1 on 3, 4, 9, 10 or 11", "One roll: loses on 5, 6, 7 or 8",
          "House edge 1/36 (2.778 %)"}},
        {"the horn",
         Region(&L::Horn),
         {{&BetLedger::Horn, 4}},
         0,
         0,
         0,
         {"Horn", "$4 on the table", "Pays 15 to 4 on 3 or 11", "Pays 15 to 2 on 2 or 12",
          "In $4 units; whole bet stays", "One roll: loses on any other total", "House edge 0, a fair bet"}},
        {"C and E",
         Region(&L::CAndE),
         {},
         0,
         0,
         0,
         {"C and E", "No bet", "Pays 3 to 1 on 2, 3 or 12", "Pays 15 to 2 on 11",
          "Whole bet stays; an odd amount loses its half dollar on 11", "One roll: loses on any other total",
          "House edge 1/12 (8.333 %) on an even amount"}},
        {"a proposition",
         Region(&L::Seven),
         {{&BetLedger::Seven, 1}},
         6,
         0,
         0,
         {"Seven", "$1 on the table", "Pays 4 to 1 on 7", "One roll: loses on any other total",
          "House edge 1/6 (16.667 %)"}},
        {"a hardway",
         Region(&L::HardEight),
         {},
         0,
         0,
         0,
         {"Hard Eight", "No bet", "Pays 7 to 1", "Wins on 4 and 4, loses on 7 or an easy 8",
          "Off on the come-out roll", "House edge 3/11 (27.273 %)"}},
        {"the big six on the come-out",
         Region(&L::BigSix),
         {{&BetLedger::BigSix, 3}},
         0,
         0,
         0,
         {"Big Six", "$3 on the table", "Pays 1 to 1", "Wins on 6, loses on 7",
          "A seven on the come-out roll leaves it",
          "House edge 6259/31951 (19.589 %) in the player's favour for a bet made now"}},
        {"the big eight with Bets Work on Come",
         Region(&L::BigEight),
         {},
         0,
         1,
         0,
         {"Big Eight", "No bet", "Pays 1 to 1", "Wins on 8, loses on 7",
          "House edge 1/11 (9.091 %) for a bet made now"}},
        {"the big six made on a point of eight, which a seven-out takes",
         Region(&L::BigSix),
         {},
         8,
         0,
         0,
         {"Big Six", "No bet", "Pays 1 to 1", "Wins on 6, loses on 7",
          "House edge 41/31951 (0.128 %) for a bet made now"}},
        {"the big six with a setting of 2, which the rules take as not checked",
         Region(&L::BigSix),
         {},
         0,
         2,
         0,
         {"Big Six", "No bet", "Pays 1 to 1", "Wins on 6, loses on 7",
          "A seven on the come-out roll leaves it",
          "House edge 6259/31951 (19.589 %) in the player's favour for a bet made now"}},
        {"a place bet with a setting of 2",
         Region(&L::Six),
         {{&BetLedger::Six, 12}},
         0,
         2,
         0,
         placeSix("Off on the come-out roll")},
        {"the don't square of a number without a don't bet",
         Region(&L::DontFour),
         {},
         0,
         0,
         0,
         {"Don't 4", "No bet: don't pass and don't come bets move here on a 4",
          "Pays 1 to 1, odds 1 to 2, in $2 units", "Wins on 7, loses on 4", "Off on the come-out roll",
          "House edge 27/1925 (1.403 %) when made", "From here on: 1/3 (33.333 %) in the player's favour",
          "Odds: 0, a fair bet"}},
        {"a strip that takes no bets", rules::FirstStripRegion, {}, 0, 0, 0, {}},
        {"no region", rules::NoRegion, {}, 0, 0, 0, {}},
    };
    for (const TableCase& c : cases) {
        // A fresh record for each row, or the stakes of the row before would still lie on the
        // table and turn a "No bet" line into an amount.
        rules::TableState = rules::TableRecord{};
        // Slot is a pointer to a member of the ledger, so one loop can fill whichever bets a row
        // names.
        for (const Stake& stake : c.Bets)
            rules::TableState.Bets.*stake.Slot = stake.Amount;
        rules::TableState.Point = c.Point;
        rules::TableState.BetsWorkOnCome = c.BetsWorkOnCome;
        rules::TableState.AllBetsOff = c.AllBetsOff;
        // Kept to show that asking for a tip only reads: the pass line stake and the cash must be
        // the same after the call.
        const rules::TableRecord before = rules::TableState;
        // Comparing the vectors checks the number and order of the lines as well as their words,
        // so an extra line fails too.
        EXPECT_EQ(shell::BetTipLines(c.Region), c.Expected) << c.What;
        EXPECT_EQ(rules::TableState.Bets.PassLine, before.Bets.PassLine) << c.What;
        EXPECT_EQ(rules::TableState.Cash, before.Cash) << c.What;
    }
}

// The odds the tips state are what the settlement pays, for every point, taken and laid.
TEST_F(BetTipTextTest, OddsRatiosAreWhatTheTablePays) {
    // Only the six numbers that can be a point have odds.
    for (const int point : {4, 5, 6, 8, 9, 10}) {
        for (const bool lay : {false, true}) {
            // Winnings are Times for every Per staked, so odds of 3 to 2 have Times 3 and Per 2.
            const shell::Ratio ratio = shell::OddsRatio(point, lay);
            const std::int32_t amount = 60; // whole in every ratio
            // Starting from nothing makes the balance afterwards exactly what this one payment
            // brought in.
            rules::TableState.Cash = 0;
            if (lay)
                rules::PayLayOdds(amount, point);
            else
                rules::PayOdds(amount, point);
            // The payment gives back the stake along with the winnings. On a four, 60 taken at 2
            // to 1 brings 60 + 120 = 180, and 60 laid at 1 to 2 brings 60 + 30 = 90. The product
            // comes before the division, as in 60 * 6 / 5 = 72 for a six; dividing 6 by 5 first in
            // whole numbers would lose the fraction.
            EXPECT_EQ(rules::TableState.Cash, amount + amount * ratio.Times / ratio.Per)
                << point << (lay ? " laid" : " taken");
        }
    }
}

// Every bet of the catalogue has an edge, and every edge a tip states is one the help states.
TEST_F(BetTipTextTest, EdgesAreTheHelpsFigures) {
    std::ifstream in(RUXO_HELP_FILE, std::ios::binary);
    std::stringstream help;
    help << in.rdbuf();
    // A help file that cannot be opened leaves the text empty; stopping here reports that once
    // instead of as a failure for every figure.
    ASSERT_FALSE(help.str().empty());
    // A figure stands after a colon and before the end of its clause.
    const auto stated = [&help](std::string_view figure) {
        // The marks on both sides keep a figure from being found inside a longer one: "1/3 (33.333
        // %)" must not pass on the strength of "1/3 (33.333 %) in the player's favour".
        const std::string at = ": " + std::string(figure);
        return help.str().find(at + ".") != std::string::npos ||
               help.str().find(at + ";") != std::string::npos;
    };
    for (const shell::HouseEdge& edge : shell::HouseEdges()) {
        EXPECT_TRUE(stated(edge.Edge)) << edge.Edge;
        // FromHereOn may be empty, and then there is no second figure to look for.
        EXPECT_TRUE(edge.FromHereOn.empty() || stated(edge.FromHereOn)) << edge.FromHereOn;
    }
    for (const rules::BetEntry& bet : rules::BetCatalogue) {
        // This loop leaves the pass line odds out; the table of cases above covers their tip on a
        // point of five.
        if (bet.Slot == &BetLedger::PassLineOdds)
            continue;
        // Each bet is looked at on an empty table, so the tip does not depend on the bet before
        // it.
        rules::TableState = rules::TableRecord{};
        // One region stands for the bet, the first in its list.
        const Lines lines = shell::BetTipLines(bet.Regions[0]);
        // Must stop the test, because back() on an empty vector is undefined.
        ASSERT_FALSE(lines.empty()) << bet.BetName;
        // The label alone is 11 characters, so a last line that ended right after it, with no
        // figure, would fail here.
        EXPECT_GT(lines.back().size(), std::string("House edge ").size()) << bet.BetName;
    }
}

} // namespace
