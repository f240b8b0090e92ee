// The winner dialog over the table: its texts, the three choices, Enter, held buttons, and the
// table picture before, during and after it.
#include "dialogs/dialog_ids.h"
#include "dialogs/winner_dialog.h"
#include "rules/settlement.h"
#include "table/modal_state.h"
#include "table_fixture.h"

namespace {

using dialogs_test::TableWindowTest;
constexpr int Winner = dialogs::WinnerDialogNumber;

class WinnerDialog : public TableWindowTest {};

TEST_F(WinnerDialog, TellsTheRollTheBetAndTheWin) {
    Then([] {
        EXPECT_EQ(platform::GetWindowText(platform::DialogWindow(Winner)), "A Winner on Hard Six");
        EXPECT_EQ(platform::GetWindowText(platform::ControlHandle(Winner, 100)),
                  "You Rolled 6, Bet $5 And Won $45!");
        EXPECT_EQ(platform::GetCheck(platform::ControlHandle(Winner, 101)), 0);
        EXPECT_EQ(platform::GetCheck(platform::ControlHandle(Winner, 102)), 1);
        EXPECT_EQ(platform::GetCheck(platform::ControlHandle(Winner, 103)), 0);
        EXPECT_FALSE(platform::IsWindowEnabled(table::Table.TableWindow));
        EXPECT_EQ(table::Modal.DialogOpen, 1);
    });
    Then([this] { Screenshot("winner_dialog"); });
    ClickControl(Winner, 105);
    EXPECT_EQ(dialogs::ShowWinner("Hard Six", 5, 45, 6), 5);
    EXPECT_TRUE(platform::IsWindowEnabled(table::Table.TableWindow));
    EXPECT_EQ(platform::DialogWindow(Winner), platform::WindowHandle{});
}

TEST_F(WinnerDialog, EachChoicePaysItsWay) {
    struct Case {
        int Choice; // radio button clicked first, 0 for none
        bool Enter; // closed with Enter instead of OK
        std::int32_t Result;
        std::int32_t CashGain;
    };
    const Case cases[] = {
        {0, false, 10, 10},  {0, true, 10, 10},  {101, false, 20, 0},
        {103, false, 0, 20}, {103, true, 0, 20}, {101, false, 20, 0},
    };
    for (const Case& c : cases) {
        rules::TableState.Cash = 100;
        if (c.Choice != 0) {
            ClickControl(Winner, c.Choice);
        }
        if (c.Enter) {
            Press(platform::Key::Enter);
        } else {
            ClickControl(Winner, 105);
        }
        EXPECT_EQ(dialogs::ShowWinner("Pass Line", 10, 10, 7), c.Result) << c.Choice << " " << c.Enter;
        EXPECT_EQ(rules::TableState.Cash, 100 + c.CashGain) << c.Choice << " " << c.Enter;
    }
    // The last selection counts.
    rules::TableState.Cash = 100;
    ClickControl(Winner, 103);
    ClickControl(Winner, 101);
    ClickControl(Winner, 105);
    EXPECT_EQ(dialogs::ShowWinner("Pass Line", 10, 10, 7), 20);
    EXPECT_EQ(rules::TableState.Cash, 100);
}

// The dialog opens on "Same Bet (Take Winnings)" with nothing focused: an arrow key moves on
// from that choice, so Down and Enter take everything back instead of letting it all ride.
TEST_F(WinnerDialog, ArrowKeysMoveOnFromTheCheckedChoice) {
    struct Case {
        platform::Key Arrow;
        std::int32_t Result;
        std::int32_t CashGain;
    };
    const Case cases[] = {
        {platform::Key::Down, 0, 20},
        {platform::Key::Right, 0, 20},
        {platform::Key::Up, 20, 0},
        {platform::Key::Left, 20, 0},
    };
    for (const Case& c : cases) {
        rules::TableState.Cash = 100;
        Press(c.Arrow);
        Press(platform::Key::Enter);
        EXPECT_EQ(dialogs::ShowWinner("Pass Line", 10, 10, 7), c.Result) << static_cast<int>(c.Arrow);
        EXPECT_EQ(rules::TableState.Cash, 100 + c.CashGain) << static_cast<int>(c.Arrow);
    }
}

// The longest message the amounts can make is shown whole: its last character is inked inside
// the message control, which lies inside the dialog.
TEST_F(WinnerDialog, TheLongestMessageIsReadableToItsEnd) {
    constexpr std::int32_t Most = 2147483647;
    const std::string message = dialogs::WinnerMessage(Most, Most, 12);
    Then([this, message] {
        const platform::Rect control = platform::WindowClientRect(platform::ControlHandle(Winner, 100));
        const platform::Rect client = platform::WindowClientRect(platform::DialogWindow(Winner));
        EXPECT_GE(control.Right - control.Left, platform::TextWidth(message));
        EXPECT_LE(control.Left + platform::TextWidth(message), client.Right);
        // The "!" is the only ink in the last columns of the text.
        const int end = control.Left + platform::TextWidth(message);
        const int bang = platform::TextWidth("!");
        bool inked = false;
        for (int x = end - bang; x < end; ++x) {
            for (int y = control.Top; y < control.Top + platform::SystemFontMetrics().Height; ++y) {
                inked = inked || ScreenAt({x, y}) == platform::Colour{0, 0, 0};
            }
        }
        EXPECT_TRUE(inked);
        Screenshot("winner_dialog_longest_message");
    });
    ClickControl(Winner, 105);
    rules::TableState.Cash = 0;
    EXPECT_EQ(dialogs::ShowWinner("Field", Most, Most, 12), Most);
}

// A command numbered 1 that is already queued when the dialog opens is no Enter of this dialog,
// whether it is the table's menu item 1 or the Enter of a dialog that has gone since: the dialog
// waits for the player's own answer.
TEST_F(WinnerDialog, ACommandQueuedBeforeItOpensDoesNotCloseIt) {
    const auto menuItemOne = [] { PostCommand(table::Table.TableWindow, 1); };
    const auto enterOfAClosedDialog = [] {
        platform::CreateDialogWindow(12, {235, 75, 405, 185}, "Bet on Field",
                                     platform::WindowStyle::Popup | platform::WindowStyle::Caption,
                                     platform::DefaultDialogProcedure);
        PostCommand(platform::DialogWindow(12), 1);
        platform::CloseDialog(12);
    };
    for (const auto& queueCommand :
         {std::function<void()>(menuItemOne), std::function<void()>(enterOfAClosedDialog)}) {
        rules::TableState.Cash = 100;
        queueCommand();
        Idle();
        Then([] {
            EXPECT_NE(platform::DialogWindow(Winner), platform::WindowHandle{})
                << "closed by a command it did not raise";
        });
        ClickControl(Winner, 101);
        ClickControl(Winner, 105);
        EXPECT_EQ(dialogs::ShowWinner("Pass Line", 10, 10, 7), 20);
        EXPECT_EQ(rules::TableState.Cash, 100);
        Drain();
    }
}

TEST_F(WinnerDialog, AHeldButtonKeepsItUpUntilReleased) {
    const platform::Point away = OnTable(600, 400);
    Step([this, away] { Headless->Press(away, platform::Button::Right); });
    ClickControl(Winner, 105);
    Then([] {
        EXPECT_NE(platform::DialogWindow(Winner), platform::WindowHandle{})
            << "closed while the right button was down";
    });
    Step([this, away] { Headless->Release(away, platform::Button::Right); });
    EXPECT_EQ(dialogs::ShowWinner("Field", 10, 10, 3), 10);
    EXPECT_EQ(platform::LiveButtons(), 0u);
}

TEST_F(WinnerDialog, TheTablePictureComesBackAndTheNextRepaintIsSkipped) {
    const std::vector<std::uint32_t> before = Screen();
    const platform::Point corner = OnTable(3, 3);
    const platform::Colour cornerColour = ScreenAt(corner);
    // While it waits, a repaint of the table puts the saved picture back, not the game state.
    Then([corner] {
        platform::FillRect(table::Table.TableSurface, {0, 0, 8, 8}, {255, 0, 255});
        platform::InvalidateWindow(table::Table.TableWindow);
    });
    Idle();
    Then([this, corner, cornerColour] { EXPECT_EQ(ScreenAt(corner), cornerColour); });
    ClickControl(Winner, 105);
    dialogs::ShowWinner("Field", 10, 10, 3);
    EXPECT_EQ(Screen(), before);
    EXPECT_EQ(table::Modal.SkipNextRepaint, 1);
    EXPECT_EQ(table::Modal.DialogOpen, 0);
    Drain();
    EXPECT_EQ(table::Modal.SkipNextRepaint, 0);
    EXPECT_EQ(Screen(), before);
}

TEST_F(WinnerDialog, SeveralWinsOnOneRollComeInTheOrderOfSettlement) {
    rules::TableRecord& table = rules::TableState;
    table.Bets.Field = 10;
    table.Bets.Two = 1;
    table.Bets.Horn = 4;
    table.Bets.CAndE = 5;
    table.Bets.AnyCraps = 5;
    std::vector<std::string> shown;
    platform::WindowHandle last = 0;
    for (int i = 0; i < 5; ++i) {
        StepWhen(
            [&last] { return platform::DialogWindow(Winner) != 0 && platform::DialogWindow(Winner) != last; },
            [&shown, &last] {
                last = platform::DialogWindow(Winner);
                shown.push_back(platform::GetWindowText(last) + ": " +
                                platform::GetWindowText(platform::ControlHandle(Winner, 100)));
            });
        ClickControl(Winner, 105);
    }
    table.DieFace1 = 0;
    table.DieFace2 = 0;
    table.DiceTotal = 2;
    rules::SettleRoll();
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "A Winner on Field: You Rolled 2, Bet $10 And Won $20!",
                         "A Winner on Aces: You Rolled 2, Bet $1 And Won $30!",
                         "A Winner on Horn: You Rolled 2, Bet $4 And Won $30!",
                         "A Winner on C and E: You Rolled 2, Bet $5 And Won $15!",
                         "A Winner on Any Craps: You Rolled 2, Bet $5 And Won $35!",
                     }));
    EXPECT_EQ(table.Cash, 1000 + 20 + 30 + 30 + 15 + 35);
}

} // namespace
