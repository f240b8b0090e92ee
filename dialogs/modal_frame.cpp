// The frame every dialog runs in: save the table picture, build, wait for the close, put it back.
#include "dialogs/modal_frame.h"

#include "platform/message.h"
#include "platform/window.h"
#include "render/table_repaint.h"
#include "window/event_poll.h"
#include "window/modal_state.h"
#include "window/table_window.h"

namespace dialogs {
namespace {

// Whether some other window (the help viewer) shows over the table's client area. Every window
// is far wider and taller than the step.
bool TableCovered(platform::Size client) {
    constexpr int Step = 16;
    for (int y = 0; y < client.Height; y += Step) {
        for (int x = 0; x < client.Width; x += Step) {
            const platform::Point screen = platform::ClientToScreen(window::Table.TableWindow, {x, y});
            if (platform::WindowAtScreenPoint(screen) != window::Table.TableWindow) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

void CaptureSavedScreen() {
    window::ReleaseSavedScreen();
    // Both corners of the client rectangle are taken, one pixel more each way than the client.
    const platform::Size client = platform::ClientSize(window::Table.TableWindow);
    window::Modal.SavedScreen =
        platform::CopyWindowToBitmap(window::Table.TableWindow, {0, 0, client.Width + 1, client.Height + 1});
    window::Modal.SavedScreenCovered = TableCovered(client) ? 1 : 0;
}

void PutBackSavedScreen() {
    if (window::Modal.SavedScreenCovered == 1) {
        render::RepaintTable();
        return;
    }
    window::SelectTableTarget();
    platform::DrawBitmap(window::Table.DrawingTarget, 0, 0, window::Modal.SavedScreen,
                         platform::RasterOp::Copy);
}

void FinishDialog() {
    PutBackSavedScreen();
    window::Modal.SkipNextRepaint = 1;
    window::Modal.DialogOpen = 0;
}

void CreateDialog(int number, int x, int y, int width, int height, std::string_view caption,
                  platform::WindowProcedure procedure) {
    platform::CreateDialogWindow(number, {x, y, x + width, y + height}, caption,
                                 platform::WindowStyle::Popup | platform::WindowStyle::Caption, procedure);
}

void CreateControls(int number, std::span<const ControlEntry> controls) {
    for (const ControlEntry& c : controls) {
        platform::CreateControl(number, c.Text, c.Id, c.Class, c.Style,
                                {c.X, c.Y, c.X + c.Width, c.Y + c.Height});
    }
}

bool IsControlCommand(int number, int controlId) {
    const window::EventRecord& event = window::Event;
    return event.Kind == window::EventKind::ControlNotify && event.DialogNumber == number &&
           event.ControlId == controlId;
}

bool IsEnterCommand(int number) {
    return window::Event.ItemNumber == EnterCommand && window::Event.DialogNumber == number;
}

void WaitForClose(bool (*closing)(), void (*perTurn)()) {
    for (;;) {
        window::PollEvent();
        if (closing()) {
            return;
        }
        if (perTurn != nullptr) {
            perTurn();
        }
        // Sleep until input arrives rather than spin while the player thinks.
        if (window::Event.Kind == window::EventKind::NoEvent) {
            platform::WaitForMessage(platform::UntilInput);
        }
    }
}

void SetChecked(int number, int controlId, bool checked) {
    platform::SetCheck(platform::ControlHandle(number, controlId), checked ? 1 : 0);
}

bool IsChecked(int number, int controlId) {
    return platform::GetCheck(platform::ControlHandle(number, controlId)) == 1;
}

bool HasFocus(int number, int controlId) {
    const platform::WindowHandle control = platform::ControlHandle(number, controlId);
    return control != 0 && platform::FocusWindow() == control;
}

void EnableTable(bool enabled) {
    platform::EnableWindow(window::Table.TableWindow, enabled);
}

} // namespace dialogs
