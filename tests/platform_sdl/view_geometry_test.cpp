// Where the picture sits in the real window, which screen pixel a window pixel is, the first
// scale and the first place on the desktop.
#include "platform/sdl/view_geometry.h"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

constexpr Size Screen{640, 480};

TEST(ViewGeometry, FitScreenTakesTheLargestWholeScaleAndCentresIt) {
    struct Case {
        Size Output;
        int Scale;
        Rect Target;
    };
    const Case cases[] = {
        {{640, 480}, 1, {0, 0, 640, 480}},
        {{1280, 960}, 2, {0, 0, 1280, 960}},
        {{1400, 1000}, 2, {60, 20, 1340, 980}}, // letterboxed on all four sides
        {{641, 481}, 1, {0, 0, 640, 480}},      // an odd pixel more: the half is dropped
        {{1921, 1441}, 3, {0, 0, 1920, 1440}},
        {{3000, 960}, 2, {860, 0, 2140, 960}},   // wide: bars left and right only
        {{1280, 2000}, 2, {0, 520, 1280, 1480}}, // tall: bars above and below only
        {{600, 400}, 1, {0, 0, 640, 480}},       // too small: the top-left part shows
        {{600, 900}, 1, {0, 210, 640, 690}},     // too narrow only: still centred up and down
        {{0, 0}, 1, {0, 0, 640, 480}},
    };
    for (const Case& c : cases) {
        const ViewGeometry view = FitScreen(c.Output, Screen);
        EXPECT_EQ(view.Scale, c.Scale) << c.Output.Width << "x" << c.Output.Height;
        EXPECT_EQ(view.Target, c.Target) << c.Output.Width << "x" << c.Output.Height;
    }
}

TEST(ViewGeometry, FitScreenTakesAFractionalScaleWhereAWholeOneLeavesTheTableSmall) {
    struct Case {
        Size Output;
        Rect Target; // scale 0: fractional
    };
    const Case cases[] = {
        {{1366, 768}, {171, 0, 1195, 768}}, // 1.6, by the height
        {{1280, 800}, {107, 0, 1173, 800}}, // by the height, its width a whole pixel
        {{1440, 900}, {120, 0, 1320, 900}}, // 1.875
        {{1000, 760}, {0, 5, 1000, 755}},   // by the width
        {{1279, 959}, {0, 0, 1278, 959}},   // one pixel short of scale 2
    };
    for (const Case& c : cases) {
        const ViewGeometry view = FitScreen(c.Output, Screen);
        EXPECT_EQ(view.Scale, 0) << c.Output.Width << "x" << c.Output.Height;
        EXPECT_EQ(view.Target, c.Target) << c.Output.Width << "x" << c.Output.Height;
    }
}

TEST(ViewGeometry, WindowPixelsMapToScreenPixelsInsideTheScreen) {
    const ViewGeometry scaled = FitScreen({1400, 1000}, Screen); // scale 2 at (60, 20)
    const ViewGeometry plain = FitScreen({640, 480}, Screen);
    const ViewGeometry fractional = FitScreen({1366, 768}, Screen);
    struct Case {
        const char* Name;
        const ViewGeometry& View;
        Point Window;
        Point Expected;
    };
    const Case cases[] = {
        {"the picture's first pixel", scaled, {60, 20}, {0, 0}},
        {"the same screen pixel's last window pixel", scaled, {61, 21}, {0, 0}},
        {"the next one", scaled, {62, 22}, {1, 1}},
        {"the picture's last pixel", scaled, {1339, 979}, {639, 479}},
        {"the border left and above", scaled, {10, 5}, {0, 0}},
        {"one pixel into the left border", scaled, {59, 19}, {0, 0}},
        {"the border right and below", scaled, {1340, 980}, {639, 479}},
        {"the window's far corner", scaled, {1399, 999}, {639, 479}},
        {"beyond the window (a grab)", scaled, {-500, 4000}, {0, 479}},
        {"scale 1: each pixel itself", plain, {123, 456}, {123, 456}},
        {"scale 1: right edge", plain, {639, 0}, {639, 0}},
        {"scale 1: past the right edge", plain, {640, 480}, {639, 479}},
        // 1.6 from (171, 0): screen pixel 2 covers window pixels 3.2 to 4.8 from the left.
        {"1.6: the picture's first pixel", fractional, {171, 0}, {0, 0}},
        {"1.6: a pixel straddling two, more of the second", fractional, {174, 3}, {2, 2}},
        {"1.6: one more than half of the first", fractional, {172, 1}, {0, 0}},
        {"1.6: the picture's last pixel", fractional, {1194, 767}, {639, 479}},
        {"1.6: the bar left of it", fractional, {20, 0}, {0, 0}},
        {"1.6: the bar right of it", fractional, {1300, 0}, {639, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowToScreen(c.View, c.Window, Screen), c.Expected) << c.Name;
    }
}

TEST(ViewGeometry, DesktopWindowTakesTheScaleTheUsableDesktopGives) {
    struct Case {
        Size Usable;
        Size Expected;
    };
    const Case cases[] = {
        {{1600, 1200}, {1280, 960}},  {{1920, 1080}, {1280, 960}},
        {{1920, 1050}, {1280, 960}},  // below a panel
        {{1366, 768}, {1024, 768}},   // a fractional scale, by the height
        {{1280, 959}, {1278, 959}},   // one pixel short of scale 2
        {{3840, 2160}, {2560, 1920}}, // 240 of 2160 unused is less than a fifth
        {{800, 600}, {640, 480}},     // 480 leaves a fifth unused, no more
        {{600, 400}, {640, 480}},     // smaller than the picture: never below 1
        {{0, 0}, {640, 480}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowForDesktop(c.Usable, Screen), c.Expected) << c.Usable.Width << "x" << c.Usable.Height;
    }
}

TEST(ViewGeometry, TheWindowOpensCentredWithItsTopLeftOnTheDesktop) {
    struct Case {
        Rect Usable;
        Size Window;
        Point Expected;
    };
    const Case cases[] = {
        {{0, 0, 1600, 1200}, {1280, 960}, {160, 120}},
        {{0, 0, 1281, 961}, {1280, 960}, {0, 0}},
        {{0, 0, 640, 480}, {640, 480}, {0, 0}},
        {{0, 0, 600, 400}, {640, 480}, {0, 0}},        // too big: the caption and menu bar stay on screen
        {{0, 0, 600, 900}, {640, 480}, {0, 210}},      // too wide only
        {{0, 30, 800, 630}, {640, 480}, {80, 90}},     // below a panel at the top
        {{1920, 0, 2520, 400}, {640, 480}, {1920, 0}}, // a second monitor, too small
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlaceWindow(c.Usable, c.Window), c.Expected)
            << c.Usable.Left << "," << c.Usable.Top << " " << c.Usable.Width() << "x" << c.Usable.Height();
    }
}

} // namespace
} // namespace platform::sdl
