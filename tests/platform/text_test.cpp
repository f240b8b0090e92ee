// Text output in the system font: filled cells, glyph ink, transparency, metrics and widths.
#include "graphics_fixture.h"
#include "platform/gfx/detail/font.h"

namespace platform {
namespace {

using testing::DrawingTest;

// The three colours differ from one another, so a single pixel tells untouched surface (Grey),
// cell fill (Paper) and glyph stroke (Ink) apart.
constexpr Colour Grey{128, 128, 128};
constexpr Colour Ink{0, 0, 128};
constexpr Colour Paper{128, 128, 0};

// True where a glyph drawn with its pen at x = 0 inks the pixel (x, y) of its cell row.
bool Inked(const detail::Glyph& glyph, int x, int y) {
    // The offsets lead from the pen position and the top of the cell to the bitmap's corner, so a
    // pixel left of or above the bitmap gives a negative index and counts as not inked.
    const int column = x - glyph.OffsetX;
    const int row = y - glyph.OffsetY;
    if (glyph.Bits == nullptr || column < 0 || row < 0 || column >= glyph.Width || row >= glyph.Height) {
        return false;
    }
    // Rows start on a byte boundary with the leftmost pixel in the top bit. At Width 10 a row
    // takes (10 + 7) / 8 = 2 bytes, so column 9 of row 1 is in byte 1 * 2 + 1 = 3, shifted right
    // by 7 - 1 = 6.
    return (glyph.Bits[row * ((glyph.Width + 7) / 8) + column / 8] >> (7 - column % 8) & 1) != 0;
}

TEST_F(DrawingTest, OpaqueTextFillsEveryCellAndInksTheGlyphs) {
    const detail::BitmapFont& font = detail::SystemFont();
    const std::string text = "$1 Wg";
    // Leaves a margin of 4 pixels at the sides and 3 above and below, where painting outside the
    // cells would show.
    const Size size{TextWidth(text) + 8, font.Height + 6};
    const SurfaceHandle surface = SurfaceOf(size, Grey);
    SetTextColour(surface, Ink);
    SetBackgroundColour(surface, Paper);
    DrawText(surface, 4, 3, text);

    int pen = 4;
    std::vector<std::pair<int, const detail::Glyph*>> placed;
    for (const char c : text) {
        placed.emplace_back(pen, &font.Glyphs[static_cast<unsigned char>(c)]);
        pen += placed.back().second->Advance;
    }
    int inked = 0;
    for (int y = 0; y < size.Height; ++y) {
        for (int x = 0; x < size.Width; ++x) {
            bool ink = false;
            // Asks all glyphs about each pixel, because a bitmap may reach beyond its own advance
            // into a neighbour's cell.
            for (const auto& [left, glyph] : placed) {
                ink = ink || Inked(*glyph, x - left, y - 3);
            }
            const bool inCells = x >= 4 && x < pen && y >= 3 && y < 3 + font.Height;
            // Ink is tested first: it wins over the cell fill, even where a stroke leaves the
            // cells.
            const Colour expected = ink ? Ink : inCells ? Paper : Grey;
            inked += ink ? 1 : 0;
            ASSERT_EQ(GetPixel(surface, Point{x, y}), expected) << x << "," << y;
        }
    }
    // With blank glyphs the loop above would still pass, so some ink is required.
    EXPECT_GT(inked, 20);
}

TEST_F(DrawingTest, TransparentTextLeavesTheBackground) {
    const SurfaceHandle surface = SurfaceOf(Size{40, 20}, Grey);
    SetBackgroundMode(surface, BackgroundMode::Transparent);
    // Opaque blanks would fill their cells with the background colour and fail the check below.
    DrawText(surface, 0, 0, "  ");
    DrawText(surface, 0, 0, "Ag");
    int black = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            const Colour c = GetPixel(surface, Point{x, y});
            EXPECT_TRUE(c == Grey || c == Colour{}) << x << "," << y;
            black += c == Colour{} ? 1 : 0;
        }
    }
    EXPECT_GT(black, 10) << "default text colour is black";
}

// The status line wipes an old number with blanks before writing the new one.
TEST_F(DrawingTest, BlanksWipeTheOldNumber) {
    const Size size{200, 20};
    const SurfaceHandle wiped = SurfaceOf(size, Grey);
    DrawText(wiped, 2, 2, "1000");
    DrawText(wiped, 2, 2, std::string(16, ' '));
    DrawText(wiped, 2, 2, "975");
    // Gets the same blanks and new number but never the old one, so any difference is a remnant of
    // "1000".
    const SurfaceHandle fresh = SurfaceOf(size, Grey);
    DrawText(fresh, 2, 2, std::string(16, ' '));
    DrawText(fresh, 2, 2, "975");
    EXPECT_EQ(Picture(wiped, size, {{'.', Grey}, {'#', Colour{}}, {'o', Colour{255, 255, 255}}}),
              Picture(fresh, size, {{'.', Grey}, {'#', Colour{}}, {'o', Colour{255, 255, 255}}}));
}

TEST_F(DrawingTest, TextMeasuresComeFromTheSystemFont) {
    const detail::BitmapFont& font = detail::SystemFont();
    const TextMetrics metrics = SystemFontMetrics();
    EXPECT_EQ(metrics.Height, font.Height);
    EXPECT_EQ(metrics.ExternalLeading, font.ExternalLeading);
    EXPECT_EQ(metrics.AverageCharWidth, font.AverageCharWidth);
    EXPECT_EQ(TextWidth(""), 0);
    EXPECT_EQ(TextWidth("W&i"),
              font.Glyphs['W'].Advance + font.Glyphs['&'].Advance + font.Glyphs['i'].Advance);
    EXPECT_EQ(TextWidth("a\x01"), font.Glyphs['a'].Advance) << "a character without glyph takes no room";
    EXPECT_EQ(TextWidth("\xE9"), font.Glyphs[0xE9].Advance) << "bytes are Latin-1";
}

TEST_F(DrawingTest, TextOnAWindowIsClippedToItsVisibleArea) {
    Areas()[WindowHandle{4u}] = detail::DrawArea{Point{100, 100}, {Rect{100, 100, 105, 200}}};
    const SurfaceHandle surface = WindowSurface(WindowHandle{4u});
    SetBackgroundColour(surface, Paper);
    // Starting 3 pixels left of the window makes the text cross both edges of the five visible
    // columns, 100 to 104.
    DrawText(surface, -3, 0, "WWWW");
    for (int x = 90; x < 150; ++x) {
        const bool visible = x >= 100 && x < 105;
        // Samples the bottom cell row, where W has no ink: the default black text would read as 0,
        // just like untouched screen, while Paper does not.
        EXPECT_EQ(ScreenAt(x, 100 + detail::SystemFont().Height - 1) != 0, visible) << x;
    }
}

} // namespace
} // namespace platform
