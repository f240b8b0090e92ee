// The letterbox arithmetic of the real window, and where it first goes on the desktop.
#include "platform/sdl/view_geometry.h"

#include <algorithm>

namespace platform::sdl {

namespace {

// Centred where there is room; where there is not, from the start, so that the top-left of the
// picture (the caption and the menu bar) stays in view.
int CentredOrStart(int room, int length) {
    return std::max(0, (room - length) / 2);
}

// The picture's size at the largest scale that fits, keeping the screen's shape to a pixel.
Size LargestFit(Size output, Size screen) {
    const long long byWidth = static_cast<long long>(output.Width) * screen.Height;
    const long long byHeight = static_cast<long long>(output.Height) * screen.Width;
    if (byWidth <= byHeight) {
        return {output.Width, static_cast<int>(byWidth / screen.Width)};
    }
    return {static_cast<int>(byHeight / screen.Height), output.Height};
}

} // namespace

ViewGeometry FitScreen(Size output, Size screen) {
    ViewGeometry view;
    view.Scale = std::max(1, std::min(output.Width / screen.Width, output.Height / screen.Height));
    Size picture{screen.Width * view.Scale, screen.Height * view.Scale};
    const int unused = output.Height - picture.Height;
    if (unused * 5 > output.Height) {
        const Size larger = LargestFit(output, screen);
        if (larger.Width > picture.Width && larger.Height > picture.Height) {
            view.Scale = 0;
            picture = larger;
        }
    }
    const int left = CentredOrStart(output.Width, picture.Width);
    const int top = CentredOrStart(output.Height, picture.Height);
    view.Target = {left, top, left + picture.Width, top + picture.Height};
    return view;
}

Point WindowToScreen(const ViewGeometry& view, Point window, Size screen) {
    auto toScreen = [&](int value, int origin, int length, int limit) {
        if (view.Scale > 0) {
            return std::clamp((value - origin) / view.Scale, 0, limit - 1);
        }
        // The screen pixel under the window pixel's centre; floor also left of the picture.
        const long long doubled = 2LL * (value - origin) + 1;
        const long long scaled = doubled * limit;
        const long long pixel = scaled >= 0 ? scaled / (2LL * length) : -1;
        return static_cast<int>(std::clamp<long long>(pixel, 0, limit - 1));
    };
    return {toScreen(window.X, view.Target.Left, view.Target.Width(), screen.Width),
            toScreen(window.Y, view.Target.Top, view.Target.Height(), screen.Height)};
}

Size WindowForDesktop(Size usable, Size screen) {
    const ViewGeometry view = FitScreen(usable, screen);
    return {std::max(screen.Width, view.Target.Width()), std::max(screen.Height, view.Target.Height())};
}

Point PlaceWindow(Rect usable, Size window) {
    return {usable.Left + CentredOrStart(usable.Width(), window.Width),
            usable.Top + CentredOrStart(usable.Height(), window.Height)};
}

} // namespace platform::sdl
