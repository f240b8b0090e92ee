// The bet amount dialog: chip buttons capped at the cash, typed amounts, "Take Back Bet", Enter.
#include "dialogs/bet_amount_dialog.h"
#include "dialogs/dialog_ids.h"
#include "table_fixture.h"

namespace {

using dialogs_test::TableWindowTest;
constexpr int BetAmount = dialogs::BetAmountDialogNumber;

// The dialog blocks until it is closed, so a test queues its steps first (typing, clicks, checks
// wrapped in Then) and calls ShowBetAmountDialog last. The outcome is read from TableState
// afterwards.
class BetAmountDialog : public TableWindowTest {
protected:
    // Reads control 101, the amount field. It exists just while the dialog is open, so this is
    // called from inside a Then step.
    std::string FieldText() const { return platform::GetWindowText(platform::ControlHandle(BetAmount, 101)); }
};

TEST_F(BetAmountDialog, ChipButtonsAddToTheFieldButNeverPastTheCash) {
    struct Case {
        std::int32_t Cash;
        const char* Typed;
        std::vector<int> Buttons;
        const char* Field;
    };
    const Case cases[] = {
        {1000, "", {104, 104, 103}, "55"}, {1000, "", {102, 102, 102}, "3"}, {20, "", {104}, "20"},
        {100, "500", {102}, "100"},        {1000, "12.75", {103}, "17"},     {1000, "-2.5", {103}, "2"},
        {1000, "-2.5", {102}, "-1"},
    };
    for (const Case& c : cases) {
        rules::TableState.Cash = c.Cash;
        Type(c.Typed);
        for (int button : c.Buttons) {
            ClickControl(BetAmount, button);
        }
        Then([this, &c] { EXPECT_EQ(FieldText(), c.Field) << c.Typed; });
        ClickControl(BetAmount, 105);
        dialogs::ShowBetAmountDialog();
        EXPECT_EQ(rules::TableState.BetAmount, std::stoi(c.Field)) << c.Typed;
        EXPECT_EQ(rules::TableState.TakeBack, 0);
    }
}

// Exponents and a leading dollar sign are understood, and text without a number counts as 0. A
// negative amount passes through here, since the bet flow is what refuses it. Too large a number
// stops at the largest 32-bit value instead of wrapping.
TEST_F(BetAmountDialog, ReadsWhatWasTyped) {
    struct Case {
        const char* Typed;
        std::int32_t Amount;
    };
    const Case cases[] = {
        {"", 0},
        {"12.75", 12},
        {"2e1", 20},
        {"$25", 25},
        {"-5", -5},
        {"ten", 0},
        {"99999999999999999999", 2147483647},
    };
    for (const Case& c : cases) {
        Type(c.Typed);
        Press(platform::Key::Enter);
        dialogs::ShowBetAmountDialog();
        EXPECT_EQ(rules::TableState.BetAmount, c.Amount) << c.Typed;
    }
    // A text far longer than any number, put straight into the field.
    Then([this] {
        platform::SetWindowText(platform::ControlHandle(BetAmount, 101), std::string(20000, '9'));
    });
    ClickControl(BetAmount, 105);
    dialogs::ShowBetAmountDialog();
    EXPECT_EQ(rules::TableState.BetAmount, 2147483647);
}

TEST_F(BetAmountDialog, OpensEmptyNamedAfterTheBetAndTakesBack) {
    rules::TableState.RegionName = "Pass Line Odds";
    Then([this] {
        EXPECT_EQ(platform::GetWindowText(platform::DialogWindow(BetAmount)), "Bet on Pass Line Odds");
        EXPECT_EQ(FieldText(), "");
        EXPECT_EQ(platform::FocusWindow(), platform::ControlHandle(BetAmount, 101));
        Screenshot("bet_amount_dialog");
    });
    ClickControl(BetAmount, 107);
    Press(platform::Key::Escape);
    // Neither a command of the check box nor Escape ends the wait.
    Then([] { EXPECT_NE(platform::DialogWindow(BetAmount), platform::WindowHandle{}); });
    Press(platform::Key::Enter);
    // Taken before the dialog opens, because the steps above are merely queued.
    const std::vector<std::uint32_t> before = Screen();
    dialogs::ShowBetAmountDialog();
    EXPECT_EQ(rules::TableState.TakeBack, 1);
    EXPECT_EQ(rules::TableState.BetAmount, 0);
    EXPECT_EQ(Screen(), before);

    // The next time it starts unticked again.
    Then([] { EXPECT_EQ(platform::GetCheck(platform::ControlHandle(BetAmount, 107)), 0); });
    Press(platform::Key::Enter);
    dialogs::ShowBetAmountDialog();
    EXPECT_EQ(rules::TableState.TakeBack, 0);
}

} // namespace
