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

} // namespace

ViewGeometry FitScreen(Size output, Size screen) {
    ViewGeometry view;
    view.Scale = std::max(1, std::min(output.Width / screen.Width, output.Height / screen.Height));
    int width = screen.Width * view.Scale;
    int height = screen.Height * view.Scale;
    int left = CentredOrStart(output.Width, width);
    int top = CentredOrStart(output.Height, height);
    view.Target = {left, top, left + width, top + height};
    return view;
}

Point WindowToScreen(const ViewGeometry& view, Point window, Size screen) {
    auto toScreen = [&](int value, int origin, int limit) {
        return std::clamp((value - origin) / view.Scale, 0, limit - 1);
    };
    return {toScreen(window.X, view.Target.Left, screen.Width),
            toScreen(window.Y, view.Target.Top, screen.Height)};
}

int ScaleForDesktop(Size usable, Size screen, int decorationHeight) {
    int byWidth = usable.Width / screen.Width;
    int byHeight = (usable.Height - decorationHeight) / screen.Height;
    return std::max(1, std::min(byWidth, byHeight));
}

Point PlaceWindow(Rect usable, Size window) {
    return {usable.Left + CentredOrStart(usable.Width(), window.Width),
            usable.Top + CentredOrStart(usable.Height(), window.Height)};
}

} // namespace platform::sdl
