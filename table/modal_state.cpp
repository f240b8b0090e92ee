// The state every dialog shares: the saved table picture and the flags that decide a repaint.
#include "table/modal_state.h"

namespace table {

ModalRecord Modal;

void ReleaseSavedScreen() {
    if (Modal.SavedScreen) {
        platform::DeleteBitmap(Modal.SavedScreen);
    }
    Modal.SavedScreen = 0;
}

} // namespace table
