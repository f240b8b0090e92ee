// Block copies of region rectangles from the layout copy.
#include "layout/region_restore.h"

#include "layout/region_table.h"
#include "rules/table_state.h"
#include "window/table_window.h"

namespace layout {

namespace {

// Left and top border included, right and bottom excluded.
void CopyRegionFromLayout(int left, int right, int top, int bottom) {
    window::CopyFromLayout(left, top, right - left, bottom - top);
}

} // namespace

void RestoreRegion() {
    const auto& state = rules::TableState;
    CopyRegionFromLayout(state.RegionLeft, state.RegionRight, state.RegionTop, state.RegionBottom);
}

void RestoreRegionById(int id) {
    const BetRegion& row = RegionById(id);
    CopyRegionFromLayout(row.Left, row.Right, row.Top, row.Bottom);
}

} // namespace layout
