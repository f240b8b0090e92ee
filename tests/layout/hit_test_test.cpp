// The hit test: strict borders, the replacement rules and the look-up by id.
#include "layout/hit_test.h"
#include "layout/region_table.h"
#include "rules/reset.h"
#include "rules/table_state.h"
#include "tests/ids/bet_ids.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>

namespace {

using bet_ids::L;
using bet_ids::Region;
using bet_ids::SecondRegion;
using rules::TableState;

// Puts a mouse position into the shared rules::TableState, runs the hit test and reads back the
// region it leaves there. HitTest and FindRegion both report through that state, writing an id, a
// name and a rectangle. What a point hits also depends on the bets and the point held in the same
// state, so it has to be reset before each arrangement. The last test needs none of this and only
// reads the region table.
class HitTestTest : public ::testing::Test {
protected:
    void SetUp() override { rules::ResetRules(); }

    // Returns the id alone; the name and rectangle of the same hit stay in TableState for the
    // caller to check until the next look-up.
    static int HitAt(int x, int y) {
        TableState.MouseX = x;
        TableState.MouseY = y;
        layout::HitTest();
        return TableState.RegionId;
    }
};

struct HitCase {
    const char* What;
    int X;
    int Y;
    // Runs after the reset and before the hit, so it sets only what differs from a fresh table.
    std::function<void()> Arrange;
    int Id;
    const char* Name;
};

TEST_F(HitTestTest, ResolvesOverlappingRowsFromTheTableState) {
    auto& bets = TableState.Bets;
    // Some points are chosen for precedence. At (100, 138) the mouse is still inside the come four
    // rectangle, which reaches down to 140, yet the place bet must win. At x 100 Big Six turns
    // into Big Eight between y 300 and y 305, which pins the diagonal to within five pixels.
    const HitCase cases[] = {
        {"bare felt", 20, 20, [] {}, rules::NoRegion, "x"},
        {"come four without a moved bet", 100, 100, [] {}, Region(&L::ComeFour), "Come Four"},
        {"come four with a moved bet goes to its odds", 100, 100, [&] { bets.ComeFour = 10; },
         Region(&L::ComeFourOdds), "Come 4 Odds"},
        {"come ten with a moved bet", 400, 120, [&] { bets.ComeTen = 5; }, Region(&L::ComeTenOdds),
         "Come 10 Odds"},
        {"place bet wins the rows shared with the come boxes", 100, 138, [] {}, Region(&L::Four), "Four"},
        {"big six below the diagonal", 70, 280, [] {}, Region(&L::BigSix), "Big Six"},
        {"big six just below the diagonal", 100, 300, [] {}, Region(&L::BigSix), "Big Six"},
        {"big eight on the diagonal's far side", 100, 305, [] {}, Region(&L::BigEight), "Big Eight"},
        {"big eight in the far corner", 120, 330, [] {}, Region(&L::BigEight), "Big Eight"},
        {"pass line odds without a point", 200, 400, [] {}, rules::NoRegion, "x"},
        {"pass line odds with a point", 200, 400, [] { TableState.Point = 6; }, Region(&L::PassLineOdds),
         "Pass Line Odds"},
        {"don't pass on the come-out", 200, 250, [] {}, Region(&L::DontPass), "Don't Pass"},
        {"don't pass becomes don't come with a point", 200, 250, [] { TableState.Point = 6; },
         Region(&L::DontCome), "Don't Come"},
        {"all numbers strip", 120, 167, [] {}, rules::NoRegion, "x"},
        {"inside don't pass strip", 200, 92, [] {}, rules::NoRegion, "x"},
        {"don't four without a moved bet", 120, 60, [] {}, Region(&L::DontFour), "Don't 4"},
        {"don't four with a moved bet goes to its odds", 120, 60, [&] { bets.DontFour = 5; },
         Region(&L::DontFourOdds), "Don't 4 Odds"},
        {"don't ten with a moved bet", 400, 60, [&] { bets.DontTen = 5; }, Region(&L::DontTenOdds),
         "Don't 10 Odds"},
        {"a moved bet on another number changes nothing", 120, 60, [&] { bets.DontFive = 5; },
         Region(&L::DontFour), "Don't 4"},
        {"the first of two eleven rows", 580, 320, [] {}, Region(&L::Eleven), "Eleven"},
        {"the first of two three rows", 580, 270, [] {}, Region(&L::Three), "Three"},
        {"the place box under come ten", 400, 137, [] {}, Region(&L::Ten), "Ten"},
        {"c and e", 430, 300, [] {}, Region(&L::CAndE), "C and E"},
    };
    for (const HitCase& c : cases) {
        // The framework calls SetUp once per test, not once per case. Without this call the point
        // of 6 set for the pass line odds would last into the next case, and Don't Pass would come
        // back as Don't Come.
        SetUp();
        c.Arrange();
        EXPECT_EQ(HitAt(c.X, c.Y), c.Id) << c.What;
        EXPECT_EQ(TableState.RegionName, c.Name) << c.What;
    }
}

TEST_F(HitTestTest, ReplacementKeepsTheRectangleOfTheRowFound) {
    TableState.Bets.ComeFour = 10;
    // The moved bet turns the id into that of the come four odds, while the rectangle stays that
    // of the come box under the mouse.
    ASSERT_EQ(HitAt(100, 100), 54);
    EXPECT_EQ(TableState.RegionLeft, 94);
    EXPECT_EQ(TableState.RegionRight, 148);
    EXPECT_EQ(TableState.RegionTop, 98);
    EXPECT_EQ(TableState.RegionBottom, 140);

    // Big Six reports the full box down to 338, not the part on its side of the diagonal.
    ASSERT_EQ(HitAt(70, 280), 27);
    EXPECT_EQ(TableState.RegionLeft, 66);
    EXPECT_EQ(TableState.RegionBottom, 338);
}

// A border midpoint of a row never lands in a row with that rectangle.
TEST_F(HitTestTest, BorderPixelsBelongToNoRow) {
    for (const layout::BetRegion& row : layout::RegionTable) {
        if (row.Id == layout::NoRegion)
            continue;
        // For the come four box, 94 to 148 by 98 to 140, the points tried are (94, 119), (148,
        // 119), (121, 98) and (121, 140).
        const int midX = (row.Left + row.Right) / 2;
        const int midY = (row.Top + row.Bottom) / 2;
        const int points[][2] = {{row.Left, midY}, {row.Right, midY}, {midX, row.Top}, {midX, row.Bottom}};
        for (const auto& p : points) {
            TableState.MouseX = p[0];
            TableState.MouseY = p[1];
            layout::HitTest();
            // A border point may lie inside another row, so a hit is allowed as long as its
            // rectangle differs from this row's. A miss passes whatever rectangle it leaves
            // behind.
            EXPECT_FALSE(TableState.RegionLeft == row.Left && TableState.RegionRight == row.Right &&
                         TableState.RegionTop == row.Top && TableState.RegionBottom == row.Bottom &&
                         TableState.RegionId != layout::NoRegion)
                << "row " << row.Id << " at (" << p[0] << ", " << p[1] << ")";
        }
    }
}

TEST_F(HitTestTest, BordersOfTheSpecialCasesHitNothing) {
    // The first three points are the left, right and top borders of the come four box, whose
    // inside is hit at (100, 100). The expected 60 is the id for no region.
    const int points[][2] = {{94, 100},  {148, 100}, {100, 98},  {400, 136}, {44, 360},
                             {408, 360}, {200, 342}, {627, 110}, {66, 300},  {450, 110}};
    for (const auto& p : points)
        EXPECT_EQ(HitAt(p[0], p[1]), 60) << p[0] << ", " << p[1];
}

TEST_F(HitTestTest, FindRegionMakesAnyRowCurrent) {
    // The hit test cannot give this row at (580, 320), although the point lies inside its
    // rectangle, because the first Eleven row wins there. Looking it up by id reaches it without
    // the mouse.
    layout::FindRegion(SecondRegion(&L::Eleven));
    EXPECT_EQ(TableState.RegionId, SecondRegion(&L::Eleven));
    EXPECT_EQ(TableState.RegionName, "Eleven");
    EXPECT_EQ(TableState.RegionLeft, 540);
    EXPECT_EQ(TableState.RegionRight, 627);
    EXPECT_EQ(TableState.RegionTop, 300);
    EXPECT_EQ(TableState.RegionBottom, 344);

    // An id without a row must clear the Eleven left by the call above, not keep it.
    layout::FindRegion(99);
    EXPECT_EQ(TableState.RegionId, rules::NoRegion);
    EXPECT_EQ(TableState.RegionName, "x");
}

// Row i carries id i + 1, so a row inserted or moved without renumbering the rest fails here.
TEST(RegionTableTest, IdsFollowTheRows) {
    for (std::size_t i = 0; i < layout::RegionTable.size(); ++i)
        EXPECT_EQ(layout::RegionTable[i].Id, static_cast<int>(i) + 1);
}

} // namespace
