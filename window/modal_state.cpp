// The state every dialog shares: the saved table picture and the two repaint flags.
#include "window/modal_state.h"

namespace window {

platform::BitmapHandle SavedScreen = 0;
std::uint8_t SavedScreenCovered = 0;
std::uint8_t DialogOpen = 0;
std::uint8_t SkipNextRepaint = 0;

void ReleaseSavedScreen() {
    if (SavedScreen >= 32) {
        platform::DeleteBitmap(SavedScreen);
    }
    SavedScreen = 0;
}

} // namespace window
