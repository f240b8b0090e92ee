// Chip stacks: one fan of chips per bet slot, the redraw of a region or of every stack, and the
// erase of a region with its stacks.
#pragma once

#include <cstdint>

namespace render {

// Draws the amount as a fan of chips whose first chip lies at (x + 2, y); nothing for 0 or less.
void DrawChipStack(std::int32_t amount, int x, int y);
// Erases the region back to the layout and draws the stacks that belong to it.
void RedrawRegionChips(int regionId);
// Draws every non-empty stack over a freshly drawn layout.
void RedrawAllChips();
// Copies the region's rectangle back from the layout, and with it all of every stack that stands
// in the rectangle, also where the stack reached past it; what that uncovers of other stacks is
// drawn again.
void EraseRegion(int regionId);
// The same for the current region's rectangle (RegionLeft .. RegionBottom of the table state).
void EraseCurrentRegion();
// The whole layout has been put back: no stack is on the table any more.
void ForgetDrawnChips();

} // namespace render
