// One reset of the whole platform layer: every store back to its start, the backend gone.
#include "platform/reset.h"

#include "platform/backend.h"
#include "platform/detail/controls.h"
#include "platform/detail/dialog_slots.h"
#include "platform/detail/help_document.h"
#include "platform/detail/screen.h"
#include "platform/detail/window_manager.h"

namespace platform {

void ResetPlatform() {
    // The dialogs and controls name windows, and the windows own surfaces: the users go first.
    detail::ResetHelpViewer();
    detail::ResetDialogSlots();
    detail::ResetControls();
    detail::ResetWindows(); // with the menus, the message queue and the input
    detail::ResetGraphics();
    detail::ResetScreen();
    InstallBackend(nullptr);
}

} // namespace platform
