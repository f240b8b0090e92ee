// Inside the platform layer: the dialog slots beyond what the public header offers.
#pragma once

#include "platform/graphics.h"

namespace platform::detail {

// The dialog that the window is, or belongs to; 0 when none.
WindowHandle DialogOfWindow(WindowHandle window);
// Empties every slot, forgets every control's state and the help viewer; the window manager
// calls it when it forgets its windows, whose handles are then given out again.
void ResetDialogLayer();

} // namespace platform::detail
