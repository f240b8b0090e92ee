// The status line: the three numbers at their anchors, each wiping the one before.
#include "render/status_line.h"
#include "tests/render/render_fixture.h"

#include <string>
#include <vector>

namespace render_test {
namespace {

// The status line is drawn over a clean layout and read back from row 418 down, one font height
// tall. A rail colour unlike the felt makes the wiped width of each number visible. The base SetUp
// has to run first, since it resets the table and creates the surfaces that CopyLayout uses.
class StatusLineTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        table::Table.RailColour = {128, 128, 0};
        CopyLayout();
    }
    static std::vector<Colour> Strip(int x, int width) {
        std::vector<Colour> pixels;
        const int height = platform::SystemFontMetrics().Height;
        for (int y = 418; y < 418 + height; ++y)
            for (int i = 0; i < width; ++i)
                pixels.push_back(At(x + i, y));
        return pixels;
    }
};

TEST_F(StatusLineTest, NumbersStandOnTheRailColourAtTheirAnchors) {
    rules::TableState.ChipAmount = 0;
    rules::TableState.Cash = 1000;
    rules::TableState.Bets.Field = 60;
    render::DrawStatusLine();
    // The test sets only the field bet, so the total of 60 comes from DrawStatusLine itself.
    EXPECT_EQ(rules::TableState.TotalOnTable, 60);
    const Colour rail{128, 128, 0};
    // The first number wipes the width of 13 spaces, however few digits it has.
    const int width = platform::TextWidth(std::string(13, ' '));
    EXPECT_EQ(At(200, 418), rail);
    EXPECT_EQ(At(199, 418), Felt);
    EXPECT_EQ(At(200 + width - 1, 418), rail);
    EXPECT_EQ(At(200 + width, 418), Felt);
    EXPECT_EQ(At(315, 418), rail);
    EXPECT_EQ(At(465, 418), rail);
    bool black = false;
    for (const Colour c : Strip(200, platform::TextWidth("0")))
        black = black || c == Colour{0, 0, 0};
    EXPECT_TRUE(black) << "the digit 0 is drawn at (200, 418)";
}

TEST_F(StatusLineTest, ANewNumberWipesTheOldDigits) {
    rules::TableState.Cash = 1000;
    render::DrawStatusLine();
    rules::TableState.Cash = 975;
    render::DrawStatusLine();
    const std::vector<Colour> updated = Strip(315, platform::TextWidth(std::string(16, ' ')));

    // The same state on a fresh layout is the reference: a digit left over from 1000 beside the
    // shorter 975 would differ.
    CopyLayout();
    render::DrawStatusLine();
    EXPECT_EQ(Strip(315, platform::TextWidth(std::string(16, ' '))), updated);
}

} // namespace
} // namespace render_test
