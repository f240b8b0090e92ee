// The full repaint of the table, the repaint after a seven, and the answer to repaint requests.
#pragma once

namespace render {

// Layout, dice, puck, every chip stack and the status line, in that order.
void RepaintTable();
// Restores everything but the dice, draws the OFF puck and the stacks of "Come" and "Seven".
void RepaintAfterSeven();
// The handler of every event but menu commands: repaints on a redraw request of the table.
void DefaultEventHandler();

} // namespace render
