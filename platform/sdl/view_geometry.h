// Where the virtual screen sits in the real window: centred, black around it, at a whole scale
// where one serves and at a fractional one where it would leave the table small.
#pragma once

#include "platform/core/geometry.h"

namespace platform::sdl {

struct ViewGeometry {
    int Scale = 1; // window pixels a screen pixel; 0 for a fractional scale, Target's size over the screen's
    Rect Target;   // window pixels covered by the scaled screen
};

// The largest whole scale (at least 1) at which the screen fits the output, centred in it; where
// that leaves more than a fifth of the output's height unused, the largest fractional scale that
// fits instead. An output too small for the screen shows its top-left part.
ViewGeometry FitScreen(Size output, Size screen);
// A window pixel in virtual screen pixels (the one under its centre), kept inside the screen.
Point WindowToScreen(const ViewGeometry& view, Point window, Size screen);
// The size a window showing the screen, its own title bar included, opens with on the usable desktop.
Size WindowForDesktop(Size usable, Size screen);
// Where a window of that size opens: centred on the usable desktop, or at its top-left corner
// along a side where it does not fit, so that its caption and menu bar are on screen.
Point PlaceWindow(Rect usable, Size window);

} // namespace platform::sdl
