// The state every dialog shares: the saved table picture and the flags that decide a repaint.
#pragma once

#include "platform/gfx/graphics.h"

#include <cstdint>

namespace table {

// One record, so that a reset is one assignment.
struct ModalRecord {
    // The table picture captured when the last dialog or alert opened (0: none yet). It stays
    // until the next one replaces it and is released at shutdown.
    platform::BitmapHandle SavedScreen = 0;
    // 1 when another window lay over the table as SavedScreen was taken: the picture then holds
    // a piece of that window, and the table is drawn from the game state instead of being put back.
    std::uint8_t SavedScreenCovered = 0;
    // 1 while a dialog waits: a repaint of the table then puts SavedScreen back instead of
    // drawing from the game state.
    std::uint8_t DialogOpen = 0;
    // 1 after a dialog has put SavedScreen back, so the repaint the platform sends when the
    // dialog disappears is ignored once.
    std::uint8_t SkipNextRepaint = 0;
};
extern ModalRecord Modal;

// Deletes SavedScreen, if there is one, and sets it to 0.
void ReleaseSavedScreen();

} // namespace table
