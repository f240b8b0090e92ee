// The table window, its drawing surface, the clean copy of the layout and the rail colour.
#pragma once

#include "platform/gfx/graphics.h"
#include "platform/gui/menu.h"
#include "platform/gui/window.h"

namespace table {

// The number the event record gives the table window.
inline constexpr int TableWindowNumber = 1;
inline constexpr char TableCaption[] = "RUXO! version 1.02";

// The table window's handles and where drawing goes; one record, so that a reset is one assignment.
struct TableWindowRecord {
    platform::WindowHandle TableWindow = 0;
    platform::SurfaceHandle TableSurface = 0; // the window's own surface, for its whole life
    platform::MenuHandle TableMenuBar = 0;
    // The clean layout in the display's format: the source of every repaint and erase.
    platform::SurfaceHandle LayoutCopy = 0;
    // The colour of the rail behind the status line, sampled from the first picture.
    platform::Colour RailColour;
    // Where drawing goes now (the table window, or a dialog's canvas while it is drawn), and the
    // client size of the table window as last refreshed.
    platform::SurfaceHandle DrawingTarget = 0;
    int ClientWidth = 0;
    int ClientHeight = 0;
};
extern TableWindowRecord Table;

// Makes the table window the drawing target and refreshes the client size.
void SelectTableTarget();
// Puts the clean layout back over this rectangle of the drawing target.
void CopyFromLayout(int x, int y, int width, int height);

} // namespace table
