// Turning a window position into the current bet region, and choosing a region by id.
#pragma once

namespace layout {

// Finds the region under (MouseX, MouseY) of the table state and makes it the current region;
// RegionId 60 means no bet was hit.
void HitTest();
// Makes the row with this id the current region (id, name and rectangle).
void FindRegion(int id);

} // namespace layout
