// The headless backend: the virtual clock and the tone's pacing, and the PNG screenshot.
#include "platform/clock.h"
#include "platform/fatal.h"
#include "window_fixture.h"

#include <filesystem>
#include <fstream>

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
    const auto dir = std::filesystem::temp_directory_path() / "ruxo_headless_test";
    std::filesystem::create_directories(dir);
    for (int scale : {1, 2}) {
        const auto file = dir / ("screen" + std::to_string(scale) + ".png");
        ASSERT_TRUE(Headless->SaveScreenshot(file, scale));
        EXPECT_EQ(PngSize(file), (Size{640 * scale, 480 * scale}));
    }
    EXPECT_FALSE(Headless->SaveScreenshot(dir / "none" / "screen.png"));
    std::filesystem::remove_all(dir);
}

TEST_F(WindowTest, FatalErrorTellsTheBackendAndExits) {
    EXPECT_EXIT(FatalError("No display."), ::testing::ExitedWithCode(1), "No display.");
}

} // namespace
} // namespace platform::testing
