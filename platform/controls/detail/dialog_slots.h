// Inside the platform layer: the dialog slots beyond what the public header offers.
#pragma once

#include "platform/gfx/graphics.h"

namespace platform::detail {

// The dialog that the window is, or belongs to; 0 when none.
WindowHandle DialogOfWindow(WindowHandle window);
// Empties every slot (between tests).
void ResetDialogSlots();

} // namespace platform::detail
