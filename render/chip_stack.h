// Chip stacks: one fan of chips per bet slot, the redraw of a region or of every stack, and the
// erase of a region with its stacks.
#pragma once

#include <cstdint>

namespace render {

// Draws the amount as a fan of chips whose first chip lies at (x + 2, y); nothing for 0 or less.
void DrawChipStack(std::int32_t amount, int x, int y);
// Erases the region back to the layout and draws the stacks that stand in it as the slots hold them.
void RedrawRegionChips(int regionId);
// Draws every non-empty stack over a freshly drawn layout.
void RedrawAllChips();
// Copies the region's rectangle back from the layout, then draws again, in the order stacks lie
// in, every stack that lay there or belongs there now and every stack over one drawn again; a
// stack whose slot has shrunk is taken away whole first, also where it reached past the region.
// A slot emptied before the erase thus leaves the layout bare.
void EraseRegion(int regionId);
// The same for the current region's rectangle (RegionLeft .. RegionBottom of the table state).
void EraseCurrentRegion();
// The whole layout has been put back: no stack is on the table any more.
void ForgetDrawnChips();

} // namespace render
