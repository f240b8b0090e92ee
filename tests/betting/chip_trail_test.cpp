// Clearing a stack, however far it fans out, leaves the table as a full repaint of the same state
// would draw it: by a take-back click on every bet, by the settlement, and beside other stacks.
#include "layout/region_table.h"
#include "rules/bet_catalogue.h"
#include "rules/settlement.h"
#include "rules/table_services.h"
#include "tests/betting/table_click_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using betting_test::TableClick;
using rules::BetLedger;
using rules::BetSlot;
using rules::TableState;

class ChipTrail : public TableClick {
protected:
    // A table with plenty of cash and nothing on it.
    static void FreshTable(std::uint8_t point) {
        TableState.Bets = BetLedger{};
        TableState.Cash = 5'000'000;
        TableState.OddsMultiple = 3;
        TableState.Point = point;
    }

    // The screen against a full repaint of the same state; empty when they agree.
    platform::Rect DifferenceFromRepaint() {
        const auto pixels = platform::detail::ScreenPixels();
        Shown.assign(pixels.begin(), pixels.end());
        rules::RepaintTable();
        if (std::equal(pixels.begin(), pixels.end(), Shown.begin()))
            return {};
        return Difference(Shown, Screen());
    }
    std::vector<std::uint32_t> Shown;

    // A point of the table that the hit test gives to the region.
    static platform::Point ClickPointOf(int region) {
        if (region == rules::RegionOf(&BetLedger::BigSix))
            return {70, 290}; // below the diagonal of the square it shares with Big Eight
        const layout::BetRegion& row = layout::RegionById(region);
        return {(row.Left + row.Right) / 2, (row.Top + row.Bottom) / 2};
    }

    void Place(int region, std::int32_t amount) {
        const platform::Point at = ClickPointOf(region);
        TableState.ChipAmount = amount;
        ClickTable(at.X, at.Y);
    }
    void TakeBack(int region) { Place(region, 0); }
};

std::string Describe(platform::Rect r) {
    return "differs in (" + std::to_string(r.Left) + ", " + std::to_string(r.Top) + ") - (" +
           std::to_string(r.Right) + ", " + std::to_string(r.Bottom) + ")";
}

// Every bet a click can place, offered in hundreds so that a stack of n chips reaches 3n + 19
// pixels past its anchor, well beyond the region of many bets, then taken back.
TEST_F(ChipTrail, ATakeBackLeavesNoChipOfAnyStack) {
    for (const rules::BetEntry& bet : rules::BetCatalogue) {
        if (bet.Family == rules::RuleFamily::None)
            continue;
        // The pass line comes down and the don't pass box takes bets only on the come-out roll.
        const bool comeOut = bet.Slot == &BetLedger::PassLine || bet.Slot == &BetLedger::DontPass;
        for (int chips = 1; chips <= 45; ++chips) {
            FreshTable(comeOut ? 0 : 6);
            if (bet.Base != nullptr)
                TableState.Bets.*bet.Base = 2000;
            rules::RepaintTable();
            Place(bet.Regions[0], 100 * chips);
            ASSERT_GE(TableState.Bets.*bet.Slot, 100 * chips) << bet.BetName;
            TakeBack(bet.Regions[0]);
            ASSERT_EQ(TableState.Bets.*bet.Slot, 0) << bet.BetName;
            const platform::Rect difference = DifferenceFromRepaint();
            EXPECT_EQ(difference, platform::Rect{})
                << bet.BetName << " with " << chips << " chips " << Describe(difference);
        }
    }
}

