// One reset of the whole platform layer: every store back to its start, the backend gone.
#include "platform/reset.h"

#include "platform/controls/detail/controls.h"
#include "platform/controls/detail/dialog_slots.h"
#include "platform/core/backend.h"
#include "platform/gfx/detail/screen.h"
#include "platform/gui/detail/window_manager.h"
#include "platform/help/detail/help_document.h"

namespace platform {

void ResetPlatform() {
    // The dialogs and controls name windows, and the windows own surfaces: the users go first.
    detail::ResetHelpViewer();
    detail::ResetDialogSlots();
    detail::ResetMessageBox();
    detail::ResetControls();
    detail::ResetWindows(); // with the menus, the message queue and the input
    detail::ResetGraphics();
    detail::ResetScreen();
    InstallBackend(nullptr);
}

} // namespace platform
