// The frame every dialog runs in: save the table picture, build, wait for the close, put it back.
#include "dialogs/modal_frame.h"

#include "dialogs/dialog_ids.h"
#include "platform/controls/message_box.h"
#include "platform/gui/message.h"
#include "platform/gui/modal_loop.h"
#include "platform/gui/window.h"
#include "render/table_repaint.h"
#include "rules/announcements.h"
#include "table/event_poll.h"
#include "table/modal_state.h"
#include "table/table_window.h"

#include <chrono>
#include <string>

namespace dialogs {
namespace {

// Whether some other window (the help viewer) shows over the table's client area. Every window
// is far wider and taller than the step.
bool TableCovered(platform::Size client) {
    constexpr int Step = 16;
    for (int y = 0; y < client.Height; y += Step) {
        for (int x = 0; x < client.Width; x += Step) {
            const platform::Point screen = platform::ClientToScreen(table::Table.TableWindow, {x, y});
            if (platform::WindowAtScreenPoint(screen) != table::Table.TableWindow) {
                return true;
            }
        }
    }
    return false;
}

void CreateDialog(const DialogDescription& dialog) {
    const int x = dialog.X;
    const int y = dialog.Y;
    platform::CreateDialogWindow(dialog.Number, {x, y, x + dialog.Width, y + dialog.Height}, dialog.Caption,
                                 platform::WindowStyle::Popup | platform::WindowStyle::Caption,
                                 dialog.Procedure);
}

void CreateControls(const DialogDescription& dialog) {
    for (const ControlEntry& c : dialog.Controls) {
        platform::CreateControl(dialog.Number, c.Text, c.Id, c.Class, c.Style,
                                {c.X, c.Y, c.X + c.Width, c.Y + c.Height});
    }
}

// Whether the last event was the default command (Enter) raised in this dialog. The dialog counts,
// not only the command: a menu item 1, or the Enter of a dialog that has gone, may still be
// queued when the next dialog opens.
bool IsEnterCommand(int number) {
    return table::Event.ItemNumber == EnterCommand && table::Event.DialogNumber == number;
}

bool Closes(const DialogDescription& dialog) {
    if (dialog.EnterCloses && IsEnterCommand(dialog.Number)) {
        return true;
    }
    for (const int id : dialog.ClosingControls) {
        if (IsControlCommand(dialog.Number, id)) {
            return true;
        }
    }
    return false;
}

// Polls until a closing command comes. Only repaints of the table run meanwhile: the table
// window is disabled.
void WaitForClose(const DialogDescription& dialog) {
    platform::RunModalLoop([&dialog] {
        table::PollEvent();
        if (Closes(dialog)) {
            return platform::ModalTurn::Closed;
        }
        if (dialog.PerTurn != nullptr) {
            dialog.PerTurn();
        }
        return table::Event.Kind == table::EventKind::NoEvent ? platform::ModalTurn::Idle
                                                              : platform::ModalTurn::Took;
    });
}

// The table picture goes back, and the repaint the platform sends for the uncovered table is
// skipped once.
void PutBackScreenOnce() {
    PutBackSavedScreen();
    SkipQueuedRepaint();
}

// Lets the backend bring input in until every button is up, without taking any message.
void WaitForButtonsUpWithoutPolling() {
    while (platform::LiveButtons() != 0) {
        platform::PumpInput(std::chrono::milliseconds(10));
    }
}

// The caption and the texts the dialog shows, as it opens.
void AnnounceDialog(const DialogDescription& dialog) {
    if (!rules::AnyoneListening()) {
        return;
    }
    std::string spoken(dialog.Caption);
    for (const ControlEntry& c : dialog.Controls) {
        if (c.Class == platform::ControlClass::Static && !c.Text.empty()) {
            spoken += ". " + std::string(c.Text);
        }
    }
    if (!dialog.Told.empty()) {
        spoken += ". " + std::string(dialog.Told);
    }
    rules::Announce(rules::AnnouncementKind::Dialog, spoken);
}

void EnableTable(bool enabled) {
    platform::EnableWindow(table::Table.TableWindow, enabled);
}

} // namespace

// Every dialog takes the steps in this one order. Whether the table is disabled before or after
// the dialog shows, or the dialog marked open before or after the table is disabled, cannot be
// told apart: no event is taken in between, and showing moves the focus off the table either way.
void OpenAndWait(const DialogDescription& dialog) {
    CaptureSavedScreen();
    CreateDialog(dialog);
    CreateControls(dialog);
    platform::ShowDialog(dialog.Number);
    // After showing, which fills the dialog: what Prepare draws into a canvas stays.
    if (dialog.Prepare != nullptr) {
        dialog.Prepare();
    }
    EnableTable(false);
    table::Modal.DialogOpen = 1;
    AnnounceDialog(dialog);
    WaitForClose(dialog);
    if (dialog.WaitsForButtonsUp) {
        WaitForButtonsUpWithoutPolling();
    }
}

void CloseAndEnd(const DialogDescription& dialog) {
    EnableTable(true);
    platform::CloseDialog(dialog.Number);
    if (dialog.End == DialogEnd::PutBackScreen) {
        PutBackScreenOnce();
    } else {
        table::Modal.SkipNextRepaint = 0;
    }
    table::Modal.DialogOpen = 0;
    // Only a dialog that waits repaints from the saved picture: it need not outlive it.
    table::ReleaseSavedScreen();
}

void RunDialog(const DialogDescription& dialog) {
    OpenAndWait(dialog);
    CloseAndEnd(dialog);
}

// The box takes the platform's messages itself, under its own rules: input for the table is
// refused rather than the table disabled, and no dialog is marked open, so the table's repaints
// while it is up draw from the game state, which the box does not change.
void RunMessageBox(std::string_view heading, std::string_view message) {
    CaptureSavedScreen();
    if (platform::BeginMessageBox(heading, message) != 0) {
        platform::RunModalLoop(platform::MessageBoxTurn);
        platform::EndMessageBox();
        // The box took its keys itself: one let go while it was up went past the table's poll,
        // whose next press of that key would pass for the held key's repeat and be ignored.
        table::Poll.HeldKey = platform::Key::None;
    }
    // The box's turns take the table's repaints while it is up, so a mark left by a dialog just
    // before would stand and swallow a later one. As after a dialog, only the repaint the box's
    // going asked for is skipped: the picture is back already.
    PutBackScreenOnce();
    if (table::Modal.DialogOpen == 0) {
        table::ReleaseSavedScreen();
    }
}

void CaptureSavedScreen() {
    // What was uncovered and not painted yet (a command that was waiting opens the dialog before
    // the repaint is taken) is painted first: the saved picture is the table as it stands, and
    // it is what comes back when the dialog goes. With a dialog's mark standing the picture put
    // back is already whole.
    if (table::Modal.DialogOpen == 0 && table::Modal.SkipNextRepaint == 0 &&
        platform::IsPaintPending(table::Table.TableWindow)) {
        render::RepaintTable();
    }
    table::ReleaseSavedScreen();
    // Both corners of the client rectangle are taken, one pixel more each way than the client.
    const platform::Size client = platform::ClientSize(table::Table.TableWindow);
    table::Modal.SavedScreen =
        platform::CopyWindowToBitmap(table::Table.TableWindow, {0, 0, client.Width + 1, client.Height + 1});
    table::Modal.SavedScreenCovered = TableCovered(client) ? 1 : 0;
}

void PutBackSavedScreen() {
    if (table::Modal.SavedScreenCovered == 1) {
        render::RepaintTable();
        return;
    }
    table::SelectTableTarget();
    platform::DrawBitmap(table::Table.DrawingTarget, 0, 0, table::Modal.SavedScreen,
                         platform::RasterOp::Copy);
}

void SkipQueuedRepaint() {
    table::Modal.SkipNextRepaint = platform::IsPaintPending(table::Table.TableWindow) ? 1 : 0;
}

bool IsControlCommand(int number, int controlId) {
    const table::EventRecord& event = table::Event;
    return event.Kind == table::EventKind::ControlNotify && event.DialogNumber == number &&
           event.ControlId == controlId;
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

} // namespace dialogs
