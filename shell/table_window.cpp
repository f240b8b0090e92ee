// Creating the table window and its layout copy, and the window's procedure.
#include "shell/table_window.h"

#include "platform/fatal.h"
#include "platform/message.h"
#include "platform/window.h"
#include "render/bitmap_set.h"
#include "render/table_repaint.h"
#include "shell/menu_bar.h"

namespace shell {

void SelectTableTarget() {
    DrawingTarget = TableSurface;
    const platform::Size size = platform::ClientSize(TableWindow);
    ClientWidth = size.Width;
    ClientHeight = size.Height;
}

void CopyFromLayout(int x, int y, int width, int height) {
    platform::BlockTransfer(DrawingTarget, x, y, width, height, LayoutCopy, x, y, platform::RasterOp::Copy);
}

void CreateTableWindow() {
    using namespace platform::WindowStyle;
    // A fixed size: no sizing border and no maximise box.
    platform::TopWindowOptions request;
    request.Caption = TableCaption;
    request.Outer = {0, 0, 640, 480};
    request.Style = Popup | Visible | Caption | SystemMenu | MinimizeBox;
    request.Procedure = TableWindowProcedure;
    TableWindow = platform::CreateTopWindow(request);
    if (TableWindow == 0)
        platform::FatalError("RUXO! cannot open its window.");
    platform::SetWindowText(TableWindow, TableCaption);

    // The menu bar takes its height from the client area, so it comes before any drawing.
    BuildMenuBar();

    TableSurface = platform::WindowSurface(TableWindow);
    if (TableSurface == 0)
        platform::FatalError("RUXO! cannot draw into its window.");
    SelectTableTarget();
    platform::DrawBitmap(TableSurface, 0, 0, render::Bitmaps.Layout, platform::RasterOp::Copy);
    RailColour = platform::GetPixel(TableSurface, {5, 50});

    LayoutCopy = platform::CreateMemorySurface();
    if (LayoutCopy == 0)
        platform::FatalError("RUXO! cannot make its drawing surface.");
    platform::SelectBitmap(LayoutCopy, render::Bitmaps.Layout);
    platform::BlockTransfer(LayoutCopy, 0, 0, ClientWidth, ClientHeight, TableSurface, 0, 0,
                            platform::RasterOp::Copy);

    SelectTableTarget();
    render::RepaintTable();
}

void TableWindowProcedure(const platform::Message& message) {
    platform::DefaultWindowProcedure(message);
}

} // namespace shell
