// The reset of the drawing records.
#include "render/reset.h"

#include "render/bitmap_set.h"
#include "render/chip_stack.h"
#include "render/dice_puck.h"

namespace render {

void ResetRender() {
    Bitmaps = BitmapSet{};
    ForgetDrawnChips();
    PuckX = PuckStartX;
}

} // namespace render
