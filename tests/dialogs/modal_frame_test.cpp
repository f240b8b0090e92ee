// The frame every dialog runs in, across all of them: the table's state while one waits and
// after it, and which commands close it.
#include "dialogs/about_box.h"
#include "dialogs/bet_amount_dialog.h"
#include "dialogs/configuration_dialog.h"
#include "dialogs/modal_frame.h"
#include "dialogs/results_dialog.h"
#include "dialogs/winner_dialog.h"
#include "table_fixture.h"
#include "window/modal_state.h"

namespace {

using dialogs_test::TableTest;

struct DialogCase {
    const char* Name;
    int Number;
    int Closer; // the control that closes it
    void (*Open)();
    std::uint8_t SkipAfter; // SkipNextRepaint once it has closed
};

const DialogCase Dialogs[] = {
    {"winner", dialogs::WinnerDialog, dialogs::WinnerControl::Ok,
     [] { dialogs::ShowWinner("Field", 10, 10, 3); }, 1},
    {"bet amount", dialogs::BetAmountDialogNumber, dialogs::BetAmountControl::Ok, dialogs::BetAmountDialog,
     1},
    {"configuration", dialogs::ConfigurationDialog, dialogs::ConfigurationControl::Use,
     dialogs::ShowConfigurationDialog, 0},
    {"results", dialogs::ResultsDialog, dialogs::ResultsControl::Ok, dialogs::ShowResultsDialog, 1},
    {"about", dialogs::AboutDialog, dialogs::AboutControl::Ok, dialogs::ShowAboutBox, 1},
};

class ModalFrame : public TableTest {};

TEST_F(ModalFrame, WhileADialogWaitsTheTableIsDisabledAndAfterItIsBack) {
    for (const DialogCase& c : Dialogs) {
        SCOPED_TRACE(c.Name);
        Then([&c] {
            EXPECT_NE(platform::DialogWindow(c.Number), 0u);
            EXPECT_FALSE(platform::IsWindowEnabled(window::Table.TableWindow));
            EXPECT_EQ(window::Modal.DialogOpen, 1);
        });
        ClickControl(c.Number, c.Closer);
        c.Open();
        EXPECT_EQ(platform::DialogWindow(c.Number), 0u);
        EXPECT_TRUE(platform::IsWindowEnabled(window::Table.TableWindow));
        EXPECT_EQ(window::Modal.DialogOpen, 0);
        EXPECT_EQ(window::Modal.SkipNextRepaint, c.SkipAfter);
        Drain();
    }
}

// A command numbered 1 already queued when a dialog opens (the table's menu item 1) came from no
// dialog: it is not that dialog's Enter and closes none of them.
TEST_F(ModalFrame, ACommandOfAnotherWindowClosesNoDialog) {
    for (const DialogCase& c : Dialogs) {
        SCOPED_TRACE(c.Name);
        platform::Message command;
        command.Window = window::Table.TableWindow;
        command.Kind = platform::MessageKind::Command;
        command.CommandId = dialogs::EnterCommand;
        platform::PostMessage(command);
        Idle();
        Then([&c] {
            EXPECT_NE(platform::DialogWindow(c.Number), 0u) << "closed by a command it did not raise";
        });
        ClickControl(c.Number, c.Closer);
        c.Open();
        EXPECT_EQ(platform::DialogWindow(c.Number), 0u);
        Drain();
    }
}

} // namespace
