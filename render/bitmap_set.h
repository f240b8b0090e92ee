// The sixteen bitmaps every picture of the table is drawn from, loaded once at start-up.
#pragma once

#include "platform/gfx/graphics.h"

#include <array>

namespace render {

// One slot per resource; 0 is an empty slot, and drawing from it draws nothing.
struct BitmapSet {
    platform::BitmapHandle Chip1 = 0;                 // "1"
    platform::BitmapHandle Chip5 = 0;                 // "5"
    platform::BitmapHandle Chip25 = 0;                // "25"
    platform::BitmapHandle Chip100 = 0;               // "100"
    platform::BitmapHandle Logo = 0;                  // "RUXOLOGO"
    platform::BitmapHandle Layout = 0;                // "RUXOTAB"
    platform::BitmapHandle ChipMask = 0;              // "BG"
    std::array<platform::BitmapHandle, 6> DieFaces{}; // "ONE" to "SIX", by face value 0 to 5
    platform::BitmapHandle PuckOn = 0;                // "ON"
    platform::BitmapHandle PuckOff = 0;               // "OFF"
    platform::BitmapHandle PuckMask = 0;              // "POINTRBG"
};

extern BitmapSet Bitmaps;

// Fills every slot from the embedded resources; a resource that cannot be loaded leaves
// its slot empty and the others are loaded all the same.
void LoadBitmaps();
// Deletes every slot that holds a bitmap, once, and empties it.
void DeleteBitmaps();

} // namespace render
