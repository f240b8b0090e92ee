// Block transfers: the three raster operations bit for bit, clipping on both sides, window
// surfaces under a window above, capture and pixel reads.
#include "graphics_fixture.h"
#include "platform/gfx/detail/graphics_store.h"
#include "platform/gui/detail/message_queue.h"
#include "platform/headless/headless_backend.h"

namespace platform {
namespace {

using testing::DrawingTest;
using Rows = std::vector<std::string>;

// Draws into memory, window and screen surfaces and compares the result pixel by pixel, through
// GetPixel and Picture or straight from the screen store behind ScreenAt. No test opens a real
// window: a test writes a DrawArea into Areas(), an origin and the visible rectangles in screen
// coordinates, and WindowSurface draws through it. Drawing on the screen also grows one shared
// changed rectangle, which TakeScreenChanged returns and empties, so tests that measure it empty
// it before they draw. PresentChanges passes that same rectangle on to a backend.
constexpr Colour Black{0, 0, 0};
constexpr Colour White{255, 255, 255};

TEST_F(DrawingTest, RasterOperationTruthTable) {
    struct Case {
        RasterOp Op;
        Colour Destination, Source, Expected;
    };
    // Per bit: 0 op 0, 0 op 1, 1 op 0, 1 op 1 all appear in each pair of values below.
    const Colour a{0xF0, 0x0F, 0xCC};
    const Colour b{0xAA, 0x3C, 0x55};
    // Paint is a bitwise OR and And a bitwise AND, worked out for each channel by itself: red 0xF0
    // with 0xAA gives 0xFA and 0xA0, green 0x0F with 0x3C gives 0x3F and 0x0C.
    const Case cases[] = {
        {RasterOp::Copy, a, b, b},
        {RasterOp::Paint, a, b, {0xFA, 0x3F, 0xDD}},
        {RasterOp::And, a, b, {0xA0, 0x0C, 0x44}},
        // The chip drawing: a white mask by OR, then the picture by AND, shows the picture
        // inside the disc; a black mask and a white surround leave the layout as it was.
        {RasterOp::Paint, a, White, White},
        {RasterOp::And, White, b, b},
        {RasterOp::Paint, a, Black, a},
        {RasterOp::And, a, White, a},
    };
    for (const Case& c : cases) {
        // One pixel wider than the block, so that the second pixel shows a transfer that writes
        // past its width.
        const SurfaceHandle destination = SurfaceOf(Size{2, 1}, c.Destination);
        const SurfaceHandle source = SurfaceOf(Size{1, 1}, c.Source);
        BlockTransfer(destination, 0, 0, 1, 1, source, 0, 0, c.Op);
        EXPECT_EQ(GetPixel(destination, Point{0, 0}), c.Expected) << static_cast<int>(c.Op);
        EXPECT_EQ(GetPixel(destination, Point{1, 0}), c.Destination) << "outside the block";
    }
}

TEST_F(DrawingTest, TransferIsClippedToBothSurfaces) {
    // Source 3 x 3 "abc/def/ghi" onto a 4 x 4 destination of dots.
    const std::map<char, Colour> legend = {
        {'.', Black},     {'a', {1, 0, 0}}, {'b', {2, 0, 0}}, {'c', {3, 0, 0}}, {'d', {4, 0, 0}},
        {'e', {5, 0, 0}}, {'f', {6, 0, 0}}, {'g', {7, 0, 0}}, {'h', {8, 0, 0}}, {'i', {9, 0, 0}},
    };
    struct Case {
        // X and Y place the block in the destination, Sx and Sy in the source. What is cut off on
        // one side must move the start on the other by as much: at -1, -1 the block's first row
        // and column fall away, so source pixel (1, 1), 'e', lands at (0, 0).
        int X, Y, W, H, Sx, Sy;
        Rows Expected;
    };
    // A part of the block with no source pixel leaves the destination as it was. With Sx = -1 and
    // X = 1, column 1 has no source and stays a dot, and source column 0 lands in column 2. The
    // last case asks for 1 << 30 pixels each way from (2, 2), and the source's edge leaves one of
    // them, 'i'.
    const Case cases[] = {
        {0, 0, 3, 3, 0, 0, {"abc.", "def.", "ghi.", "...."}},
        {2, 2, 3, 3, 0, 0, {"....", "....", "..ab", "..de"}},   // off the destination's corner
        {-1, -1, 3, 3, 0, 0, {"ef..", "hi..", "....", "...."}}, // before its origin
        {0, 0, 4, 4, 1, 1, {"ef..", "hi..", "....", "...."}},   // beyond the source: unchanged
        {1, 0, 2, 2, -1, 0, {"..a.", "..d.", "....", "...."}},  // before the source's origin
        {0, 0, 0, 3, 0, 0, {"....", "....", "....", "...."}},   // empty block
        {0, 0, -3, 3, 0, 0, {"....", "....", "....", "...."}},  // negative width
        {0, 0, 1 << 30, 1 << 30, 2, 2, {"i...", "....", "....", "...."}},
    };
    const SurfaceHandle source = SurfaceOf(Size{3, 3}, Black);
    for (int i = 0; i < 9; ++i) {
        // Pixel i lies in column i % 3 and row i / 3 with red i + 1, as the legend has it: i = 5
        // is column 2, row 1, red 6, which is 'f'.
        FillRect(source, Rect{i % 3, i / 3, i % 3 + 1, i / 3 + 1},
                 Colour{static_cast<std::uint8_t>(i + 1), 0, 0});
    }
    for (const Case& c : cases) {
        // A new destination for each case, because the pixels left untouched are part of the
        // expected picture.
        const SurfaceHandle destination = SurfaceOf(Size{4, 4}, Black);
        BlockTransfer(destination, c.X, c.Y, c.W, c.H, source, c.Sx, c.Sy, RasterOp::Copy);
        EXPECT_EQ(Picture(destination, Size{4, 4}, legend), c.Expected)
            << c.X << "," << c.Y << " " << c.W << "x" << c.H << " from " << c.Sx << "," << c.Sy;
    }
}

TEST_F(DrawingTest, OverlappingTransferWithinOneSurfaceMovesTheBlockIntact) {
    const std::map<char, Colour> legend = {
        {'.', Black}, {'a', {1, 0, 0}}, {'b', {2, 0, 0}}, {'c', {3, 0, 0}}};
    const SurfaceHandle surface = SurfaceOf(Size{5, 1}, Black);
    FillRect(surface, Rect{0, 0, 1, 1}, legend.at('a'));
    FillRect(surface, Rect{1, 0, 2, 1}, legend.at('b'));
    FillRect(surface, Rect{2, 0, 3, 1}, legend.at('c'));
    // Source columns 0 to 2 and destination columns 1 to 3 share two pixels. Copying from left to
    // right in place would read pixels it had just written and give "aaaa."; "aabc." needs each
    // source pixel read before it is overwritten.
    BlockTransfer(surface, 1, 0, 3, 1, surface, 0, 0, RasterOp::Copy);
    EXPECT_EQ(Picture(surface, Size{5, 1}, legend), Rows{"aabc."});
}

TEST_F(DrawingTest, DrawBitmapDrawsTheWholeBitmapAndNothingForAnUnknownOne) {
    const SurfaceHandle destination = SurfaceOf(Size{4, 4}, Black);
    const BitmapHandle bitmap = CreateBitmap(Size{2, 3});
    const SurfaceHandle painter = CreateMemorySurface();
    // A bitmap is painted through a memory surface. The one selected before is kept and put back,
    // so that no surface holds the new bitmap when DrawBitmap uses it.
    const BitmapHandle own = SelectBitmap(painter, bitmap);
    FillRect(painter, Rect{0, 0, 2, 3}, White);
    SelectBitmap(painter, own);
    DrawBitmap(destination, 1, 1, bitmap, RasterOp::Copy);
    // No call here returned this handle. It is drawn at (0, 0), outside the white block, so
    // anything it did draw would show in the dots of the top row or left column.
    DrawBitmap(destination, 0, 0, BitmapHandle{12345u}, RasterOp::Copy);
    EXPECT_EQ(Picture(destination, Size{4, 4}, {{'.', Black}, {'#', White}}),
              (Rows{"....", ".##.", ".##.", ".##."}));
}

TEST_F(DrawingTest, WindowSurfaceDrawsOnlyWhereItsWindowIsVisible) {
    // Client area at (10, 20), 8 x 4 pixels; a window above covers its right half.
    Areas()[WindowHandle{7u}] = detail::DrawArea{Point{10, 20}, {Rect{10, 20, 14, 24}}};
    const SurfaceHandle surface = WindowSurface(WindowHandle{7u});
    EXPECT_EQ(WindowSurface(WindowHandle{7u}), surface) << "one surface for the window's life";
    // Reaches past the client area on every side, so only the cut to x 10 to 14 and y 20 to 24
    // keeps the rest of the screen at 0.
    FillRect(surface, Rect{-5, -5, 100, 100}, White);
    // White over white changes nothing in the visible half, so this transfer can only show by
    // wrongly reaching the covered half.
    const SurfaceHandle chip = SurfaceOf(Size{8, 4}, White);
    BlockTransfer(surface, 0, 0, 8, 4, chip, 0, 0, RasterOp::Paint);
    // The scan takes in a margin around the client area, x 10 to 17 and y 20 to 23, to catch
    // drawing on any side of it.
    for (int y = 15; y < 30; ++y) {
        for (int x = 5; x < 25; ++x) {
            const bool visible = x >= 10 && x < 14 && y >= 20 && y < 24;
            EXPECT_EQ(ScreenAt(x, y), visible ? 0xFFFFFFu : 0u) << x << "," << y;
        }
    }
    EXPECT_EQ(GetPixel(surface, Point{0, 0}), White);
    // Client (5, 0) is screen x 15, past the visible part, which ends before 14.
    EXPECT_EQ(GetPixel(surface, Point{5, 0}), Black) << "hidden pixels read as black";
}

TEST_F(DrawingTest, ScreenSurfaceDrawsWhereItsOwnerSays) {
    const SurfaceHandle frame = detail::CreateScreenSurface();
    FillRect(frame, Rect{0, 0, 4, 4}, White);
    EXPECT_EQ(std::ranges::count(detail::ScreenPixels(), 0u), ScreenWidth * ScreenHeight) << "no area yet";
    // The origin moves the next fill to x 636 to 644 and y 2 to 10, and the visible rectangle cuts
    // it to x below 640 and y below 4. That leaves 4 x 2 = 8 pixels, the count checked at the end.
    detail::SetScreenSurfaceArea(frame, detail::DrawArea{Point{636, 2}, {Rect{0, 0, 640, 4}}});
    FillRect(frame, Rect{0, 0, 8, 8}, White);
    EXPECT_EQ(ScreenAt(636, 2), 0xFFFFFFu);
    EXPECT_EQ(ScreenAt(639, 3), 0xFFFFFFu);
    EXPECT_EQ(ScreenAt(636, 4), 0u);
    EXPECT_EQ(std::ranges::count(detail::ScreenPixels(), 0xFFFFFFu), 8);
}

TEST_F(DrawingTest, SurfaceOfAWindowWithoutAreaDrawsNothing) {
    // No area is entered for window 3, so nothing of it counts as visible and a fill as large as
    // the screen must leave each pixel at 0.
    const SurfaceHandle surface = WindowSurface(WindowHandle{3u});
    FillRect(surface, Rect{0, 0, ScreenWidth, ScreenHeight}, White);
    EXPECT_EQ(std::ranges::count(detail::ScreenPixels(), 0u), ScreenWidth * ScreenHeight);
    EXPECT_EQ(WindowSurface(WindowHandle{}), SurfaceHandle{});
}

TEST_F(DrawingTest, DrawingOnTheScreenMarksItChanged) {
    Areas()[WindowHandle{1u}] = detail::DrawArea{Point{0, 0}, {Rect{0, 0, 10, 10}}};
    detail::TakeScreenChanged();
    FillRect(SurfaceOf(Size{2, 2}, White), Rect{0, 0, 2, 2}, Black);
    EXPECT_TRUE(detail::TakeScreenChanged().Empty()) << "memory surfaces are not the screen";
    // Lies wholly outside the visible 10 x 10 pixels. The record must follow the pixels drawn and
    // not the rectangle asked for.
    FillRect(WindowSurface(WindowHandle{1u}), Rect{20, 20, 30, 30}, White);
    EXPECT_TRUE(detail::TakeScreenChanged().Empty()) << "nothing visible was drawn";
    FillRect(WindowSurface(WindowHandle{1u}), Rect{0, 0, 1, 1}, White);
    EXPECT_EQ(detail::TakeScreenChanged(), (Rect{0, 0, 1, 1}));
    EXPECT_TRUE(detail::TakeScreenChanged().Empty());
}

// What a backend is asked to show again: the smallest rectangle holding every drawn pixel,
// each drawing cut to the parts of its window that can be seen.
TEST_F(DrawingTest, TheChangedRectangleHoldsEveryDrawnPixelAndNoMore) {
    // Client area at (100, 50); a window above covers x 130 to 200.
    Areas()[WindowHandle{1u}] =
        detail::DrawArea{Point{100, 50}, {Rect{100, 50, 130, 90}, Rect{200, 50, 240, 90}}};
    const SurfaceHandle window = WindowSurface(WindowHandle{1u});
    const SurfaceHandle chip = SurfaceOf(Size{4, 4}, White);
    struct Case {
        const char* Name;
        // A plain function pointer takes only lambdas that capture nothing, so both surfaces are
        // passed in as arguments.
        void (*Draw)(SurfaceHandle window, SurfaceHandle chip);
        // In screen coordinates, right and bottom excluded: the client position plus (100, 50), so
        // a fill of 2, 3, 7, 9 gives 102, 53, 107, 59.
        Rect Expected;
    };
    const Case cases[] = {
        {"a fill",
         [](SurfaceHandle w, SurfaceHandle) {
             FillRect(w, Rect{2, 3, 7, 9}, Black);
         },
         Rect{102, 53, 107, 59}},
        {"a fill across the covered part",
         [](SurfaceHandle w, SurfaceHandle) {
             // Drawn in two pieces, screen x 120 to 130 and 200 to 210. One rectangle has to hold
             // both, so it spans the covered gap between them.
             FillRect(w, Rect{20, 0, 110, 2}, Black);
         },
         Rect{120, 50, 210, 52}},
        {"a fill cut by the client area",
         [](SurfaceHandle w, SurfaceHandle) {
             // Before the cut this is screen x 50 to 110 and y 85 to 130; the client area begins
             // at x 100 and ends at y 90.
             FillRect(w, Rect{-50, 35, 10, 80}, Black);
         },
         Rect{100, 85, 110, 90}},
        {"a slanted line, pixel by pixel",
         [](SurfaceHandle w, SurfaceHandle) {
             // Both end points are drawn. The last pixel is screen (107, 58), which puts the
             // excluded corner at (108, 59).
             DrawLine(w, Point{5, 6}, Point{7, 8});
         },
         Rect{105, 56, 108, 59}},
        {"a block transfer",
         [](SurfaceHandle w, SurfaceHandle c) { BlockTransfer(w, 12, 20, 4, 4, c, 0, 0, RasterOp::Paint); },
         Rect{112, 70, 116, 74}},
        {"two drawings",
         [](SurfaceHandle w, SurfaceHandle c) {
             DrawLine(w, Point{1, 1}, Point{2, 2});
             // The line covers screen 101, 51 to 103, 53 and this block 210, 80 to 214, 84; the
             // record joins them into one rectangle.
             BlockTransfer(w, 110, 30, 4, 4, c, 0, 0, RasterOp::Paint);
         },
         Rect{101, 51, 214, 84}},
        {"only the covered part",
         [](SurfaceHandle w, SurfaceHandle) {
             FillRect(w, Rect{40, 0, 90, 40}, Black);
         },
         Rect{}},
    };
    for (const Case& c : cases) {
        // Empties the record, or the rectangle of one case would be joined to that of the next.
        detail::TakeScreenChanged();
        c.Draw(window, chip);
        EXPECT_EQ(detail::TakeScreenChanged(), c.Expected) << c.Name;
    }
}

TEST_F(DrawingTest, TheBackendIsGivenWhatChangedOnceAndNothingWhenNothingDid) {
    Areas()[WindowHandle{1u}] = detail::DrawArea{Point{0, 0}, {Rect{0, 0, 640, 480}}};
    headless::HeadlessBackend backend;
    detail::TakeScreenChanged();
    FillRect(WindowSurface(WindowHandle{1u}), Rect{300, 200, 430, 275}, White);
    detail::PresentChanges(backend);
    EXPECT_EQ(backend.PresentCount(), 1);
    EXPECT_EQ(backend.LastPresented(), (Rect{300, 200, 430, 275}));
    // The first call took the changed rectangle as it presented it, so this one finds nothing and
    // the count stays at 1.
    detail::PresentChanges(backend);
    EXPECT_EQ(backend.PresentCount(), 1) << "nothing changed since";
}

TEST_F(DrawingTest, CaptureTakesWhatTheScreenShowsInTheClientArea) {
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            // Each pixel holds its own position, y from bit 10 up and x below. As x stays under
            // 1024 the two never overlap, and a captured colour tells which screen pixel it came
            // from.
            ScreenAt(x, y) = static_cast<std::uint32_t>(y << 10 | x);
        }
    }
    // Covered parts are captured too: the capture is of the screen, not of the window.
    Areas()[WindowHandle{2u}] = detail::DrawArea{Point{630, 100}, {}};
    // Client x 5 to 15 and y 3 to 5 are screen x 635 to 645 and y 103 to 105. The bitmap keeps the
    // full 10 x 2 size although the screen ends at x 640: column 4 is the last with a screen
    // pixel, and column 5 onwards is black.
    const BitmapHandle bitmap = CopyWindowToBitmap(WindowHandle{2u}, Rect{5, 3, 15, 5});
    ASSERT_NE(bitmap, BitmapHandle{});
    EXPECT_EQ(BitmapSize(bitmap), (Size{10, 2}));
    const SurfaceHandle surface = CreateMemorySurface();
    SelectBitmap(surface, bitmap);
    EXPECT_EQ(detail::PackColour(GetPixel(surface, Point{0, 0})), 103u << 10 | 635u);
    EXPECT_EQ(detail::PackColour(GetPixel(surface, Point{4, 1})), 104u << 10 | 639u);
    EXPECT_EQ(GetPixel(surface, Point{5, 1}), Black) << "beyond the screen's edge";
    // An empty rectangle, here of no width, gives the null bitmap, and so does the null window.
    EXPECT_EQ(CopyWindowToBitmap(WindowHandle{2u}, Rect{5, 5, 5, 9}), BitmapHandle{});
    EXPECT_EQ(CopyWindowToBitmap(WindowHandle{}, Rect{0, 0, 4, 4}), BitmapHandle{});
}

TEST_F(DrawingTest, CopyFromAWindowReadsTheScreen) {
    // Screen (15, 70) less the origin (10, 20) is client (5, 50), where the copy must show it as
    // red 128, green 128, blue 0.
    ScreenAt(15, 70) = 0x808000;
    Areas()[WindowHandle{1u}] = detail::DrawArea{Point{10, 20}, {Rect{10, 20, 630, 470}}};
    // Starts white, so that black at (4, 50) can only have been copied from the screen.
    const SurfaceHandle copy = SurfaceOf(Size{8, 60}, White);
    BlockTransfer(copy, 0, 0, 8, 60, WindowSurface(WindowHandle{1u}), 0, 0, RasterOp::Copy);
    EXPECT_EQ(GetPixel(copy, Point{5, 50}), (Colour{128, 128, 0}));
    EXPECT_EQ(GetPixel(copy, Point{4, 50}), Black);
}

} // namespace
} // namespace platform
