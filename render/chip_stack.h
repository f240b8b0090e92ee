// Chip stacks: one fan of chips per bet slot, and the redraw of a region or of every stack.
#pragma once

#include <cstdint>

namespace render {

// Draws the amount as a fan of chips whose first chip lies at (x + 2, y); nothing for 0 or less.
void DrawChipStack(std::int32_t amount, int x, int y);
// Erases the region back to the layout and draws the stacks that belong to it.
void RedrawRegionChips(int regionId);
// Draws every non-empty stack over a freshly drawn layout.
void RedrawAllChips();

} // namespace render
