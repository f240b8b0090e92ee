// Turning a window position into the current bet region, and choosing a region by id.
#pragma once

namespace layout {

// Finds the region under (MouseX, MouseY) of the table state and makes it the current region;
// RegionId 60 means no bet was hit.
void HitTest();
// The region id HitTest would give for (x, y) as the table stands, changing nothing.
int RegionAt(int x, int y);
// Makes the row with this id the current region (id, name and rectangle).
void FindRegion(int id);

} // namespace layout
