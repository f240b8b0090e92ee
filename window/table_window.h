// The table window, its drawing surface, the clean copy of the layout and the rail colour.
#pragma once

#include "platform/geometry.h"
#include "platform/graphics.h"
#include "platform/menu.h"
#include "platform/window.h"

namespace window {

// The number the event record gives the table window.
inline constexpr int TableWindowNumber = 1;
inline constexpr char TableCaption[] = "RUXO! version 1.02";

extern platform::WindowHandle TableWindow;
extern platform::SurfaceHandle TableSurface; // the window's own surface, for its whole life
extern platform::MenuHandle TableMenuBar;
// The clean layout in the display's format: the source of every repaint and erase.
extern platform::SurfaceHandle LayoutCopy;
// The colour of the rail behind the status line, sampled from the first picture.
extern platform::Colour RailColour;

// Where drawing goes now (the table window, or a dialog's canvas while it is drawn), and the
// client size of the table window as last refreshed.
extern platform::SurfaceHandle DrawingTarget;
extern int ClientWidth;
extern int ClientHeight;

// Makes the table window the drawing target and refreshes the client size.
void SelectTableTarget();
// Puts the clean layout back over this rectangle of the drawing target.
void CopyFromLayout(int x, int y, int width, int height);

} // namespace window
