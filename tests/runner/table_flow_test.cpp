// The whole program on the headless backend: start-up, the menu switches, rolls, exit.
#include "platform/gfx/graphics.h"
#include "resources/resources.h"
#include "rules/bet_catalogue.h"
#include "tests/runner/runner_session.h"

#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>

namespace runner_test {
namespace {

// A bitmap of the program's resources, pixel by pixel.
const Picture& ResourcePicture(const std::string& name) {
    static std::map<std::string, Picture> loaded;
    if (const auto found = loaded.find(name); found != loaded.end())
        return found->second;
    Picture& picture = loaded[name];
    const platform::BitmapHandle bitmap = platform::LoadBitmapFromDib(resources::FindResource(name));
    const platform::Size size = platform::BitmapSize(bitmap);
    const platform::SurfaceHandle surface = platform::CreateMemorySurface();
    platform::SelectBitmap(surface, bitmap);
    picture.Width = size.Width;
    picture.Height = size.Height;
    for (int y = 0; y < size.Height; ++y) {
        for (int x = 0; x < size.Width; ++x) {
            const platform::Colour c = platform::GetPixel(surface, {x, y});
            picture.Pixels.push_back(std::uint32_t{c.Red} << 16 | std::uint32_t{c.Green} << 8 | c.Blue);
        }
    }
    platform::DeleteSurface(surface);
    platform::DeleteBitmap(bitmap);
    return picture;
}

// The rolls counted in a dumped RollHistogram.
long long RollCount(const std::string& histogram) {
    long long rolls = 0;
    std::istringstream in(histogram.substr(1));
    for (long long n = 0; in >> n; in.ignore(1))
        rolls += n;
    return rolls;
}

class TableFlowTest : public ::testing::Test {
protected:
    RunnerSession Session;

    // The screen pixel at a point of the table's client area, which lies where the dump says.
    std::uint32_t Client(const Picture& screen, const std::string& dump, int x, int y) {
        if (dump != OriginDump) {
            OriginDump = dump;
            Origin = {static_cast<int>(Session.Number(dump, "TableClientLeft")),
                      static_cast<int>(Session.Number(dump, "TableClientTop"))};
        }
        return screen.At(Origin.X + x, Origin.Y + y);
    }
    std::string OriginDump;
    platform::Point Origin;

    // How many pixels of the bitmap at (x, y) of the client area differ from the screen.
    int Differences(const Picture& screen, const std::string& dump, const Picture& bitmap, int x, int y) {
        int differences = 0;
        for (int j = 0; j < bitmap.Height; ++j)
            for (int i = 0; i < bitmap.Width; ++i)
                differences += Client(screen, dump, x + i, y + j) != bitmap.At(i, j);
        return differences;
    }

