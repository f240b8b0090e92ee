// The chip amount, the cash and the total bet written on the bottom rail.
#pragma once

namespace render {

// Wipes and rewrites the three numbers; refreshes TotalOnTable first.
void DrawStatusLine();

} // namespace render
