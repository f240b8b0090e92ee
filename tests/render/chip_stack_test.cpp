// Chip stacks: the break into chips, their places, the masks, and which stacks a redraw draws.
#include "layout/region_table.h"
#include "render/chip_stack.h"
#include "render/drawn_stacks.h"
#include "tests/ids/bet_ids.h"
#include "tests/render/render_fixture.h"

#include <cstdlib>
#include <string>

namespace render_test {
namespace {

using bet_ids::L;
using bet_ids::Region;
using ChipStackTest = RenderTest;

char ChipLetter(Colour c) {
    if (c == Chip100Colour)
        return 'h';
    if (c == Chip25Colour)
        return 'q';
    if (c == Chip5Colour)
        return 'f';
    if (c == Chip1Colour)
        return 'o';
    return 0;
}

// The stack at (x, y) read from the screen, one letter per chip (h, q, f, o for 100, 25, 5, 1):
// n chips cover 3n + 19 pixels from x + 2, and chip i shows at x + 3i - 1.
std::string ReadStack(int x, int y) {
    int width = 0;
    while (ChipLetter(At(x + 2 + width, y + 11)) != 0)
        ++width;
    std::string chips;
    for (int i = 1; i <= (width - 19) / 3; ++i)
        chips += ChipLetter(At(x + 3 * i - 1, y + 11));
    return chips;
}

TEST_F(ChipStackTest, BreaksTheAmountIntoChipsHighestFirst) {
    const struct {
        int Amount;
        const char* Chips;
    } cases[] = {
        {0, ""},
        {-5, ""},
        {1, "o"},
        {7, "foo"},
        {24, "ffffoooo"},
        {25, "q"},
        {99, "qqqffffoooo"},
        {100, "h"},
        {130, "hqf"},
        {1000, "hhhhhhhhhh"},
    };
    for (const auto& c : cases) {
        CopyLayout();
        render::DrawChipStack(c.Amount, 100, 200);
        EXPECT_EQ(ReadStack(100, 200), c.Chips) << c.Amount;
    }
}

TEST_F(ChipStackTest, ChipsLieThreePixelsApartFromXPlusTwo) {
    CopyLayout();
    render::DrawChipStack(7, 100, 200);
    EXPECT_EQ(At(101, 211), Felt);
    EXPECT_EQ(At(102, 211), Chip5Colour);
    EXPECT_EQ(At(105, 211), Chip1Colour);
    // The last chip, at x + 8, is 22 wide.
    EXPECT_EQ(At(129, 211), Chip1Colour);
    EXPECT_EQ(At(130, 211), Felt);
    EXPECT_EQ(At(110, 199), Felt);
    EXPECT_EQ(At(110, 200 + 11), Chip1Colour);
    EXPECT_EQ(At(110, 222), Felt);
}

TEST_F(ChipStackTest, TheLayoutShowsInTheCornersOfAChip) {
    CopyLayout();
    render::DrawChipStack(100, 100, 200);
    EXPECT_EQ(At(102, 200), Felt);
    EXPECT_EQ(At(123, 221), Felt);
    EXPECT_EQ(At(113, 211), Chip100Colour);
}

TEST_F(ChipStackTest, RegionRedrawTouchesOnlyItsRectangle) {
    auto& bets = rules::TableState.Bets;
    bets.DontPass = 5;
    bets.DontCome = 5; // shares the rectangle of the don't pass, so it is drawn again
    bets.PassLine = 5;
    render::RedrawRegionChips(Region(&L::DontPass));
    const layout::BetRegion& row = layout::RegionById(Region(&L::DontPass));
    EXPECT_EQ(At(row.Left - 1, row.Top + 1), Dirty);
    EXPECT_EQ(At(row.Left, row.Top), Felt);
    EXPECT_EQ(At(row.Right - 1, row.Bottom - 1), Felt);
    EXPECT_EQ(At(row.Right, row.Bottom - 1), Dirty);
    EXPECT_EQ(At(row.Left + 1, row.Bottom), Dirty);
    EXPECT_EQ(At(77, 261), Chip5Colour);  // DontPass at (75, 250)
    EXPECT_EQ(At(250, 261), Chip5Colour); // DontCome at (245, 250)
    EXPECT_EQ(At(235, 361), Dirty);       // PassLine at (230, 350), another region
}

TEST_F(ChipStackTest, OddsRegionsDrawTheBaseBetThenTheOddsOnTop) {
    auto& bets = rules::TableState.Bets;
    bets.DontFour = 5;
    bets.DontFourOdds = 1;
    render::RedrawRegionChips(Region(&L::DontFourOdds));
    EXPECT_EQ(At(97, 73), Chip5Colour);  // DontFour at (95, 62), below the odds fan
    EXPECT_EQ(At(110, 65), Chip1Colour); // DontFourOdds at (100, 54), on top

    CopyLayout();
    bets.ComeSix = 5;
    bets.ComeSixOdds = 0;
    render::RedrawRegionChips(Region(&L::ComeSixOdds));
    EXPECT_EQ(At(212, 124), Chip5Colour);
}

TEST_F(ChipStackTest, BigSixAndBigEightAreRedrawnTogether) {
    auto& bets = rules::TableState.Bets;
    bets.BigSix = 1;
    bets.BigEight = 5;
    for (int region : {Region(&L::BigEight), Region(&L::BigSix)}) {
        CopyLayout();
        render::RedrawRegionChips(region);
        EXPECT_EQ(At(67, 291), Chip1Colour) << region;
        EXPECT_EQ(At(87, 326), Chip5Colour) << region;
    }
}

// Every slot's stack lands at the same place whether its region is redrawn or the whole table is.
TEST_F(ChipStackTest, FullRedrawAndRegionRedrawAgree) {
    const struct {
        std::int32_t rules::BetLedger::*Slot;
        int Region;
    } slots[] = {
        {&L::PassLine, Region(&L::PassLine)},
        {&L::Field, Region(&L::Field)},
        {&L::DontPass, Region(&L::DontPass)},
        {&L::DontCome, Region(&L::DontCome)},
        {&L::Come, Region(&L::Come)},
        {&L::Four, Region(&L::Four)},
        {&L::Ten, Region(&L::Ten)},
        {&L::Seven, Region(&L::Seven)},
        {&L::Eleven, Region(&L::Eleven)},
        {&L::Twelve, Region(&L::Twelve)},
        {&L::Three, Region(&L::Three)},
        {&L::Two, Region(&L::Two)},
        {&L::Horn, Region(&L::Horn)},
        {&L::AnyCraps, Region(&L::AnyCraps)},
        {&L::HardFour, Region(&L::HardFour)},
        {&L::HardTen, Region(&L::HardTen)},
        {&L::BigEight, Region(&L::BigEight)},
        {&L::BigSix, Region(&L::BigSix)},
        {&L::CAndE, Region(&L::CAndE)},
        {&L::DontFour, Region(&L::DontFour)},
        {&L::DontTen, Region(&L::DontTen)},
        {&L::PassLineOdds, Region(&L::PassLineOdds)},
        {&L::ComeFour, Region(&L::ComeFour)},
        {&L::ComeTen, Region(&L::ComeTen)},
        {&L::DontFourOdds, Region(&L::DontFourOdds)},
        {&L::ComeTenOdds, Region(&L::ComeTenOdds)},
    };
    for (const auto& s : slots) {
        rules::TableState.Bets = rules::BetLedger{};
        rules::TableState.Bets.*s.Slot = 7;
        CopyLayout();
        render::RedrawAllChips();
        const std::vector<std::uint32_t> full = Screen();
        CopyLayout();
        render::RedrawRegionChips(s.Region);
        EXPECT_TRUE(Screen() == full) << "region " << s.Region;
    }
}

// A bet changed and its region redrawn leave the table as a full redraw of the new state draws
// it, where stacks of other bets lie in the region or reach into it, above or below.
TEST_F(ChipStackTest, ARegionRedrawLeavesWhatAFullRedrawDraws) {
    using rules::BetLedger;
    struct Stake {
        std::int32_t BetLedger::*Slot;
        std::int32_t Amount;
    };
    const struct {
        const char* What;
        std::vector<Stake> Before;
        Stake Change;
        int Region;
    } cases[] = {
        {"a come bet moves onto the eight, whose place bet reaches into its box",
         {{&BetLedger::Eight, 12}},
         {&BetLedger::ComeEight, 2},
         45},
        {"the don't pass box, whose rectangle holds the don't come bet",
         {{&BetLedger::DontPass, 5}, {&BetLedger::DontCome, 5}},
         {&BetLedger::DontPass, 10},
         3},
        {"the don't come box, whose rectangle holds the don't pass bet",
         {{&BetLedger::DontPass, 5}, {&BetLedger::DontCome, 5}},
         {&BetLedger::DontCome, 0},
         4},
        {"a long place bet shrinks from under the next one",
         {{&BetLedger::Four, 1400}, {&BetLedger::Five, 5}},
         {&BetLedger::Four, 5},
         6},
        {"a place bet grows under the next one",
         {{&BetLedger::Four, 5}, {&BetLedger::Five, 5}},
         {&BetLedger::Four, 1400},
         6},
        {"a bet grows over the one before it",
         {{&BetLedger::Four, 1400}, {&BetLedger::Five, 5}},
         {&BetLedger::Five, 500},
         7},
    };
    for (const auto& c : cases) {
        rules::TableState.Bets = rules::BetLedger{};
        for (const Stake& stake : c.Before)
            rules::TableState.Bets.*stake.Slot = stake.Amount;
        CopyLayout();
        render::RedrawAllChips();
        rules::TableState.Bets.*c.Change.Slot = c.Change.Amount;
        render::RedrawRegionChips(c.Region);
        const std::vector<std::uint32_t> redrawn = Screen();
        CopyLayout();
        render::RedrawAllChips();
        EXPECT_TRUE(Screen() == redrawn) << c.What;
    }
}

// A slot no bet of the catalogue holds is a wiring fault, not a stack at the pass line's place.
using ChipStackDeathTest = RenderTest;
TEST_F(ChipStackDeathTest, AStackOfAnUnknownSlotStopsTheProgram) {
#ifdef NDEBUG
    GTEST_SKIP() << "asserts are compiled out of release builds";
#endif
    EXPECT_EXIT(render::DrawStack(nullptr), testing::ExitedWithCode(EXIT_FAILURE),
                "bet catalogue does not hold");
}

} // namespace
} // namespace render_test