    // The puck drawn by its mask: picture where the mask is white, layout elsewhere.
    int PuckDifferences(const Picture& screen, const std::string& dump, const char* side, int x) {
        const Picture& puck = ResourcePicture(side);
        const Picture& mask = ResourcePicture("POINTRBG");
        const Picture& layout = ResourcePicture("RUXOTAB");
        int differences = 0;
        for (int j = 0; j < puck.Height; ++j) {
            for (int i = 0; i < puck.Width; ++i) {
                const bool disc = mask.At(i, j) == 0xFFFFFF;
                const std::uint32_t expected = disc ? puck.At(i, j) : layout.At(x + i, 10 + j);
                differences += Client(screen, dump, x + i, 10 + j) != expected;
            }
        }
        return differences;
    }
};

TEST_F(TableFlowTest, StartsWithOneAndSixTheOffPuckAndGreyOdds) {
    ASSERT_EQ(Session.Run("dump start.json\nscreenshot start.png\nscreenshot start2.png 2\n"), 0)
        << Session.Errors();
    const std::string d = "start.json";
    EXPECT_EQ(Session.Number(d, "Cash"), 1000);
    EXPECT_EQ(Session.Number(d, "StartingCash"), 1000);
    EXPECT_EQ(Session.Number(d, "Point"), 0);
    EXPECT_EQ(Session.Number(d, "DieFace1"), 0);
    EXPECT_EQ(Session.Number(d, "DieFace2"), 5);
    EXPECT_EQ(Session.Number(d, "PuckX"), 75);
    EXPECT_EQ(Session.Number(d, "RegionCount"), rules::NoRegion);
    EXPECT_EQ(Session.Value(d, "DontBetLabel"), "&Don't Pass");
    EXPECT_EQ(Session.Value(d, "OddsItemsEnabled"), "[]");
    EXPECT_EQ(Session.Value(d, "AllBetsOffChecked"), "false");
    EXPECT_EQ(Session.Value(d, "BetsWorkOnComeChecked"), "false");

    const Picture screen = Session.Png("start.png");
    ASSERT_EQ(screen.Width, 640);
    EXPECT_EQ(Differences(screen, d, ResourcePicture("ONE"), 101, 180), 0);
    EXPECT_EQ(Differences(screen, d, ResourcePicture("SIX"), 157, 180), 0);
    EXPECT_EQ(PuckDifferences(screen, d, "OFF", 75), 0);
    // Everywhere else but the status line the client area shows the layout as it is.
    const Picture& layout = ResourcePicture("RUXOTAB");
    const int width = static_cast<int>(Session.Number(d, "TableClientWidth"));
    const int height = static_cast<int>(Session.Number(d, "TableClientHeight"));
    const auto inside = [](int x, int y, int left, int top, int w, int h) {
        return x >= left && x < left + w && y >= top && y < top + h;
    };
    int layoutDifferences = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (inside(x, y, 101, 180, 106, 50) || inside(x, y, 75, 10, 37, 37) ||
                inside(x, y, 200, 418, 440, 20))
                continue;
            layoutDifferences += Client(screen, d, x, y) != layout.At(x, y);
        }
    }
    EXPECT_EQ(layoutDifferences, 0);
    // The blanks after the chip amount stand on the rail's colour, sampled at (5, 50).
    const std::uint32_t rail = layout.At(5, 50);
    const platform::Colour railColour = platform::NearestPaletteColour({static_cast<std::uint8_t>(rail >> 16),
                                                                        static_cast<std::uint8_t>(rail >> 8),
                                                                        static_cast<std::uint8_t>(rail)});
    const std::uint32_t railPixel =
        std::uint32_t{railColour.Red} << 16 | std::uint32_t{railColour.Green} << 8 | railColour.Blue;
    EXPECT_EQ(Client(screen, d, 200 + platform::TextWidth("0") + 2, 420), railPixel);
    EXPECT_EQ(Client(screen, d, 200 + platform::TextWidth(std::string(13, ' ')) - 1, 420), railPixel);

    // At twice the size every pixel is a block of four.
    const Picture twice = Session.Png("start2.png");
    ASSERT_EQ(twice.Width, 1280);
    int differences = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            differences += twice.At(2 * x + 1, 2 * y + 1) != screen.At(x, y) ||
                           twice.At(2 * x, 2 * y) != screen.At(x, y);
    EXPECT_EQ(differences, 0);
}

// 09:30 is 34200 s after midnight, 622661 ticks of 1193180 / 65536 a second.
TEST_F(TableFlowTest, TheDiceAreSeededFromTheTimeOfDay) {
    ASSERT_EQ(Session.Run("time 09:30:00\ndump start.json\n"), 0) << Session.Errors();
    EXPECT_EQ(Session.Number("start.json", "GeneratorState"), 622661);
}

TEST_F(TableFlowTest, MenuSwitchesToggleTheirCheckMarks) {
    ASSERT_EQ(Session.Run("menu 12\ndump off.json\nmenu 12\ndump on.json\nmenu 14\ndump work.json\n"), 0)
        << Session.Errors();
    EXPECT_EQ(Session.Number("off.json", "AllBetsOff"), 1);
    EXPECT_EQ(Session.Value("off.json", "AllBetsOffChecked"), "true");
    EXPECT_EQ(Session.Number("on.json", "AllBetsOff"), 0);
    EXPECT_EQ(Session.Value("on.json", "AllBetsOffChecked"), "false");
    EXPECT_EQ(Session.Number("work.json", "BetsWorkOnCome"), 1);
    EXPECT_EQ(Session.Value("work.json", "BetsWorkOnComeChecked"), "true");
}

// "R&oll   R Btn" and "All Bets &Off" share their letter: it must not roll the dice.
TEST_F(TableFlowTest, TheSharedLetterOfTheActionMenuReachesAllBetsOffWithoutRolling) {
    ASSERT_EQ(Session.Run("key alt+a\nkey o\ndump highlighted.json\nkey enter\ndump chosen.json\n"), 0)
        << Session.Errors();
    EXPECT_EQ(Session.Number("highlighted.json", "AllBetsOff"), 0);
    EXPECT_EQ(Session.Number("chosen.json", "AllBetsOff"), 1);
    EXPECT_EQ(Session.Value("chosen.json", "AllBetsOffChecked"), "true");
    EXPECT_EQ(RollCount(Session.Value("chosen.json", "RollHistogram")), 0);
}

