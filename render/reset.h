// The reset of the drawing records, for tests and tools that draw more than one table in a process.
#pragma once

namespace render {

// Forgets the bitmap set and the chips drawn and puts the puck at its start. The bitmaps
// themselves go with the platform's reset.
void ResetRender();

} // namespace render
