// The table window's handles and surfaces, where drawing goes, and the erase from the layout copy.
#include "window/table_window.h"

namespace window {

platform::WindowHandle TableWindow = 0;
platform::SurfaceHandle TableSurface = 0;
platform::MenuHandle TableMenuBar = 0;
platform::SurfaceHandle LayoutCopy = 0;
platform::Colour RailColour;
platform::SurfaceHandle DrawingTarget = 0;
int ClientWidth = 0;
int ClientHeight = 0;

void SelectTableTarget() {
    DrawingTarget = TableSurface;
    const platform::Size size = platform::ClientSize(TableWindow);
    ClientWidth = size.Width;
    ClientHeight = size.Height;
}

void CopyFromLayout(int x, int y, int width, int height) {
    platform::BlockTransfer(DrawingTarget, x, y, width, height, LayoutCopy, x, y, platform::RasterOp::Copy);
}

} // namespace window
