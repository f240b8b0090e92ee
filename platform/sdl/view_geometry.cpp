// The letterbox arithmetic of the real window.
#include "platform/sdl/view_geometry.h"

#include <algorithm>

namespace platform::sdl {

ViewGeometry FitScreen(Size output, Size screen) {
    ViewGeometry view;
    view.Scale = std::max(1, std::min(output.Width / screen.Width, output.Height / screen.Height));
    int width = screen.Width * view.Scale;
    int height = screen.Height * view.Scale;
    int left = (output.Width - width) / 2;
    int top = (output.Height - height) / 2;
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

} // namespace platform::sdl
