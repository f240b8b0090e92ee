// The dice, the puck and its strip.
#include "render/dice_puck.h"
#include "tests/render/render_fixture.h"

namespace render_test {
namespace {

// Pixels read back from the screen show where the dice and the puck land, including the first
// pixels beyond their edges. The puck keeps state between calls: DrawPuck records its place in
// render::PuckX, and a later DrawPuck(0) draws there again. The tests therefore depend on the
// order of their calls, with the strip erased before the puck moves to another box.
class DicePuckTest : public RenderTest {
protected:
    // The colour in the middle of a puck at x, or of the layout there.
    static Colour PuckAt(int x) { return At(x + 18, 28); }
};

TEST_F(DicePuckTest, DiceStandAtTheirPlacesOpaque) {
    // Each die is 50 pixels wide, so the first covers x 101 to 150 and the second x 157 to 206.
    render::DrawDice(0, 5);
    EXPECT_EQ(At(101, 180), DieColour(0));
    EXPECT_EQ(At(150, 229), DieColour(0));
    EXPECT_EQ(At(151, 180), Dirty);
    EXPECT_EQ(At(157, 180), DieColour(5));
    EXPECT_EQ(At(206, 229), DieColour(5));
    EXPECT_EQ(At(207, 229), Dirty);
}

TEST_F(DicePuckTest, PuckFollowsThePointAndStaysOnTheLastBox) {
    CopyLayout();
    render::DrawPuck(0);
    EXPECT_EQ(PuckAt(75), PuckOffColour);
    EXPECT_EQ(At(75, 10), Felt); // the corner outside the puck's disc

    render::ErasePuckStrip();
    render::DrawPuck(9);
    EXPECT_EQ(render::PuckX, 326);
    EXPECT_EQ(PuckAt(75), Felt);
    EXPECT_EQ(PuckAt(326), PuckOnColour);

    render::DrawPuck(0);
    EXPECT_EQ(render::PuckX, 326);
    EXPECT_EQ(PuckAt(326), PuckOffColour);

    render::ErasePuckStrip();
    render::DrawPuck(5);
    EXPECT_EQ(PuckAt(326), Felt);
    EXPECT_EQ(PuckAt(150), PuckOnColour);
}

TEST_F(DicePuckTest, PuckPlacesForEveryPoint) {
    const int places[][2] = {{4, 95}, {5, 150}, {6, 210}, {8, 270}, {9, 326}, {10, 385}};
    for (const auto& p : places) {
        render::DrawPuck(p[0]);
        EXPECT_EQ(render::PuckX, p[1]) << p[0];
    }
}

TEST_F(DicePuckTest, PuckStripIsErasedExactly) {
    render::ErasePuckStrip();
    // The strip covers x 75 to 494 and y 10 to 44, both ends included.
    EXPECT_EQ(At(75, 10), Felt);
    EXPECT_EQ(At(494, 44), Felt);
    EXPECT_EQ(At(74, 10), Dirty);
    EXPECT_EQ(At(495, 10), Dirty);
    EXPECT_EQ(At(75, 45), Dirty);
    EXPECT_EQ(At(75, 9), Dirty);
}

} // namespace
} // namespace render_test