// From generator state 0 the first roll is a two and a three: a come-out seven wins the pass line.
TEST_F(TableFlowTest, RightClickRollsOnceTheButtonIsUp) {
    ASSERT_EQ(Session.Run("seed 0\nset PassLine 10\nset Cash 990\n"
                          "press 300 300 right\ndump held.json\nrelease 300 300 right\ndump rolled.json\n"
                          "screenshot rolled.png\n"),
              0)
        << Session.Errors();
    EXPECT_EQ(Session.Value("held.json", "RollHistogram"), "[0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]");
    const std::string d = "rolled.json";
    EXPECT_EQ(Session.Number(d, "DieFace1"), 2);
    EXPECT_EQ(Session.Number(d, "DieFace2"), 3);
    EXPECT_EQ(Session.Number(d, "DiceTotal"), 7);
    EXPECT_EQ(Session.Value(d, "RollHistogram"), "[0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0]");
    EXPECT_EQ(Session.Number(d, "Cash"), 1000); // "Same Bet (Take Winnings)"
    EXPECT_NE(Session.Text(d).find(
                  R"({"Caption": "A Winner on Pass Line", "Message": "You Rolled 7, Bet $10 And Won $10!"})"),
              std::string::npos);
    EXPECT_EQ(Session.Number(d, "PassLine"), 10);
    EXPECT_EQ(Session.Number(d, "Point"), 0);
    // Fifteen frames, each with its click.
    EXPECT_EQ(Session.Number(d, "Tones"), 15);
    EXPECT_EQ(Session.Number(d, "Ticks") - Session.Number("held.json", "Ticks"), 15);
    const Picture screen = Session.Png("rolled.png");
    EXPECT_EQ(Differences(screen, d, ResourcePicture("THREE"), 101, 180), 0);
    EXPECT_EQ(Differences(screen, d, ResourcePicture("FOUR"), 157, 180), 0);
}

TEST_F(TableFlowTest, ARollWithoutSoundIsNotPaced) {
    ASSERT_EQ(Session.Run("set SoundEnabled 0\ndump before.json\nright-click 300 300\ndump after.json\n"), 0)
        << Session.Errors();
    EXPECT_EQ(Session.Number("after.json", "Tones"), 0);
    EXPECT_EQ(Session.Number("after.json", "Ticks"), Session.Number("before.json", "Ticks"));
    EXPECT_EQ(RollCount(Session.Value("after.json", "RollHistogram")), 1);
}

// The second press of a double click carries the double-click bit: one click flow, one chip.
TEST_F(TableFlowTest, ADoubleClickStartsOneClickFlow) {
    ASSERT_EQ(Session.Run("double-click 130 430\ndump rack.json\nclick 130 430\ndump again.json\n"), 0)
        << Session.Errors();
    EXPECT_EQ(Session.Number("rack.json", "ChipAmount"), 5);
    EXPECT_EQ(Session.Number("again.json", "ChipAmount"), 10);
}

TEST_F(TableFlowTest, RightButtonHeldWithTheLeftRollsWhenBothAreUp) {
    ASSERT_EQ(Session.Run("press 300 300 right\npress 300 300 left\nrelease 300 300 right\ndump one.json\n"
                          "release 300 300 left\ndump both.json\n"),
              0)
        << Session.Errors();
    EXPECT_EQ(Session.Value("one.json", "RollHistogram"), "[0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]");
    EXPECT_EQ(RollCount(Session.Value("both.json", "RollHistogram")), 1);
}

TEST_F(TableFlowTest, RightButtonDoesNotRollWhileAnotherApplicationIsActive) {
    ASSERT_EQ(
        Session.Run("focus-lost\nright-click 300 300\ndump away.json\nfocus-gained\nright-click 300 300\n"
                    "dump back.json\n"),
        0)
        << Session.Errors();
    EXPECT_EQ(RollCount(Session.Value("away.json", "RollHistogram")), 0);
    EXPECT_EQ(RollCount(Session.Value("back.json", "RollHistogram")), 1);
}

