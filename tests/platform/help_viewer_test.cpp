// The help viewer: opens at the index, jumps to topics, scrolls by keys, wheel and scroll bar,
// closes with Escape, and reports a file it cannot read in its own window.
#include "dialog_fixture.h"
#include "platform/help/help_viewer.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace platform::testing {
namespace {

class HelpViewerTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // One directory a test: ctest runs the tests side by side.
        Directory =
            std::filesystem::path(::testing::TempDir()) /
            ("ruxo_help_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(Directory);
        SetHelpDirectory(Directory);
        std::ofstream file(Directory / "ruxo!.hlp", std::ios::binary);
        for (const char* title : {"Playing", "Bets", "Odds", "Settings"}) {
            file << "# " << title << "\n";
            for (int paragraph = 0; paragraph < 4; ++paragraph) {
                file << "The " << title << " topic, paragraph " << paragraph
                     << ", long enough to wrap onto a second line in the viewer.\n\n";
            }
            file << "- a list item\n- another item\n\n";
        }
        Table = MakeWindow({0, 0, 640, 480}, "RUXO!");
        RunMessages();
    }
    void TearDown() override {
        std::filesystem::remove_all(Directory);
        DialogTest::TearDown();
    }
    static int TopLine() { return detail::CurrentHelpView().TopLine; }
    static const detail::HelpLayout& Layout() { return *detail::CurrentHelpView().Layout; }
    // Where the viewer draws line number `line` while the first line shown is `top`.
    static Point LinePoint(int line, int top = 0) {
        const Rect client = WindowClientRect(detail::CurrentHelpView().Window);
        const TextMetrics metrics = SystemFontMetrics();
        return {client.Left + 30,
                client.Top + 6 + (line - top) * (metrics.Height + metrics.ExternalLeading) + 5};
    }

    std::filesystem::path Directory;
    WindowHandle Table = 0;
};

TEST_F(HelpViewerTest, OpensAtTheIndexAndJumpsToATopic) {
    OpenHelp("ruxo!.hlp", Table);
    RunMessages();
    const detail::HelpView view = detail::CurrentHelpView();
    ASSERT_NE(view.Window, WindowHandle{});
    EXPECT_EQ(GetWindowText(view.Window), "RUXO! Help");
    EXPECT_EQ(ActiveWindow(), view.Window);
    EXPECT_EQ(TopLine(), 0);
    EXPECT_EQ(Layout().Lines[0].Kind, detail::HelpLine::Type::IndexHeading);
    EXPECT_TRUE(AnyPixel(WindowClientRect(view.Window), Colour{0, 128, 0})); // the index entries
    SaveScreens("help_index");

    Headless->Click(LinePoint(3)); // the third entry: "Odds"
    RunMessages();
    EXPECT_EQ(TopLine(), Layout().TopicLine[2]);
    EXPECT_EQ(Layout().Lines[TopLine()].Text, "Odds");
    SaveScreens("help_topic");

    Headless->PressKey(Key::Backspace); // back to the index
    RunMessages();
    EXPECT_EQ(TopLine(), 0);
    Headless->PressKey(Key::Tab, Modifier::Shift); // from the entry last chosen to the one before
    Headless->PressKey(Key::Enter);
    RunMessages();
    EXPECT_EQ(Layout().Lines[TopLine()].Text, "Bets");
}