// The settlement erases the bets it takes down, a moved bet with its odds, without a redraw.
TEST_F(ChipTrail, TheSettlementTakesWholeStacksDown) {
    struct Case {
        const char* What;
        BetSlot Slot;
        BetSlot Odds;
        std::int32_t Total;
        void (*Settle)();
    };
    const Case cases[] = {
        {"come bet paid on its number", &BetLedger::ComeFour, &BetLedger::ComeFourOdds, 4,
         rules::SettleComeNumbers},
        {"come bet paid on its number", &BetLedger::ComeTen, &BetLedger::ComeTenOdds, 10,
         rules::SettleComeNumbers},
        {"don't bet lost on its number", &BetLedger::DontFive, &BetLedger::DontFiveOdds, 5,
         rules::SettleDontNumbers},
        {"don't bet lost on its number", &BetLedger::DontNine, &BetLedger::DontNineOdds, 9,
         rules::SettleDontNumbers},
        {"C and E lost", &BetLedger::CAndE, nullptr, 7, rules::SettleOneRollBets},
        {"any craps lost", &BetLedger::AnyCraps, nullptr, 8, rules::SettleOneRollBets},
        {"the field lost", &BetLedger::Field, nullptr, 6, rules::SettleField},
        {"hard eight lost the easy way", &BetLedger::HardEight, nullptr, 8, rules::SettleHardways},
        {"hard four lost the easy way", &BetLedger::HardFour, nullptr, 4, rules::SettleHardways},
    };
    for (const Case& c : cases) {
        for (int chips = 1; chips <= 45; ++chips) {
            FreshTable(6);
            TableState.Bets.*c.Slot = 100 * chips;
            if (c.Odds != nullptr)
                TableState.Bets.*c.Odds = 100 * chips;
            // Dice that show the total the easy way.
            TableState.DieFace1 = static_cast<std::uint8_t>(c.Total > 7 ? c.Total - 7 : 0);
            TableState.DieFace2 = static_cast<std::uint8_t>(c.Total - 2 - TableState.DieFace1);
            TableState.DiceTotal = c.Total;
            rules::RepaintTable();
            c.Settle();
            rules::DrawStatusLine();
            ASSERT_EQ(TableState.Bets.*c.Slot, 0) << c.What;
            const platform::Rect difference = DifferenceFromRepaint();
            EXPECT_EQ(difference, platform::Rect{})
                << c.What << " with " << chips << " chips " << Describe(difference);
        }
    }
}

// A stack that reached over a neighbour's chips is taken away without taking the neighbour's with
// it, whichever was placed first; a stack that shrinks leaves nothing of its longer self.
TEST_F(ChipTrail, NeighboursStayWholeAndShrinkingStacksLeaveNothing) {
    struct Step {
        BetSlot Slot;
        std::int32_t Amount; // 0 takes the bet back
    };
    struct Case {
        const char* What;
        std::uint8_t Point;
        std::vector<Step> Steps;
    };
    const Case cases[] = {
        {"C and E over the hard eight",
         6,
         {{&BetLedger::HardEight, 500}, {&BetLedger::CAndE, 4000}, {&BetLedger::CAndE, 0}}},
        {"C and E under the hard eight",
         6,
         {{&BetLedger::CAndE, 4000}, {&BetLedger::HardEight, 500}, {&BetLedger::CAndE, 0}}},
        {"C and E over both hardways",
         6,
         {{&BetLedger::HardEight, 700},
          {&BetLedger::HardFour, 300},
          {&BetLedger::CAndE, 6000},
          {&BetLedger::CAndE, 0}}},
        {"hard eight over the hard four",
         6,
         {{&BetLedger::HardFour, 500}, {&BetLedger::HardEight, 3000}, {&BetLedger::HardEight, 0}}},
        {"four over five and six",
         6,
         {{&BetLedger::Five, 500}, {&BetLedger::Six, 600}, {&BetLedger::Four, 4000}, {&BetLedger::Four, 0}}},
        {"C and E shrinks from eight chips to one", 6, {{&BetLedger::CAndE, 24}, {&BetLedger::CAndE, 1}}},
        {"hard eight shrinks beside the hard four",
         6,
         {{&BetLedger::HardFour, 100}, {&BetLedger::HardEight, 2499}, {&BetLedger::HardEight, 1}}},
        {"big eight over the field",
         0,
         {{&BetLedger::Field, 300}, {&BetLedger::BigEight, 6000}, {&BetLedger::BigEight, 0}}},
    };
    for (const Case& c : cases) {
        FreshTable(c.Point);
        rules::RepaintTable();
        for (const Step& step : c.Steps)
            Place(rules::RegionOf(step.Slot), step.Amount);
        const platform::Rect difference = DifferenceFromRepaint();
        EXPECT_EQ(difference, platform::Rect{}) << c.What << " " << Describe(difference);
        Screenshot(std::string("chip_trail_") + c.What);
    }
}

} // namespace
