// The table window's handles and surfaces, and where drawing goes.
#include "shell/table_window.h"

namespace shell {

platform::WindowHandle TableWindow = 0;
platform::SurfaceHandle TableSurface = 0;
platform::MenuHandle TableMenuBar = 0;
platform::SurfaceHandle LayoutCopy = 0;
platform::Colour RailColour;
platform::SurfaceHandle DrawingTarget = 0;
int ClientWidth = 0;
int ClientHeight = 0;

} // namespace shell