TEST_F(HelpViewerTest, ScrollsByKeysWheelAndScrollBarAndClosesWithEscape) {
    OpenHelp("ruxo!.hlp", Table);
    RunMessages();
    const WindowHandle viewer = detail::CurrentHelpView().Window;
    const Rect client = WindowClientRect(viewer);
    const int lineHeight = SystemFontMetrics().Height + SystemFontMetrics().ExternalLeading;
    const int rows = (client.Height() - 6) / lineHeight;
    const int last = static_cast<int>(Layout().Lines.size()) - rows;
    ASSERT_GT(last, 2 * rows);

    InputEvent wheel;
    wheel.Kind = InputEvent::Type::Wheel;
    wheel.Position = {client.Left + 50, client.Top + 50};
    wheel.WheelDelta = -1; // towards the user: further down
    const Point downArrow{client.Right - 8, client.Bottom - 8};
    const Point upArrow{client.Right - 8, client.Top + 8};
    const Point trackBelow{client.Right - 8, client.Bottom - 40};
    struct Step {
        std::function<void()> Input;
        int TopLine;
    };
    const Step steps[] = {
        {[&] { Headless->PressKey(Key::Down); }, 1},
        {[&] { Headless->PressKey(Key::PageDown); }, 1 + rows},
        {[&] { Headless->PressKey(Key::Up); }, rows},
        {[&] { Headless->PressKey(Key::End); }, last},
        {[&] { Headless->PressKey(Key::PageDown); }, last},
        {[&] { Headless->PressKey(Key::Home); }, 0},
        {[&] { Headless->PressKey(Key::Up); }, 0},
        {[&] { Headless->Queue(wheel); }, 3},
        {[&] { Headless->Click(downArrow); }, 4},
        {[&] { Headless->Click(upArrow); }, 3},
        {[&] { Headless->Click(trackBelow); }, 3 + rows},
        {[&] { Headless->PressKey(Key::Home); }, 0},
        {[&] {
             // The thumb, 17 pixels square below the up arrow, dragged to the bottom of its track.
             Headless->Press({client.Right - 8, client.Top + 17 + 8});
             Headless->MovePointer({client.Right - 8, client.Bottom - 17 - 17 + 8});
             Headless->Release({client.Right - 8, client.Bottom - 17 - 17 + 8});
         },
         last},
    };
    for (const Step& step : steps) {
        step.Input();
        RunMessages();
        EXPECT_EQ(TopLine(), step.TopLine);
    }
    SaveScreens("help_scrolled");

    Headless->PressKey(Key::Escape);
    RunMessages();
    EXPECT_FALSE(WindowExists(viewer));
    EXPECT_EQ(detail::CurrentHelpView().Window, WindowHandle{});
    EXPECT_TRUE(WindowExists(Table));
}

TEST_F(HelpViewerTest, ReportsAFileItCannotOpenInItsOwnWindow) {
    OpenHelp("missing.hlp", Table);
    RunMessages();
    ASSERT_NE(detail::CurrentHelpView().Window, WindowHandle{});
    std::string shown;
    for (const detail::HelpLine& line : Layout().Lines) {
        shown += line.Text + " ";
    }
    EXPECT_NE(shown.find("Cannot open"), std::string::npos) << shown;
    EXPECT_NE(shown.find("missing.hlp"), std::string::npos) << shown;
    SaveScreens("help_missing");

    // The table goes on working beside it, and opening again brings the same viewer back.
    Headless->Click({40, 300});
    RunMessages();
    EXPECT_EQ(ActiveWindow(), Table);
    const WindowHandle viewer = detail::CurrentHelpView().Window;
    OpenHelp("ruxo!.hlp", Table);
    RunMessages();
    EXPECT_EQ(detail::CurrentHelpView().Window, viewer);
    EXPECT_EQ(ActiveWindow(), viewer);
    EXPECT_EQ(Layout().Lines[0].Kind, detail::HelpLine::Type::IndexHeading);
}

// A name that holds no file of text, a pipe with no writer (where pipes have names among the
// files) or a folder, is reported like a missing file; the viewer neither waits on the pipe nor
// reads the folder.
TEST_F(HelpViewerTest, APipeOrAFolderUnderTheNameIsReportedNotWaitedOn) {
    std::vector<const char*> names;
#ifndef _WIN32
    std::filesystem::remove(Directory / "pipe.hlp"); // left by a run that was cut off
    ASSERT_EQ(mkfifo((Directory / "pipe.hlp").c_str(), 0600), 0);
    names.push_back("pipe.hlp");
#endif
    std::filesystem::create_directory(Directory / "folder.hlp");
    names.push_back("folder.hlp");
    for (const char* name : names) {
        OpenHelp(name, Table);
        RunMessages();
        std::string shown;
        for (const detail::HelpLine& line : Layout().Lines) {
            shown += line.Text + " ";
        }
        EXPECT_NE(shown.find("Cannot open"), std::string::npos) << name << ": " << shown;
    }
}