// Every roll of a long hand keeps the point, the puck, the don't bet's label and the odds items
// in step with each other, on the screen as in the state.
TEST_F(TableFlowTest, AHandOfRightClicksKeepsPuckMenuAndPointInStep) {
    constexpr int rolls = 16;
    std::string script = "time 21:17:05\nset PassLine 10\nset Cash 990\n";
    for (int i = 0; i < rolls; ++i) {
        script += "right-click 300 300\ndump roll" + std::to_string(i) + ".json\n";
        script += "screenshot roll" + std::to_string(i) + ".png\n";
    }
    ASSERT_EQ(Session.Run(script), 0) << Session.Errors();
    bool pointSeen = false;
    for (int i = 0; i < rolls; ++i) {
        const std::string d = "roll" + std::to_string(i) + ".json";
        const long long point = Session.Number(d, "Point");
        pointSeen = pointSeen || point != 0;
        EXPECT_EQ(Session.Value(d, "DontBetLabel"), point == 0 ? "&Don't Pass" : "&Don't Come") << d;
        const bool oddsOpen = point != 0 && Session.Number(d, "PassLine") >= 1;
        EXPECT_EQ(Session.Value(d, "OddsItemsEnabled").find(std::to_string(rules::PassLineOddsItem)) !=
                      std::string::npos,
                  oddsOpen)
            << d;
        const Picture screen = Session.Png("roll" + std::to_string(i) + ".png");
        const int puckX = static_cast<int>(Session.Number(d, "PuckX"));
        EXPECT_EQ(PuckDifferences(screen, d, point != 0 ? "ON" : "OFF", puckX), 0) << d;
        const char* faces[] = {"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX"};
        EXPECT_EQ(Differences(screen, d, ResourcePicture(faces[Session.Number(d, "DieFace1")]), 101, 180), 0);
        EXPECT_EQ(Differences(screen, d, ResourcePicture(faces[Session.Number(d, "DieFace2")]), 157, 180), 0);
        EXPECT_EQ(RollCount(Session.Value(d, "RollHistogram")), i + 1) << d;
    }
    EXPECT_TRUE(pointSeen);
}

// From generator state 0 the roll is a seven: with a point standing it sweeps the table, keeps the
// dice and shows only the stacks of "Come" and "Seven" again.
TEST_F(TableFlowTest, ASevenOutClearsTheTableButComeAndSeven) {
    ASSERT_EQ(Session.Run("seed 0\nset Point 6\nset PassLine 10\nset Come 5\nset Seven 1\nset HardSix 25\n"
                          "set Cash 959\nrepaint\nright-click 300 300\ndump out.json\nscreenshot out.png\n"),
              0)
        << Session.Errors();
    const std::string d = "out.json";
    EXPECT_EQ(Session.Number(d, "Point"), 0);
    EXPECT_EQ(Session.Number(d, "PassLine"), 0);
    EXPECT_EQ(Session.Number(d, "HardSix"), 0);
    EXPECT_EQ(Session.Value(d, "DontBetLabel"), "&Don't Pass");
    const Picture screen = Session.Png("out.png");
    const Picture& layout = ResourcePicture("RUXOTAB");
    EXPECT_EQ(Client(screen, d, 243, 361), layout.At(243, 361)); // the pass line stack is gone
    EXPECT_EQ(Client(screen, d, 468, 188), layout.At(468, 188)); // and the hard six's
    EXPECT_EQ(Client(screen, d, 313, 211), ResourcePicture("5").At(11, 11));
    EXPECT_EQ(Client(screen, d, 468, 116), ResourcePicture("1").At(11, 11));
    EXPECT_EQ(Differences(screen, d, ResourcePicture("THREE"), 101, 180), 0);
    EXPECT_EQ(Differences(screen, d, ResourcePicture("FOUR"), 157, 180), 0);
    EXPECT_EQ(PuckDifferences(screen, d, "OFF", static_cast<int>(Session.Number(d, "PuckX"))), 0);
}

// From generator state 1 the roll is an easy eight: the place bet on the eight wins and is let
// ride while the come bet moves onto the eight right above it. The table then looks exactly as a
// repaint draws it, the place bet's top row of chips included.
TEST_F(TableFlowTest, AComeBetMovingAboveAPlaceBetLeavesItWhole) {
    ASSERT_EQ(Session.Run("seed 1\nset Point 5\nset Eight 6\nset Come 2\nset Cash 992\nrepaint\n"
                          "winner parlay\nright-click 20 20\ndump rolled.json\nscreenshot rolled.png\n"
                          "repaint\nscreenshot repainted.png\n"),
              0)
        << Session.Errors();
    EXPECT_EQ(Session.Number("rolled.json", "ComeEight"), 2);
    EXPECT_EQ(Session.Number("rolled.json", "Eight"), 12);
    EXPECT_TRUE(Session.Png("rolled.png") == Session.Png("repainted.png"));
}

