// Which pixels lines, rectangles and fills cover, with stock and created pens and brushes.
#include "graphics_fixture.h"

namespace platform {
namespace {

using testing::DrawingTest;
using Rows = std::vector<std::string>;

// Draws shapes on small grey surfaces and compares the whole picture with rows of letters, so a
// pixel too many fails as surely as one too few. Legend ties letters to colours: grey marks what
// was left untouched and differs from the default black pen and white brush, seen as '#' and 'o'.
// Lines and rectangles cover both of their given points, while FillRect leaves out right and
// bottom. The last test keeps one surface throughout, so each of its pictures builds on the one
// before.
constexpr Colour Grey{128, 128, 128};
constexpr Colour Black{0, 0, 0};
constexpr Colour White{255, 255, 255};
constexpr Colour Red{255, 0, 0};
const std::map<char, Colour> Legend = {{'.', Grey}, {'#', Black}, {'o', White}, {'r', Red}};

TEST_F(DrawingTest, LinesIncludeBothEndPoints) {
    struct Case {
        Point From, To;
        Rows Expected;
    };
    // The second case is the first with its ends swapped and must cover the same pixels. A line
    // from a point to itself is one pixel.
    const Case cases[] = {
        {{1, 1}, {4, 1}, {"......", ".####.", "......", "......"}},
        {{4, 1}, {1, 1}, {"......", ".####.", "......", "......"}},
        {{2, 0}, {2, 3}, {"..#...", "..#...", "..#...", "..#..."}},
        {{3, 3}, {0, 0}, {"#.....", ".#....", "..#...", "...#.."}},
        {{5, 0}, {2, 3}, {".....#", "....#.", "...#..", "..#..."}},
        {{2, 2}, {2, 2}, {"......", "......", "..#...", "......"}},
        {{-10, 2}, {100, 2}, {"......", "......", "######", "......"}}, // clipped, not wrapped
    };
    for (const Case& c : cases) {
        const SurfaceHandle surface = SurfaceOf(Size{6, 4}, Grey);
        DrawLine(surface, c.From, c.To);
        EXPECT_EQ(Picture(surface, Size{6, 4}, Legend), c.Expected)
            << c.From.X << "," << c.From.Y << " to " << c.To.X << "," << c.To.Y;
    }
}

TEST_F(DrawingTest, RectangleOutlineAndInsideCoverBothCorners) {
    struct Case {
        const char* Name;
        PenHandle Pen;
        BrushHandle Brush;
        Point Corner1, Corner2;
        Rows Expected;
    };
    // Corners (1, 1) and (5, 4) are both covered, so the figure is 5 wide and 4 high. The null pen
    // leaves the outline's pixels as they were and the brush does not spread into them, which
    // leaves 3 x 2 pixels from (2, 2). Past the edge, the outline is cut off and not closed along
    // the surface's border.
    const Case cases[] = {
        {"default pen and brush",
         GetStockPen(StockPen::Black),
         GetStockBrush(StockBrush::White),
         {1, 1},
         {5, 4},
         {".......", ".#####.", ".#ooo#.", ".#ooo#.", ".#####.", "......."}},
        {"corners swapped",
         GetStockPen(StockPen::Black),
         GetStockBrush(StockBrush::White),
         {5, 4},
         {1, 1},
         {".......", ".#####.", ".#ooo#.", ".#ooo#.", ".#####.", "......."}},
        {"hollow brush",
         GetStockPen(StockPen::White),
         GetStockBrush(StockBrush::Hollow),
         {0, 0},
         {3, 2},
         {"oooo...", "o..o...", "oooo...", ".......", ".......", "......."}},
        {"null pen",
         GetStockPen(StockPen::Null),
         GetStockBrush(StockBrush::Black),
         {1, 1},
         {5, 4},
         {".......", ".......", "..###..", "..###..", ".......", "......."}},
        // A chart bar of a total never rolled: one pixel high, outline included.
        {"one row",
         CreatePen(Red),
         CreateSolidBrush(Red),
         {1, 5},
         {4, 5},
         {".......", ".......", ".......", ".......", ".......", ".rrrr.."}},
        {"past the edge",
         GetStockPen(StockPen::Black),
         GetStockBrush(StockBrush::White),
         {4, 3},
         {9, 9},
         {".......", ".......", ".......", "....###", "....#oo", "....#oo"}},
    };
    for (const Case& c : cases) {
        // A new surface for each case, so no pen, brush or pixel carries over from the last one.
        const SurfaceHandle surface = SurfaceOf(Size{7, 6}, Grey);
        SelectPen(surface, c.Pen);
        SelectBrush(surface, c.Brush);
        DrawRectangle(surface, c.Corner1, c.Corner2);
        EXPECT_EQ(Picture(surface, Size{7, 6}, Legend), c.Expected) << c.Name;
    }
}

TEST_F(DrawingTest, FillRectExcludesRightAndBottom) {
    struct Case {
        Rect Area;
        Rows Expected;
    };
    // The first area is 4 - 1 = 3 wide and 3 - 1 = 2 high. The last, cut at the origin, keeps
    // columns 0 and 1 of row 0, since right 2 and bottom 1 are excluded.
    const Case cases[] = {
        {{1, 1, 4, 3}, {".....", ".rrr.", ".rrr.", "....."}},
        {{2, 2, 2, 4}, {".....", ".....", ".....", "....."}},
        {{4, 3, 1, 1}, {".....", ".....", ".....", "....."}}, // inverted: empty
        {{-3, -3, 2, 1}, {"rr...", ".....", ".....", "....."}},
    };
    for (const Case& c : cases) {
        const SurfaceHandle surface = SurfaceOf(Size{5, 4}, Grey);
        FillRect(surface, c.Area, Red);
        EXPECT_EQ(Picture(surface, Size{5, 4}, Legend), c.Expected)
            << c.Area.Left << "," << c.Area.Top << "," << c.Area.Right << "," << c.Area.Bottom;
    }
}

TEST_F(DrawingTest, SelectingReturnsThePreviousObjectAndReleaseRestoresDefaults) {
    const SurfaceHandle surface = SurfaceOf(Size{3, 3}, Grey);
    const PenHandle red = CreatePen(Red);
    // Each select returns the object it replaces, which on a new surface is the black pen or the
    // white brush.
    EXPECT_EQ(SelectPen(surface, red), GetStockPen(StockPen::Black));
    EXPECT_EQ(SelectBrush(surface, GetStockBrush(StockBrush::Black)), GetStockBrush(StockBrush::White));
    EXPECT_EQ(SelectPen(surface, PenHandle{999u}), PenHandle{})
        << "an unknown pen is refused and the red one stays";
    DrawRectangle(surface, Point{0, 0}, Point{2, 2});
    EXPECT_EQ(Picture(surface, Size{3, 3}, Legend), (Rows{"rrr", "r#r", "rrr"}));

    // Takes a memory surface here too. The pen and brush go back to the defaults and the surface
    // can still be drawn on, as the next rectangle shows without selecting anything.
    ReleaseWindowSurface(surface);
    DrawRectangle(surface, Point{0, 0}, Point{2, 2});
    EXPECT_EQ(Picture(surface, Size{3, 3}, Legend), (Rows{"###", "#o#", "###"}));

    // A stock pen survives deletion; a deleted pen still selected draws nothing.
    DeletePen(GetStockPen(StockPen::White));
    SelectPen(surface, GetStockPen(StockPen::White));
    DrawLine(surface, Point{0, 0}, Point{2, 0});
    SelectPen(surface, red);
    DeletePen(red);
    // The bottom row is black from the rectangle above, so a line drawn with the deleted red pen
    // would show as "rrr".
    DrawLine(surface, Point{0, 2}, Point{2, 2});
    EXPECT_EQ(Picture(surface, Size{3, 3}, Legend), (Rows{"ooo", "#o#", "###"}));
}

} // namespace
} // namespace platform
