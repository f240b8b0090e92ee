// The frame every dialog runs in, across all of them: the table's state while one waits and
// after it, and which commands close it.
#include "dialogs/about_box.h"
#include "dialogs/alert.h"
#include "dialogs/bet_amount_dialog.h"
#include "dialogs/configuration_dialog.h"
#include "dialogs/dialog_ids.h"
#include "dialogs/modal_frame.h"
#include "dialogs/results_dialog.h"
#include "dialogs/winner_dialog.h"
#include "render/table_repaint.h"
#include "table/modal_state.h"
#include "table_fixture.h"

#include <iterator>
#include <vector>

namespace {

using dialogs_test::TableWindowTest;

struct DialogCase {
    const char* Name;
    int Number;
    void (*Open)();
    std::uint8_t SkipAfter; // SkipNextRepaint once it has closed
};

const DialogCase Dialogs[] = {
    {"winner", dialogs::WinnerDialogNumber, [] { dialogs::ShowWinner("Field", 10, 10, 3); }, 1},
    {"bet amount", dialogs::BetAmountDialogNumber, dialogs::ShowBetAmountDialog, 1},
    {"configuration", dialogs::ConfigurationDialogNumber, dialogs::ShowConfigurationDialog, 0},
    {"results", dialogs::ResultsDialogNumber, dialogs::ShowResultsDialog, 1},
    {"about", dialogs::AboutDialogNumber, dialogs::ShowAboutBox, 1},
};

class ModalFrame : public TableWindowTest {};

// The cases are the dialogs the headless player knows, so a dialog taught to it is run here too.
TEST_F(ModalFrame, TheCasesAreTheDialogsThePlayerKnows) {
    ASSERT_EQ(std::size(Dialogs), player::GameDialogs().size());
    for (const DialogCase& c : Dialogs) {
        EXPECT_NE(player::FindDialog(c.Number), nullptr) << c.Name;
    }
}

TEST_F(ModalFrame, WhileADialogWaitsTheTableIsDisabledAndAfterItIsBack) {
    for (const DialogCase& c : Dialogs) {
        SCOPED_TRACE(c.Name);
        Then([&c] {
            EXPECT_NE(platform::DialogWindow(c.Number), platform::WindowHandle{});
            EXPECT_FALSE(platform::IsWindowEnabled(table::Table.TableWindow));
            EXPECT_EQ(table::Modal.DialogOpen, 1);
        });
        ClickControl(c.Number, player::FindDialog(c.Number)->Close);
        c.Open();
        EXPECT_EQ(platform::DialogWindow(c.Number), platform::WindowHandle{});
        EXPECT_TRUE(platform::IsWindowEnabled(table::Table.TableWindow));
        EXPECT_EQ(table::Modal.DialogOpen, 0);
        EXPECT_EQ(table::Modal.SkipNextRepaint, c.SkipAfter);
        Drain();
    }
}

// A command numbered 1 already queued when a dialog opens (the table's menu item 1) came from no
// dialog: it is not that dialog's Enter and closes none of them.
TEST_F(ModalFrame, ACommandOfAnotherWindowClosesNoDialog) {
    for (const DialogCase& c : Dialogs) {
        SCOPED_TRACE(c.Name);
        PostCommand(table::Table.TableWindow, dialogs::EnterCommand);
        Idle();
        Then([&c] {
            EXPECT_NE(platform::DialogWindow(c.Number), platform::WindowHandle{})
                << "closed by a command it did not raise";
        });
        ClickControl(c.Number, player::FindDialog(c.Number)->Close);
        c.Open();
        EXPECT_EQ(platform::DialogWindow(c.Number), platform::WindowHandle{});
        Drain();
    }
}

// The table is minimised while a dialog waits, and the dialog is closed before the table comes
// back: no repaint came for the hidden table, so none may be skipped later. The same for an alert
// right after a dialog, whose own loop takes the table's repaint that the dialog left marked.
// Restored, the table shows whole, as a fresh repaint draws it.
TEST_F(ModalFrame, AfterADialogClosedOnAHiddenTableTheNextRepaintIsNotSkipped) {
    const auto minimize = [this] {
        platform::InputEvent event;
        event.Kind = platform::InputEvent::Type::Minimized;
        Headless->Queue(event);
    };
    const auto restoreAndCompare = [this] {
        platform::InputEvent event;
        event.Kind = platform::InputEvent::Type::Restored;
        Headless->Queue(event);
        Drain();
        const std::vector<std::uint32_t> shown = Screen();
        render::RepaintTable();
        EXPECT_TRUE(shown == Screen()) << "the table is not whole after it came back";
    };
    for (const DialogCase& c : Dialogs) {
        SCOPED_TRACE(c.Name);
        Then(minimize);
        ClickControl(c.Number, player::FindDialog(c.Number)->Close);
        c.Open();
        restoreAndCompare();
    }
    SCOPED_TRACE("an alert after a dialog");
    ClickControl(dialogs::AboutDialogNumber, dialogs::AboutControl::Ok);
    dialogs::ShowAboutBox();
    StepWhen([] { return platform::CaptureWindow() != 0; },
             [this, minimize] {
                 minimize();
                 Headless->PressKey(platform::Key::Enter);
             });
    dialogs::ShowAlert(dialogs::BetTooSmallAlert);
    restoreAndCompare();
}

// A window over the table goes just before a dialog opens, with nothing taken in between (a
// command already waiting opens it): what it uncovered is still to be painted. The dialog must
// save and put back the table as it stands, not the blank the window left.
TEST_F(ModalFrame, ADialogOpeningOnAnUncoveredTableSavesItPainted) {
    for (const DialogCase& c : Dialogs) {
        if (c.SkipAfter == 0)
            continue; // the configuration dialog ends in a new game, which repaints the table
        SCOPED_TRACE(c.Name);
        Drain();
        platform::TopWindowOptions cover;
        cover.Caption = "Cover";
        cover.Outer = {320, 40, 640, 480};
        cover.Style =
            platform::WindowStyle::Popup | platform::WindowStyle::Caption | platform::WindowStyle::Visible;
        platform::DestroyWindow(platform::CreateTopWindow(cover));
        ClickControl(c.Number, player::FindDialog(c.Number)->Close);
        c.Open();
        Drain();
        // Where the window lay, above the status line (which the dialogs' callers redraw).
        const std::vector<std::uint32_t> shown = Screen();
        render::RepaintTable();
        const std::vector<std::uint32_t> repainted = Screen();
        const platform::Rect client = platform::WindowClientRect(table::Table.TableWindow);
        int blank = 0;
        for (int y = client.Top; y < client.Top + 418; ++y)
            for (int x = 320; x < client.Right; ++x)
                blank += shown[static_cast<std::size_t>(y * platform::ScreenWidth + x)] !=
                         repainted[static_cast<std::size_t>(y * platform::ScreenWidth + x)];
        EXPECT_EQ(blank, 0) << "pixels of the uncovered table left as the window left them";
    }
}

} // namespace