// The thumb's place and its way back, in wide arithmetic: a document of millions of lines put
// `track * TopLine` past the range of int.
TEST(HelpScrollThumb, StandsInItsTrackForAnyLengthOfDocument) {
    constexpr int most = std::numeric_limits<int>::max();
    struct Case {
        int Track;
        int TopLine;
        int MaxTop;
        int Offset;
    };
    const Case cases[] = {
        {400, 0, 10, 0},
        {400, 10, 10, 400},
        {400, 5, 10, 200},
        {400, 6000000, 6000000, 400},
        {400, 3000000, 6000000, 200},
        {400, most, most, 400},
        {most, most - 1, most, most - 1},
        {400, 20, 10, 400},
        {400, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(detail::ThumbOffset(c.Track, c.TopLine, c.MaxTop), c.Offset)
            << c.Track << " " << c.TopLine << " " << c.MaxTop;
    }
    struct Back {
        int Offset;
        int Track;
        int MaxTop;
        int TopLine;
    };
    const Back backs[] = {
        {0, 400, 6000000, 0},
        {400, 400, 6000000, 6000000},
        {200, 400, 6000000, 3000000},
        {400, 400, most, most},
        {-50, 400, most, 0},
        {9000, 400, most, most},
        {1, 3, 10, 3},
        {2, 3, 10, 7},
    };
    for (const Back& b : backs) {
        EXPECT_EQ(detail::TopLineAtThumb(b.Offset, b.Track, b.MaxTop), b.TopLine)
            << b.Offset << " " << b.Track << " " << b.MaxTop;
    }
}

TEST_F(HelpViewerTest, AVeryLongDocumentScrollsToItsEndAndBack) {
    {
        std::ofstream file(Directory / "long.hlp", std::ios::binary);
        file << "# Long\n";
        for (int item = 0; item < 110000; ++item) {
            file << "- " << item << "\n";
        }
    }
    OpenHelp("long.hlp", Table);
    RunMessages();
    const Rect client = WindowClientRect(detail::CurrentHelpView().Window);
    const int lines = static_cast<int>(Layout().Lines.size());
    ASSERT_GT(lines, 110000);
    Headless->PressKey(Key::End);
    RunMessages();
    const int last = TopLine();
    EXPECT_EQ(Layout().Lines[static_cast<std::size_t>(lines - 1)].Text, "109999");
    // The thumb stands at the bottom of its track: taking hold of it there and pulling it to
    // the top goes back to the first line (a press on the bare track would page up instead).
    const Point bottomThumb{client.Right - 8, client.Bottom - 17 - 17 + 8};
    Headless->Press(bottomThumb);
    Headless->MovePointer({client.Right - 8, client.Top + 17 + 8});
    Headless->Release({client.Right - 8, client.Top + 17 + 8});
    RunMessages();
    EXPECT_EQ(TopLine(), 0);
    EXPECT_GT(last, 0);
}

TEST_F(HelpViewerTest, AFileOverTheLimitIsRefusedWithANotice) {
    const std::string line = "Words enough to fill a line of the viewer, and then some more.\n\n";
    std::string text;
    while (text.size() + line.size() <= detail::MaxHelpFileBytes) {
        text += line;
    }
    text.resize(detail::MaxHelpFileBytes, ' ');
    for (const bool over : {false, true}) {
        std::ofstream(Directory / "big.hlp", std::ios::binary) << text << (over ? " " : "");
        OpenHelp("big.hlp", Table);
        RunMessages();
        std::string shown;
        for (std::size_t i = 0; i < Layout().Lines.size() && i < 10; ++i) {
            shown += Layout().Lines[i].Text + " ";
        }
        EXPECT_EQ(shown.find("too large to show: it is over 1 MiB") != std::string::npos, over) << shown;
    }
    SaveScreens("help_too_large");
}

} // namespace
} // namespace platform::testing
