// The bet tips in the whole program: the rest that shows one, what takes it away, where it
// stands, and the menu item that turns tips off and keeps that in the settings file.
#include "tests/runner/runner_session.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace runner_test {
namespace {

// A place bet of $12 on the six, drawn, with the pointer away from every bet.
constexpr char SixOnTheTable[] = "set Six 12\nset Cash 988\nrepaint\nmove 20 20\n";
// The dump writes the list on one line and Value returns it as written, so this must match to the
// space. The two literals join into one string. The delimiter "tip" is needed because the text
// itself holds a bracket followed by a quote, after "1.515 %", which would end a plain raw string
// there.
constexpr char PlaceSixTip[] =
    R"tip(["Place Six", "$12 on the table", "Pays 7 to 6, in $6 units", )tip"
    R"tip("Wins on 6, loses on 7", "Off on the come-out roll", "House edge 1/66 (1.515 %)"])tip";

// Starts inside out, so the first pixel taken in sets all four sides through min and max, and a
// box that took in none is still Empty. Both ends are inclusive: the width is Right - Left + 1.
struct Box {
    int Left = 1 << 30;
    int Top = 1 << 30;
    int Right = -1; // inclusive
    int Bottom = -1;
    bool Empty() const { return Right < Left; }
};

// The smallest rectangle holding every pixel in which the two pictures differ.
Box Changed(const Picture& a, const Picture& b) {
    // Walks the size of a, so b must be at least as large. Pixels differing at (5, 7) and (9, 3)
    // give Left 5, Top 3, Right 9, Bottom 7; equal pictures give an Empty box.
    Box box;
    for (int y = 0; y < a.Height; ++y) {
        for (int x = 0; x < a.Width; ++x) {
            if (a.At(x, y) != b.At(x, y)) {
                box.Left = std::min(box.Left, x);
                box.Top = std::min(box.Top, y);
                box.Right = std::max(box.Right, x);
                box.Bottom = std::max(box.Bottom, y);
            }
        }
    }
    return box;
}

class BetTipFlowTest : public ::testing::Test {
protected:
    // Each test gets its own folder, but the runs within one test share it. Every Run is a new
    // process, so the table must be set up again each time while the settings file carries over.
    RunnerSession Session;
};

TEST_F(BetTipFlowTest, ARestOnABetShowsItsTip) {
    ASSERT_EQ(Session.Run(std::string(SixOnTheTable) + "hover 230 150 700\ndump shown.json\n"), 0)
        << Session.Errors();
    EXPECT_EQ(Session.Value("shown.json", "Tip"), PlaceSixTip);
    // The tip changes nothing of the game.
    EXPECT_EQ(Session.Number("shown.json", "Six"), 12);
    // Together with the $12 on the six this accounts for the whole $1000, so the rest on the bet
    // has moved no money.
    EXPECT_EQ(Session.Number("shown.json", "Cash"), 988);
    EXPECT_EQ(Session.Value("shown.json", "RegionName"), "");
}

TEST_F(BetTipFlowTest, TooShortARestOrAPlaceWithoutABetShowsNone) {
    // The last number of a hover is the rest in milliseconds. In the second case the two rests add
    // up to 800, more than the 700 that shows a tip elsewhere, so it fails if the time is not
    // counted afresh at the new place.
    const struct {
        const char* What;
        const char* Steps;
    } cases[] = {
        {"half a second", "hover 230 150 500\n"},
        {"moved on before the time", "hover 230 150 400\nhover 300 150 400\n"},
        {"a strip that takes no bet", "hover 120 167 700\n"},
        {"the pass line odds without a point", "hover 200 400 700\n"},
        {"the chip rack's top strip, in the pass line odds' rectangle", "set Point 4\nhover 200 416 700\n"},
        {"a button held", "press 230 150\nhover 230 150 700\n"},
        {"a dialog open", "menu 63\nhover 230 150 700\n"},
        {"another application active", "focus-lost\nhover 230 150 700\n"},
    };
    for (const auto& c : cases) {
        // The dump is taken before the release and the Enter, so neither can be what removed a
        // tip. They let go of the held button and answer the dialog that two of the cases leave
        // behind.
        ASSERT_EQ(
            Session.Run(std::string(SixOnTheTable) + c.Steps + "dump d.json\nrelease 230 150\nkey enter\n"),
            0)
            << c.What << Session.Errors();
        EXPECT_EQ(Session.Value("d.json", "Tip"), "[]") << c.What;
    }
}

// Whatever takes the tip away, the table is left pixel for pixel as it was before it came.
TEST_F(BetTipFlowTest, AnythingElseTakesTheTipAwayAndLeavesTheTableAsItWas) {
    const struct {
        const char* What;
        const char* Steps;
        // False for the roll alone, which changes the table itself, so there only the tip's
        // absence can be checked.
        bool SamePicture;
    } cases[] = {
        {"a move beyond a few pixels", "move 240 150\n", true},
        {"a stray key", "key a\n", true},
        {"a click where no bet is", "click 20 20\n", true},
        {"the menu bar entered and left", "key alt\nkey escape\n", true},
        {"another application, and back", "focus-lost\nfocus-gained\n", true},
        {"a dialog", "menu 63\nkey enter\n", true},
        {"a repaint", "repaint\n", true},
        {"a roll", "right-click 230 150\n", false},
    };
    for (const auto& c : cases) {
        // All three pictures come from one run: before the rest, with the tip, and after the step.
        // The pointer starts away from the bets, so the first one holds no tip.
        ASSERT_EQ(Session.Run(std::string(SixOnTheTable) + "screenshot before.png\nhover 230 150 700\n" +
                              "dump shown.json\nscreenshot shown.png\n" + c.Steps +
                              "dump gone.json\nscreenshot gone.png\n"),
                  0)
            << c.What << Session.Errors();
        EXPECT_EQ(Session.Value("shown.json", "Tip"), PlaceSixTip) << c.What;
        EXPECT_EQ(Session.Value("gone.json", "Tip"), "[]") << c.What;
        // Without this check the comparison below would also pass if the tip had never been drawn.
        EXPECT_FALSE(Session.Png("shown.png") == Session.Png("before.png")) << c.What;
        if (c.SamePicture) {
            EXPECT_TRUE(Session.Png("gone.png") == Session.Png("before.png")) << c.What;
        }
    }
}

TEST_F(BetTipFlowTest, ASmallDriftKeepsTheTip) {
    // Three pixels right and two up from the rest is within the drift allowed; the ten pixels to
    // 240 in the test above are not.
    ASSERT_EQ(Session.Run(std::string(SixOnTheTable) + "hover 230 150 700\nmove 233 148\ndump d.json\n"), 0)
        << Session.Errors();
    EXPECT_EQ(Session.Value("d.json", "Tip"), PlaceSixTip);
}

// Near every edge of the window the tip stays inside the table's client area, in its old look:
// a black frame around light yellow.
TEST_F(BetTipFlowTest, TheTipStaysInsideTheTableWindowNearEveryEdge) {
    // Places are counted from the table's client corner, not from the screenshot's. The point of 4
    // and the pass line bet in the script are there for the pass line odds, which show no tip
    // without a point.
    const struct {
        const char* What;
        int X;
        int Y;
    } places[] = {
        {"top left, don't 4", 96, 49},
        {"top right, seven", 625, 98},
        {"right, eleven", 625, 320},
        {"bottom right, horn", 625, 376},
        {"bottom left, pass line odds", 46, 414},
        {"left, big six", 68, 300},
        {"middle, come", 300, 200},
    };
    for (const auto& p : places) {
        const std::string at = std::to_string(p.X) + " " + std::to_string(p.Y);
        ASSERT_EQ(
            Session.Run(
                "set Point 4\nset PassLine 5\nset Cash 995\nrepaint\nmove 20 20\nscreenshot before.png\n"
                "hover " +
                at + " 700\ndump d.json\nscreenshot tip.png\nmove 20 20\nscreenshot after.png\n"),
            0)
            << p.What << Session.Errors();
        ASSERT_NE(Session.Value("d.json", "Tip"), "[]") << p.What;
        const Picture before = Session.Png("before.png");
        const Picture tip = Session.Png("tip.png");
        // Only the rest lies between the two pictures, so their difference is the tip's outline. A
        // new place must not put a whole side of the black frame on pixels that are black already,
        // or the box comes out too small.
        const Box box = Changed(before, tip);
        ASSERT_FALSE(box.Empty()) << p.What;
        const int left = static_cast<int>(Session.Number("d.json", "TableClientLeft"));
        const int top = static_cast<int>(Session.Number("d.json", "TableClientTop"));
        const int width = static_cast<int>(Session.Number("d.json", "TableClientWidth"));
        const int height = static_cast<int>(Session.Number("d.json", "TableClientHeight"));
        EXPECT_GE(box.Left, left) << p.What;
        EXPECT_GE(box.Top, top) << p.What;
        // Right is inclusive and left + width is the first column outside, hence less than, not
        // less or equal. The same holds for the bottom.
        EXPECT_LT(box.Right, left + width) << p.What;
        EXPECT_LT(box.Bottom, top + height) << p.What;
        // Next to the pointer: it touches a square of 60 pixels around it.
        const int px = left + p.X;
        const int py = top + p.Y;
        // Two rectangles overlap when neither lies wholly to one side of the other. With px at 100
        // the box must reach into columns 40 to 160, and likewise for the rows.
        EXPECT_TRUE(box.Left <= px + 60 && box.Right >= px - 60 && box.Top <= py + 60 &&
                    box.Bottom >= py - 60)
            << p.What;
        // Two opposite corners must be black, and the pixel diagonally inside the first must be
        // yellow already, so the frame is one pixel thick there.
        EXPECT_EQ(tip.At(box.Left, box.Top), 0x000000u) << p.What;
        EXPECT_EQ(tip.At(box.Right, box.Bottom), 0x000000u) << p.What;
        EXPECT_EQ(tip.At(box.Left + 1, box.Top + 1), 0xFFFFE1u) << p.What;
        EXPECT_TRUE(Session.Png("after.png") == before) << p.What;
    }
}

// Inside the frame the text has as much room on its right as on its left, whatever glyphs its
// lines start and end with: a digit, a letter or a bracket, with no bearing or with one.
TEST_F(BetTipFlowTest, TheTextHasTheSameRoomRightAsLeft) {
    const struct {
        const char* What;
        int X;
        int Y;
    } tips[] = {
        {"hard four, its widest line ending in a digit", 580, 230},
        {"two, a line starting with a T", 500, 275},
        {"field", 200, 300},
        {"big six", 70, 285},
        {"C and E", 428, 300},
    };
    for (const auto& t : tips) {
        ASSERT_EQ(Session.Run("set Point 8\nrepaint\nmove 20 20\nscreenshot before.png\nhover " +
                              std::to_string(t.X) + " " + std::to_string(t.Y) + " 700\nscreenshot tip.png\n"),
                  0)
            << t.What << Session.Errors();
        const Picture tip = Session.Png("tip.png");
        const Box frame = Changed(Session.Png("before.png"), tip);
        ASSERT_FALSE(frame.Empty()) << t.What;
        // Only Left and Right are filled in. The loops start one pixel inside the frame, which
        // would otherwise count as ink and make both margins zero.
        Box ink;
        for (int y = frame.Top + 1; y < frame.Bottom; ++y) {
            for (int x = frame.Left + 1; x < frame.Right; ++x) {
                // Anything that is not the background counts, so the softened edge of a glyph
                // would be measured too.
                if (tip.At(x, y) != 0xFFFFE1u) {
                    ink.Left = std::min(ink.Left, x);
                    ink.Right = std::max(ink.Right, x);
                }
            }
        }
        ASSERT_FALSE(ink.Right < ink.Left) << t.What;
        // Both sides are distances from the frame's own column: a frame from 100 to 299 with ink
        // from 108 to 291 gives 8 and 8.
        EXPECT_EQ(frame.Right - ink.Right, ink.Left - frame.Left) << t.What;
    }
}

TEST_F(BetTipFlowTest, TheMenuItemTurnsTipsOffAndTheSettingsFileKeepsIt) {
    // The three runs build on each other through the settings file: the first creates it, the
    // second turns tips off, the third starts from what the second left. Their order matters.
    ASSERT_EQ(Session.Run("dump first.json\n"), 0) << Session.Errors();
    // A first start writes the settings it always wrote, and the tips are on.
    EXPECT_EQ(Session.Text("settings/Ruxo!.ini"),
              "[Ruxo!]\nCash=1000\nOdds=2\nMinimum=1\nWorking=0\nSound=1\n");
    EXPECT_EQ(Session.Value("first.json", "TipsChecked"), "true");

    ASSERT_EQ(Session.Run(std::string(SixOnTheTable) + "menu 64\nhover 230 150 700\ndump off.json\n"), 0)
        << Session.Errors();
    EXPECT_EQ(Session.Value("off.json", "TipsChecked"), "false");
    EXPECT_EQ(Session.Value("off.json", "Tip"), "[]");
    // The line ends on both sides make this a whole line, not part of a longer key or value.
    EXPECT_NE(Session.Text("settings/Ruxo!.ini").find("\nTips=0\n"), std::string::npos);

    // The first hover comes before the menu item, so the missing tip can only be due to the
    // setting read back from the file. The item then turns tips on in the same run.
    ASSERT_EQ(Session.Run(std::string(SixOnTheTable) + "hover 230 150 700\ndump still.json\nmenu 64\n"
                                                       "hover 231 151 700\ndump on.json\n"),
              0)
        << Session.Errors();
    EXPECT_EQ(Session.Value("still.json", "TipsChecked"), "false");
    EXPECT_EQ(Session.Value("still.json", "Tip"), "[]");
    EXPECT_EQ(Session.Value("on.json", "TipsChecked"), "true");
    EXPECT_EQ(Session.Value("on.json", "Tip"), PlaceSixTip);
    EXPECT_NE(Session.Text("settings/Ruxo!.ini").find("\nTips=1\n"), std::string::npos);
    // The old line must have been replaced. A file holding both lines would pass the check above.
    EXPECT_EQ(Session.Text("settings/Ruxo!.ini").find("Tips=0"), std::string::npos);
}

} // namespace
} // namespace runner_test
