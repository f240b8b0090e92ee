// Creating the table window, its menu bar and its layout copy, and drawing the first picture.
#include "shell/table_window_setup.h"

#include "platform/core/fatal.h"
#include "platform/gui/message.h"
#include "platform/gui/window.h"
#include "render/bitmap_set.h"
#include "render/table_repaint.h"
#include "shell/menu_bar.h"
#include "shell/program_icon.h"
#include "table/table_window.h"

#include <cstdint>
#include <vector>

namespace shell {

void CreateTableWindow() {
    using namespace platform::WindowStyle;
    // A fixed size: no sizing border and no maximise box.
    platform::TopWindowOptions request;
    request.Caption = table::TableCaption;
    request.Outer = {0, 0, 640, 480};
    request.Style = Popup | Visible | Caption | SystemMenu | MinimizeBox;
    request.Icon = ProgramIconPixels();
    // The layout is larger than the client area and is drawn at its corner on every repaint.
    request.PaintsWholeClient = true;
    // The table's input is taken by the event poll, so its window does only what every window does.
    request.Procedure = platform::DefaultWindowProcedure;
    table::Table.TableWindow = platform::CreateTopWindow(request);
    if (table::Table.TableWindow == 0)
        platform::FatalError("RUXO! cannot open its window.");
    platform::SetWindowText(table::Table.TableWindow, table::TableCaption);

    // The menu bar takes its height from the client area, so it comes before any drawing.
    BuildMenuBar();

    table::Table.TableSurface = platform::WindowSurface(table::Table.TableWindow);
    if (table::Table.TableSurface == 0)
        platform::FatalError("RUXO! cannot draw into its window.");
    // The layout at the client's corner is the layout copy, pixel for pixel, already in the
    // display's format: the rail colour is read from it, and the first repaint draws it whole.
    table::Table.LayoutCopy = platform::CreateMemorySurface();
    if (table::Table.LayoutCopy == 0)
        platform::FatalError("RUXO! cannot make its drawing surface.");
    platform::SelectBitmap(table::Table.LayoutCopy, render::Bitmaps.Layout);
    table::Table.RailColour = platform::GetPixel(table::Table.LayoutCopy, {5, 50});

    table::SelectTableTarget();
    render::RepaintTable();
}

} // namespace shell
