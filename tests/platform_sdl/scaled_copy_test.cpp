// Blowing up a block of the screen: every window pixel of the block's squares written, and no
// pixel outside them or outside the target.
#include "platform/sdl/scaled_copy.h"

#include <gtest/gtest.h>
#include <vector>

namespace platform::sdl {
namespace {

// Blows up blocks of a small numbered source picture into a target filled with a marker, then
// compares the target with the result worked out by hand. NumberedScreen makes each source pixel
// unique, so a wrong row or column shows up as a wrong value and not just as a wrong shape. The
// first test scans whole targets case by case; the second looks at single pixels around a row's
// end, with a pitch wider than the target.
constexpr Size Screen{16, 12};
// Must differ from every source pixel; those are numbered 0 to 191.
constexpr std::uint32_t Untouched = 0xDEADBEEF;

std::vector<std::uint32_t> NumberedScreen() {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(Screen.Width * Screen.Height));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // The value is the pixel's own index: (3, 2) holds 2 * 16 + 3 = 35.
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
        // Right and bottom are exclusive. Block {3, 2, 7, 5} at scale 3 from origin (1, 2) gives
        // left 1 + 9 = 10, top 2 + 6 = 8, right 1 + 21 = 22 and bottom 2 + 15 = 17.
        Rect Expected; // target pixels written
    };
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
        // A fresh target for each case, so no pixel written by the case before can pass for a new
        // one.
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(c.Target.Width * c.Target.Height),
                                          Untouched);
        const PixelTarget target{pixels.data(), c.Target.Width, c.Target};
        EXPECT_EQ(CopyScaled(screen, Screen, c.Block, c.Scale, target, c.Origin), c.Expected) << c.Name;
        for (int y = 0; y < c.Target.Height; ++y) {
            for (int x = 0; x < c.Target.Width; ++x) {
                const std::uint32_t got = pixels[static_cast<std::size_t>(y * c.Target.Width + x)];
                if (c.Expected.Contains({x, y})) {
                    // Whole division sends each square of Scale by Scale pixels back to one source
                    // pixel. With origin -3 and scale 2, x = 0 gives 3 / 2 = 1: source column 0
                    // lies wholly off the target.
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
    const PixelTarget target{pixels.data(), 40, {32, 24}};
    EXPECT_EQ(CopyScaled(screen, Screen, {0, 0, 16, 12}, 2, target, {0, 0}), (Rect{0, 0, 32, 24}));
    // Target pixel (31, 1) is in the second row of the first square row, so it still shows source
    // row 0, column 15.
    EXPECT_EQ(pixels[40 + 31], screen[15]);
    EXPECT_EQ(pixels[40 + 32], Untouched);
    // Target row 2 starts source row 1, whose first pixel is number 16. With rows 32 apart instead
    // of 40, this index would be column 16 of row 2 and hold 24.
    EXPECT_EQ(pixels[2 * 40 + 0], screen[16]);
}

} // namespace
} // namespace platform::sdl
