// Erasing a region back to the clean layout.
#pragma once

namespace layout {

// Copies the current region's rectangle from the layout copy onto the table window.
void RestoreRegion();
// The same for the rectangle of the row with this id; RegionId is left alone.
void RestoreRegionById(int id);

} // namespace layout
