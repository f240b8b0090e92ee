// The chip stacks as they stand on the table: each slot's stack drawn, and where it was drawn.
#pragma once

#include "platform/core/geometry.h"
#include "rules/table_state.h"

#include <cstdint>

namespace render {

// The chips are square, this many pixels a side.
inline constexpr int ChipSide = 22;

// The rectangle a stack of the amount covers at the slot's anchor; empty for 0 or less.
platform::Rect StackArea(rules::BetSlot bet, std::int32_t amount);
// Draws the slot's stack at its anchor and notes that it covers its rectangle.
void DrawStack(rules::BetSlot bet);
// What the slot's stack covered when it was last drawn and not erased since; empty for none.
platform::Rect ShownStackArea(rules::BetSlot bet);
// Puts the layout back over all the slot's stack covered, and notes that it is gone.
void TakeAwayStack(rules::BetSlot bet);

} // namespace render
