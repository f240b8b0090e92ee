// The headless backend: the virtual clock and the tone's pacing, and the PNG screenshot.
#include "platform/core/fatal.h"
#include "platform/gui/clock.h"
#include "platform/headless/input_script.h"
#include "window_fixture.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace platform::testing {
namespace {

using std::chrono::milliseconds;

TEST_F(WindowTest, TickCountRunsFromMidnightAtTheTimersRate) {
    headless::InstallHeadlessBackend(std::chrono::hours(1));
    EXPECT_EQ(TicksSinceMidnight(), 3600ull * 1193180 / 65536);
    headless::InstallHeadlessBackend(milliseconds(0));
    EXPECT_EQ(TicksSinceMidnight(), 0u);
}

TEST_F(WindowTest, ToneLastsToTheNextTickBoundaryPlusExtraTicks) {
    auto& backend = headless::InstallHeadlessBackend(milliseconds(1000));
    const std::uint32_t first = TicksSinceMidnight();
    SoundTone(20, 0);
    EXPECT_EQ(TicksSinceMidnight(), first + 1);
    SoundTone(20, 0); // now on a boundary: one whole tick
    SoundTone(440, 2);
    EXPECT_EQ(TicksSinceMidnight(), first + 5);
    ASSERT_EQ(backend.Tones().size(), 3u);
    const auto& whole = backend.Tones()[1];
    EXPECT_NEAR(static_cast<double>(whole.EndMicroseconds - whole.StartMicroseconds), 54925.4, 1.0);
    EXPECT_EQ(backend.Tones()[2].Frequency, 440);
}

TEST_F(WindowTest, ToneShowsWhatWasDrawnBeforeItSounds) {
    const WindowHandle table = MakeWindow({0, 0, 640, 480});
    const int before = Headless->PresentCount();
    FillRect(WindowSurface(table), {0, 0, 10, 10}, Red);
    SoundTone(20, 0);
    EXPECT_EQ(Headless->PresentCount(), before + 1);
    SoundTone(20, 0); // nothing changed, nothing shown
    EXPECT_EQ(Headless->PresentCount(), before + 1);
}

// A window that waits for its first paint has nothing in its client area yet: a look for input
// then shows nothing, and the first present comes with the painted picture, whole.
TEST_F(WindowTest, NothingIsPresentedBeforeTheFirstPaint) {
    const WindowHandle table = MakeWindow({0, 0, 640, 480});
    LiveButtons(); // the program looks at the buttons before it takes its first message
    EXPECT_EQ(Headless->PresentCount(), 0) << "presented before the window was painted";
    RunMessages();
    LiveButtons();
    EXPECT_EQ(Headless->PresentCount(), 1);
    EXPECT_EQ(Headless->LastPresented(), (Rect{0, 0, 640, 480}));
    FillRect(WindowSurface(table), {0, 0, 10, 10}, Red);
    LiveButtons();
    EXPECT_EQ(Headless->PresentCount(), 2) << "after the first picture every change is shown";
}

// A roll's tones run the script on as the real clock would: the keys that come meanwhile wait
// in the queue for the program, and a wait longer than the tones goes on after them.
TEST_F(WindowTest, TonesRunTheScriptOnAndInputWaitsForTheProgram) {
    const WindowHandle table = MakeWindow({0, 0, 640, 480});
    RunMessages();
    Log().clear();
    const std::uint64_t start = Headless->NowMicroseconds();
    bool sounding = false;
    Headless->PressKey(Key::Up);
    Headless->Wait(milliseconds(20));
    Headless->Run([&] { sounding = Headless->ToneSounding(); });
    Headless->PressKey(Key::Down);
    Headless->Wait(milliseconds(200));
    Headless->PressKey(Key::Enter);
    SoundTone(20, 0);
    SoundTone(20, 0);
    EXPECT_TRUE(sounding);
    EXPECT_FALSE(Headless->ToneSounding());
    EXPECT_TRUE(Log().empty()) << "nothing is taken while the tones sound";
    const std::uint64_t afterTones = Headless->NowMicroseconds();
    EXPECT_LT(afterTones - start, 2 * 55'000u);
    RunMessages();
    std::vector<Key> keys;
    for (const Message& m : Taken(MessageKind::KeyDown, table))
        keys.push_back(m.KeyCode);
    EXPECT_EQ(keys, (std::vector<Key>{Key::Up, Key::Down, Key::Enter}));
    EXPECT_EQ(Headless->NowMicroseconds() - start, 220'000u) << "the long wait went on after the tones";
}

// A loop that watches the buttons pumps input in: the screen it drew is shown first, the held
// button is seen, and every message stays queued for whoever polls next.
TEST_F(WindowTest, PumpingInputShowsTheScreenAndLeavesTheQueue) {
    const WindowHandle table = MakeWindow({0, 0, 640, 480});
    RunMessages();
    const int before = Headless->PresentCount();
    FillRect(WindowSurface(table), {0, 0, 10, 10}, Red);
    Headless->Press({100, 100}, Button::Right);
    PumpInput(milliseconds(0));
    EXPECT_EQ(Headless->PresentCount(), before + 1);
    EXPECT_EQ(LiveButtons(), Button::Right);
    bool pressTaken = false;
    for (Message message; TakeMessage(message);) {
        pressTaken = pressTaken || message.Kind == MessageKind::ButtonDown;
    }
    EXPECT_TRUE(pressTaken);
}

// Width and height from a PNG file's header.
Size PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    auto word = [&](int at) {
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    return {word(16), word(20)};
}

TEST_F(WindowTest, ScreenshotIsWrittenAtEachScale) {
    MakeWindow({0, 0, 640, 480});
    // A folder of this process's own: other builds may run the same test at the same time.
    const auto dir =
        std::filesystem::temp_directory_path() / ("ruxo_headless_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    for (int scale : {1, 2}) {
        const auto file = dir / ("screen" + std::to_string(scale) + ".png");
        ASSERT_TRUE(Headless->SaveScreenshot(file, scale));
        EXPECT_EQ(PngSize(file), (Size{640 * scale, 480 * scale}));
    }
    EXPECT_FALSE(Headless->SaveScreenshot(dir / "none" / "screen.png"));
    std::filesystem::remove_all(dir);
}

TEST_F(WindowTest, TextScriptDrivesTheProgram) {
    const WindowHandle table = MakeWindow({0, 0, 640, 480});
    const MenuHandle bar = CreateMenuBar();
    const MenuHandle game = CreatePopupMenu();
    AppendMenuItem(game, 1, "&New");
    AppendMenuItem(game, 8, "&Exit");
    AppendPopup(bar, game, "&Game");
    AttachMenuBar(table, bar);
    std::string error;
    EXPECT_EQ(headless::AppendScript(*Headless, R"(# choose Exit, type, click twice, close
key alt+g
key e
type Hi
click 100 100 right
wait 600
press 100 100
release 100 100
quit
)",
                                     error),
              0)
        << error;
    RunMessages();
    ASSERT_EQ(Taken(MessageKind::Command, table).size(), 1u);
    EXPECT_EQ(Taken(MessageKind::Command, table)[0].CommandId, 8);
    EXPECT_EQ(Taken(MessageKind::Character, table).size(), 2u);
    ASSERT_EQ(Taken(MessageKind::ButtonDown, table).size(), 2u) << "the wait keeps it from a double click";
    EXPECT_EQ(Taken(MessageKind::ButtonDown, table)[0].ChangedButton, Button::Right);
    EXPECT_EQ(Taken(MessageKind::CloseRequest, table).size(), 1u);

    struct Case {
        const char* Script;
        int Line;
    };
    for (const Case& c : {Case{"move 1\n", 1}, Case{"wait 5\nkey hyper+x\n", 2}, Case{"click 1 2 thumb\n", 1},
                          Case{"\n# fine\nshot screen.png 0\n", 3}, Case{"dance\n", 1}}) {
        SCOPED_TRACE(c.Script);
        EXPECT_EQ(headless::AppendScript(*Headless, c.Script, error), c.Line);
        EXPECT_FALSE(error.empty());
    }
    EXPECT_TRUE(Headless->ScriptDone()) << "a script with a fault adds nothing";
}

TEST_F(WindowTest, FatalErrorTellsTheBackendAndExits) {
    EXPECT_EXIT(FatalError("No display."), ::testing::ExitedWithCode(1), "No display.");
}

} // namespace
} // namespace platform::testing
