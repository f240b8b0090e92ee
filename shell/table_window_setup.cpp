// Creating the table window, its menu bar and its layout copy, and drawing the first picture.
#include "shell/table_window_setup.h"

#include "platform/fatal.h"
#include "platform/message.h"
#include "platform/window.h"
#include "render/bitmap_set.h"
#include "render/table_repaint.h"
#include "shell/menu_bar.h"
#include "window/table_window.h"

namespace shell {

void CreateTableWindow() {
    using namespace platform::WindowStyle;
    // A fixed size: no sizing border and no maximise box.
    platform::TopWindowOptions request;
    request.Caption = window::TableCaption;
    request.Outer = {0, 0, 640, 480};
    request.Style = Popup | Visible | Caption | SystemMenu | MinimizeBox;
    // The table's input is taken by the event poll, so its window does only what every window does.
    request.Procedure = platform::DefaultWindowProcedure;
    window::Table.TableWindow = platform::CreateTopWindow(request);
    if (window::Table.TableWindow == 0)
        platform::FatalError("RUXO! cannot open its window.");
    platform::SetWindowText(window::Table.TableWindow, window::TableCaption);

    // The menu bar takes its height from the client area, so it comes before any drawing.
    BuildMenuBar();

    window::Table.TableSurface = platform::WindowSurface(window::Table.TableWindow);
    if (window::Table.TableSurface == 0)
        platform::FatalError("RUXO! cannot draw into its window.");
    window::SelectTableTarget();
    platform::DrawBitmap(window::Table.TableSurface, 0, 0, render::Bitmaps.Layout, platform::RasterOp::Copy);
    window::Table.RailColour = platform::GetPixel(window::Table.TableSurface, {5, 50});

    window::Table.LayoutCopy = platform::CreateMemorySurface();
    if (window::Table.LayoutCopy == 0)
        platform::FatalError("RUXO! cannot make its drawing surface.");
    platform::SelectBitmap(window::Table.LayoutCopy, render::Bitmaps.Layout);
    platform::BlockTransfer(window::Table.LayoutCopy, 0, 0, window::Table.ClientWidth,
                            window::Table.ClientHeight, window::Table.TableSurface, 0, 0,
                            platform::RasterOp::Copy);

    window::SelectTableTarget();
    render::RepaintTable();
}

} // namespace shell
