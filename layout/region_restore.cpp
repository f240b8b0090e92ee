// Block copies of region rectangles from the layout copy.
#include "layout/region_restore.h"

#include "layout/region_table.h"
#include "rules/table_state.h"
#include "shell/table_window.h"

namespace layout {

namespace {

// Left and top border included, right and bottom excluded.
void CopyFromLayout(int left, int right, int top, int bottom) {
    platform::BlockTransfer(shell::DrawingTarget, left, top, right - left, bottom - top, shell::LayoutCopy,
                            left, top, platform::RasterOp::Copy);
}

} // namespace

void RestoreRegion() {
    const auto& state = rules::TableState;
    CopyFromLayout(state.RegionLeft, state.RegionRight, state.RegionTop, state.RegionBottom);
}

void RestoreRegionById(int id) {
    const BetRegion& row = RegionById(id);
    CopyFromLayout(row.Left, row.Right, row.Top, row.Bottom);
}

} // namespace layout
