// The table window's handles and surfaces, where drawing goes, and the erase from the layout copy.
#include "table/table_window.h"

namespace table {

TableWindowRecord Table;

void SelectTableTarget() {
    Table.DrawingTarget = Table.TableSurface;
    const platform::Size size = platform::ClientSize(Table.TableWindow);
    Table.ClientWidth = size.Width;
    Table.ClientHeight = size.Height;
}

void CopyFromLayout(int x, int y, int width, int height) {
    platform::BlockTransfer(Table.DrawingTarget, x, y, width, height, Table.LayoutCopy, x, y,
                            platform::RasterOp::Copy);
}

} // namespace table
