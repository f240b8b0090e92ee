// Where the virtual screen sits in the real window: a whole scale, centred, black around it.
#pragma once

#include "platform/core/geometry.h"

namespace platform::sdl {

struct ViewGeometry {
    int Scale = 1;
    Rect Target; // window pixels covered by the scaled screen
};

// The largest whole scale (at least 1) at which the screen fits the output, centred in it; an
// output too small for it shows its top-left part.
ViewGeometry FitScreen(Size output, Size screen);
// A window pixel in virtual screen pixels, kept inside the screen.
Point WindowToScreen(const ViewGeometry& view, Point window, Size screen);
// The largest whole scale at which a window of the screen's size fits the usable desktop.
int ScaleForDesktop(Size usable, Size screen, int decorationHeight);
// Where a window of that size opens: centred on the usable desktop, or at its top-left corner
// along a side where it does not fit, so that its caption and menu bar are on screen.
Point PlaceWindow(Rect usable, Size window);

} // namespace platform::sdl
