// Rectangle intersection, union and offset, and the nearest palette colour.
#include "platform/core/geometry.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The larger left and top and the smaller right and bottom are kept: the first pair gives 5, 5,
// 10, 10. An empty result must be the all-zero rectangle, not a sliver such as {10, 0, 10, 10}.
TEST(Geometry, IntersectOverlapTouchAndApart) {
    struct Case {
        Rect A, B, Expected;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 20, 20}, {5, 5, 10, 10}},
        {{0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {}}, // right edge is outside: touching is empty
        {{0, 0, 10, 10}, {20, 20, 30, 30}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Intersect(c.A, c.B), c.Expected);
        // The swapped call shows that the order of the arguments makes no difference.
        EXPECT_EQ(Intersect(c.B, c.A), c.Expected);
    }
}

// A rectangle without width or height adds nothing, wherever it lies. Two such give the all-zero
// rectangle, even {3, 3, 2, 9}, whose right edge is left of its left one.
TEST(Geometry, UnionHoldsBothAndIgnoresEmptyOnes) {
    struct Case {
        Rect A, B, Expected;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 20, 20}, {0, 0, 20, 20}},
        {{0, 0, 10, 10}, {2, 3, 4, 5}, {0, 0, 10, 10}},
        {{0, 0, 10, 10}, {20, 30, 25, 35}, {0, 0, 25, 35}}, // apart: the gap is taken in
        {{0, 0, 10, 10}, {}, {0, 0, 10, 10}},
        {{0, 0, 10, 10}, {50, 50, 50, 60}, {0, 0, 10, 10}}, // no width: nothing to add
        {{}, {}, {}},
        {{7, 7, 7, 7}, {3, 3, 2, 9}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Union(c.A, c.B), c.Expected);
        EXPECT_EQ(Union(c.B, c.A), c.Expected);
    }
}

// Both corners shift by the same amount, so the size stays 2 by 2.
TEST(Geometry, OffsetMovesBothCorners) {
    EXPECT_EQ(Offset(Rect{1, 2, 3, 4}, 10, -2), (Rect{11, 0, 13, 2}));
}

TEST(Geometry, NearestPaletteColour) {
    struct Case {
        Colour In;
        int Index;
    };
    // Inputs between entries show where the choice tips: grey 60 still goes to entry 0, grey 100
    // already to entry 7.
    const Case cases[] = {
        {{0, 0, 0}, 0},       {{255, 255, 255}, 15}, {{192, 192, 192}, 8}, {{130, 126, 129}, 7},
        {{250, 10, 5}, 9},    {{0, 100, 0}, 2},      {{200, 200, 0}, 11},  {{60, 60, 60}, 0},
        {{100, 100, 100}, 7}, {{0, 0, 200}, 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NearestPaletteIndex(c.In), c.Index) << int{c.In.Red} << "," << int{c.In.Green};
        // Index and colour lookups must agree on the same entry.
        EXPECT_EQ(NearestPaletteColour(c.In), StandardPalette[c.Index]);
    }
}

} // namespace
} // namespace platform
