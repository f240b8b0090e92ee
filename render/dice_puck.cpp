// Drawing the dice and the puck.
#include "render/dice_puck.h"

#include "render/bitmap_set.h"
#include "table/table_window.h"

namespace render {

// Draws the dice and the puck from the shared bitmaps onto the table's drawing target. PuckX
// outlives each draw, so the puck for point 0 stays on the last point's box. Moving it does not
// wipe its old picture; the layout must go back there first.
std::int32_t PuckX = PuckStartX;

namespace {

platform::BitmapHandle DieBitmap(int face) {
    return face >= 0 && face < 6 ? Bitmaps.DieFaces[face] : 0;
}

} // namespace

void DrawDice(int a, int b) {
    platform::DrawBitmap(table::Table.DrawingTarget, 101, 180, DieBitmap(a), platform::RasterOp::Copy);
    platform::DrawBitmap(table::Table.DrawingTarget, 157, 180, DieBitmap(b), platform::RasterOp::Copy);
}

void DrawPuck(int point) {
    switch (point) {
    case 4:
        PuckX = 95;
        break;
    case 5:
        PuckX = 150;
        break;
    case 6:
        PuckX = 210;
        break;
    case 8:
        PuckX = 270;
        break;
    case 9:
        PuckX = 326;
        break;
    case 10:
        PuckX = 385;
        break;
    default:
        break;
    }
    const platform::BitmapHandle puck = point != 0 ? Bitmaps.PuckOn : Bitmaps.PuckOff;
    // The mask is ORed in first and the puck ANDed over it; the other way round the mask would
    // paint over the picture.
    platform::DrawBitmap(table::Table.DrawingTarget, PuckX, 10, Bitmaps.PuckMask, platform::RasterOp::Paint);
    platform::DrawBitmap(table::Table.DrawingTarget, PuckX, 10, puck, platform::RasterOp::And);
}

void ErasePuckStrip() {
    table::CopyFromLayout(75, 10, 420, 35);
}

} // namespace render