TEST_F(TableFlowTest, BetsPutIntoTheStateAreDrawnByARepaint) {
    ASSERT_EQ(Session.Run("screenshot bare.png\nset Field 25\nrepaint\nscreenshot bet.png\ndump bet.json\n"),
              0)
        << Session.Errors();
    const Picture bare = Session.Png("bare.png");
    const Picture bet = Session.Png("bet.png");
    // The 25 chip stands at the Field's anchor (250, 300): its middle is the chip's middle.
    const Picture& chip = ResourcePicture("25");
    EXPECT_EQ(Client(bet, "bet.json", 252 + 11, 300 + 11), chip.At(11, 11));
    EXPECT_NE(Client(bare, "bet.json", 252 + 11, 300 + 11), chip.At(11, 11));
    EXPECT_EQ(Session.Number("bet.json", "TotalOnTable"), 25);
}

TEST_F(TableFlowTest, NewGameAndAllBetsDownRepaintTheSamePicture) {
    ASSERT_EQ(Session.Run("screenshot start.png\nset Field 25\nmenu 13\nscreenshot down.png\ndump down.json\n"
                          "menu 1\nscreenshot new.png\ndump new.json\n"),
              0)
        << Session.Errors();
    EXPECT_EQ(Session.Number("down.json", "Cash"), 1025);
    EXPECT_EQ(Session.Number("down.json", "Field"), 0);
    EXPECT_EQ(Session.Number("new.json", "Cash"), 1000);
    const Picture start = Session.Png("start.png");
    EXPECT_TRUE(Session.Png("new.png") == start);
    // The status line shows the new cash; everything above the rail is as at the start.
    const Picture down = Session.Png("down.png");
    int differences = 0;
    const int railTop = static_cast<int>(Session.Number("down.json", "TableClientTop")) + 411;
    for (int y = 0; y < railTop; ++y)
        for (int x = 0; x < 640; ++x)
            differences += down.At(x, y) != start.At(x, y);
    EXPECT_EQ(differences, 0);
}

TEST_F(TableFlowTest, RestoringTheMinimisedWindowRepaintsTheTable) {
    ASSERT_EQ(
        Session.Run("set Field 25\nrepaint\nscreenshot before.png\nminimize\nscreenshot gone.png\nrestore\n"
                    "screenshot after.png\n"),
        0)
        << Session.Errors();
    EXPECT_FALSE(Session.Png("gone.png") == Session.Png("before.png"));
    EXPECT_TRUE(Session.Png("after.png") == Session.Png("before.png"));
}

// The about box is closed while the table is minimised: no repaint comes for the table then, so
// none may be skipped later. Restored, the table shows whole, as a fresh repaint draws it.
TEST_F(TableFlowTest, ADialogClosedWhileTheTableIsMinimisedLeavesItWholeWhenRestored) {
    ASSERT_EQ(Session.Run("set Field 25\nrepaint\nscreenshot before.png\nmenu 63\nminimize\ncontrol 20 103\n"
                          "restore\nscreenshot after.png\ndump after.json\n"),
              0)
        << Session.Errors();
    EXPECT_TRUE(Session.Png("after.png") == Session.Png("before.png"));
    EXPECT_EQ(Session.Number("after.json", "SkipNextRepaint"), 0);
}

// The script's own ways into the dialogs: a menu item, typing, a control, the standing answers.
TEST_F(TableFlowTest, ScriptDrivesTheBetDialogAndAnswersAlerts) {
    // The grey "&Passline Odds" cannot be chosen, so the typing goes to the field bet.
    ASSERT_EQ(Session.Run("menu 47\nmenu 36\ntype 10\ncontrol 12 105\ndump field.json\n"
                          "set Cash 20\nset ChipAmount 25\nclick 20 20\nclick 250 300\ndump alerts.json\n"),
              0)
        << Session.Errors();
    EXPECT_EQ(Session.Number("field.json", "Field"), 10);
    EXPECT_EQ(Session.Number("field.json", "Cash"), 990);
    EXPECT_EQ(Session.Value("alerts.json", "Alerts"), "[2, 2]");
    EXPECT_EQ(Session.Number("alerts.json", "DialogOpen"), 0);
}

TEST_F(TableFlowTest, ExitAndTheCloseBoxBothEndWithStatusZero) {
    EXPECT_EQ(Session.Run("menu 8\n"), 0) << Session.Errors();
    EXPECT_EQ(Session.Run("close\n"), 0) << Session.Errors();
    EXPECT_EQ(Session.Run(""), 0) << Session.Errors();
}

} // namespace
} // namespace runner_test
