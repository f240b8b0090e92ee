// Blowing up a block of the screen: every window pixel of the block's squares written, and no
// pixel outside them or outside the target.
#include "platform/gfx/scaled_copy.h"

#include <gtest/gtest.h>
#include <vector>

namespace platform {
namespace {

// Copies a small screen into a larger or smaller pixel buffer and checks the result pixel by
// pixel. The buffer is filled with a marker value first, so a pixel written outside the expected
// rectangle shows up as clearly as a wrong one inside it. CopyScaled is tested with whole-number
// scales, where each screen pixel becomes a square. CopyFractional is tested with other ratios,
// where window pixels on the border of two screen pixels may be blended.
constexpr Size Screen{16, 12};
// Lies outside the values 0 to 191 of the numbered screen, so an unwritten pixel cannot pass for a
// copied one.
constexpr std::uint32_t Untouched = 0xDEADBEEF;

// Each pixel holds its own index, y * 16 + x, so a wrong value tells where it was copied from. The
// pixel at 3,2 holds 35.
std::vector<std::uint32_t> NumberedScreen() {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(Screen.Width * Screen.Height));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = static_cast<std::uint32_t>(i);
    }
    return pixels;
}

TEST(ScaledCopy, WritesExactlyTheBlocksSquares) {
    struct Case {
        const char* Name;
        Rect Block;
        int Scale;
        Size Target;
        Point Origin;
        Rect Expected; // target pixels written
    };
    // The expected rectangle is the block cut to the screen, multiplied by the scale, moved by the
    // origin and cut to the target. The block 3,2,7,5 at scale 3 and origin 1,2 gives 3*3+1=10,
    // 2*3+2=8, 7*3+1=22 and 5*3+2=17. The block -5,10,3,20 is first cut to 0,10,3,12 and then
    // doubled to 0,20,6,24. When nothing is written the result must equal a default rectangle, not
    // an empty one at some other place.
    const Case cases[] = {
        {"the whole screen at 1", {0, 0, 16, 12}, 1, {16, 12}, {0, 0}, {0, 0, 16, 12}},
        {"the whole screen at 2, letterboxed", {0, 0, 16, 12}, 2, {40, 30}, {4, 3}, {4, 3, 36, 27}},
        {"a block at 2", {3, 2, 7, 5}, 2, {32, 24}, {0, 0}, {6, 4, 14, 10}},
        {"a block at 3, letterboxed", {3, 2, 7, 5}, 3, {50, 40}, {1, 2}, {10, 8, 22, 17}},
        {"one pixel at 4", {15, 11, 16, 12}, 4, {64, 48}, {0, 0}, {60, 44, 64, 48}},
        {"a block partly off the screen", {-5, 10, 3, 20}, 2, {32, 24}, {0, 0}, {0, 20, 6, 24}},
        {"cut by a target too small", {0, 0, 16, 12}, 2, {21, 15}, {0, 0}, {0, 0, 21, 15}},
        {"cut on the left, origin off the target", {0, 0, 4, 4}, 2, {32, 24}, {-3, -1}, {0, 0, 5, 7}},
        {"an empty block", {5, 5, 5, 9}, 2, {32, 24}, {0, 0}, {}},
        {"a block wholly off the target", {10, 0, 16, 12}, 2, {16, 24}, {0, 0}, {}},
    };
    const std::vector<std::uint32_t> screen = NumberedScreen();
    for (const Case& c : cases) {
        // A fresh buffer for each case, so that nothing written by the case before is left in it.
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(c.Target.Width * c.Target.Height),
                                          Untouched);
        const PixelTarget target{pixels.data(), c.Target.Width, c.Target};
        EXPECT_EQ(CopyScaled(screen, Screen, c.Block, c.Scale, target, c.Origin), c.Expected) << c.Name;
        for (int y = 0; y < c.Target.Height; ++y) {
            for (int x = 0; x < c.Target.Width; ++x) {
                const std::uint32_t got = pixels[static_cast<std::size_t>(y * c.Target.Width + x)];
                if (c.Expected.Contains({x, y})) {
                    // Goes back from a window pixel to the screen pixel it shows. At scale 3 and
                    // origin 1,2 the window pixel 13,11 comes from 4,3, which holds 52. With
                    // origin -3 and scale 2, column 0 comes from column 1, as the first squares
                    // are partly cut off. Inside the expected rectangle the difference is not
                    // negative, so the division rounds down.
                    const int sx = (x - c.Origin.X) / c.Scale;
                    const int sy = (y - c.Origin.Y) / c.Scale;
                    ASSERT_EQ(got, screen[static_cast<std::size_t>(sy * Screen.Width + sx)])
                        << c.Name << " at " << x << "," << y;
                } else {
                    ASSERT_EQ(got, Untouched) << c.Name << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(ScaledCopy, RowsArePitchApart) {
    // A pitch wider than the target: the pixels between rows are left alone.
    const std::vector<std::uint32_t> screen = NumberedScreen();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(40 * 24), Untouched);
    // The pitch is 40 and the width 32, which leaves 8 pixels after each row that the copy must
    // skip.
    const PixelTarget target{pixels.data(), 40, {32, 24}};
    EXPECT_EQ(CopyScaled(screen, Screen, {0, 0, 16, 12}, 2, target, {0, 0}), (Rect{0, 0, 32, 24}));
    // Row 1 repeats screen row 0 at scale 2, so its last pixel is screen pixel 15 and the one
    // after it belongs to the gap. Row 2 starts with screen pixel 16, the first of the second
    // screen row.
    EXPECT_EQ(pixels[40 + 31], screen[15]);
    EXPECT_EQ(pixels[40 + 32], Untouched);
    EXPECT_EQ(pixels[2 * 40 + 0], screen[16]);
}

// The table's screen over a picture of the given size, whole or only a block of it presented.
std::vector<std::uint32_t> Fractional(const std::vector<std::uint32_t>& screen, Size screenSize, Size picture,
                                      Rect block, Rect* written = nullptr) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(picture.Width * picture.Height), Untouched);
    const PixelTarget target{pixels.data(), picture.Width, picture};
    // The axes are built from the whole screen and picture, not from the block, so a block lands
    // on the same window pixels as it does in a full copy.
    const Rect done = CopyFractional(screen, screenSize, block, {0, 0, picture.Width, picture.Height},
                                     CoverAxis(screenSize.Width, picture.Width),
                                     CoverAxis(screenSize.Height, picture.Height), target);
    // Callers that need just the pixels leave the pointer null.
    if (written != nullptr) {
        *written = done;
    }
    return pixels;
}

// Each screen pixel shows as a block of whole window pixels of its own colour; the only blended
// pixels are at the edge of two screen pixels, one row or column at most between them. Stripes of
// black and white, along each axis, show every blend.
TEST(ScaledCopy, FractionalBlocksAreUniformApartFromOneEdgeRowOrColumn) {
    constexpr std::uint32_t Black = 0;
    constexpr std::uint32_t White = 0xFFFFFF;
    for (const bool across : {true, false}) {
        std::vector<std::uint32_t> screen(static_cast<std::size_t>(Screen.Width * Screen.Height));
        for (int y = 0; y < Screen.Height; ++y) {
            for (int x = 0; x < Screen.Width; ++x) {
                // Neighbours along the axis always differ in colour, so no border between two
                // screen pixels can go unseen.
                screen[static_cast<std::size_t>(y * Screen.Width + x)] =
                    (across ? x : y) % 2 == 0 ? White : Black;
            }
        }
        // None of the pictures is smaller than the screen, so each screen pixel has room for a
        // whole window pixel. The ratios run from exactly 1 for 16x12 to 2.5 for 40x30.
        for (const Size picture : {Size{25, 19}, Size{26, 19}, Size{31, 23}, Size{16, 12}, Size{40, 30}}) {
            SCOPED_TRACE(::testing::Message()
                         << (across ? "columns " : "rows ") << picture.Width << "x" << picture.Height);
            const std::vector<std::uint32_t> pixels = Fractional(screen, Screen, picture, {0, 0, 16, 12});
            // One line along the stripes' axis; the others are alike.
            std::vector<std::uint32_t> line;
            for (int i = 0; i < (across ? picture.Width : picture.Height); ++i) {
                // Steps along the first row for columns, or down the first column for rows.
                line.push_back(pixels[static_cast<std::size_t>(across ? i : i * picture.Width)]);
            }
            int stripes = 0;
            for (std::size_t i = 0; i < line.size(); ++i) {
                const bool pure = line[i] == Black || line[i] == White;
                // A stripe is counted at its first pure pixel, also when a blend comes before it:
                // white, white, grey, black counts two.
                if (pure && (i == 0 || line[i] != line[i - 1])) {
                    ++stripes;
                }
                if (!pure) {
                    // Also guarantees that both neighbours read below exist.
                    ASSERT_TRUE(i > 0 && i + 1 < line.size()) << "a blended edge of the picture at " << i;
                    // White, grey, black passes because the three differ; white, grey, white does
                    // not, nor do two equal greys side by side.
                    ASSERT_TRUE(line[i - 1] != line[i + 1] && line[i - 1] != line[i] &&
                                line[i + 1] != line[i])
                        << "a blend not between two pure pixels at " << i;
                }
            }
            // A count below 16 columns or 12 rows would mean that some screen pixel was left with
            // no window pixel of its own colour.
            EXPECT_EQ(stripes, across ? Screen.Width : Screen.Height)
                << "each screen pixel keeps a whole one";
        }
    }
}

// A block presented alone writes exactly the window pixels it shows in, as the whole picture has them.
TEST(ScaledCopy, FractionalBlockIsThePictureCutOut) {
    const std::vector<std::uint32_t> screen = NumberedScreen();
    const Size picture{26, 19};
    // The full copy is the reference that each block is compared with.
    const std::vector<std::uint32_t> whole = Fractional(screen, Screen, picture, {0, 0, 16, 12});
    struct Case {
        const char* Name;
        Rect Block;
        Rect Expected;
    };
    // The picture is 26/16 = 1.625 times as wide as the screen and 19/12, about 1.583, times as
    // high. Screen pixel 5 spans 8.125 to 9.75 across and about 7.92 to 9.5 down, and the expected
    // edges are these rounded outward: 8, 7, 10, 10. The block -3,-3,2,2 is cut to 0,0,2,2, whose
    // far edges 3.25 and about 3.17 both become 4.
    const Case cases[] = {
        {"one pixel", {5, 5, 6, 6}, {8, 7, 10, 10}},
        {"the far corner", {15, 11, 16, 12}, {24, 17, 26, 19}},
        {"partly off the screen", {-3, -3, 2, 2}, {0, 0, 4, 4}},
        {"empty", {4, 4, 4, 8}, {}},
    };
    for (const Case& c : cases) {
        Rect written;
        const std::vector<std::uint32_t> pixels = Fractional(screen, Screen, picture, c.Block, &written);
        EXPECT_EQ(written, c.Expected) << c.Name;
        for (int y = 0; y < picture.Height; ++y) {
            for (int x = 0; x < picture.Width; ++x) {
                const auto i = static_cast<std::size_t>(y * picture.Width + x);
                // Window pixels on the block's border may also show a screen pixel outside the
                // block, and they must still have the colour of the full copy, or a partial update
                // would leave a visible seam.
                ASSERT_EQ(pixels[i], written.Contains({x, y}) ? whole[i] : Untouched)
                    << c.Name << " at " << x << "," << y;
            }
        }
    }
}

} // namespace
} // namespace platform
