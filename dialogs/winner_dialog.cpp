// The winner dialog: the player decides what happens to a winning bet and its win.
#include "dialogs/winner_dialog.h"

#include "dialogs/dialog_ids.h"
#include "dialogs/modal_frame.h"
#include "rules/money.h"
#include "rules/table_state.h"

#include <cstdint>
#include <string>

namespace dialogs {
namespace {

using platform::ControlClass;
namespace Control = WinnerControl;
namespace Style = platform::ControlStyle;
constexpr std::uint32_t Visible = platform::WindowStyle::Visible;

enum class WinnerChoice : std::uint8_t { Parlay, SameBet, TakeAll };

constexpr int ClosingControls[] = {Control::Ok};

// Given to the frame as Prepare, which runs once the radio buttons exist. Without it the dialog
// would open with no choice marked by this code.
void CheckSameBet() {
    SetChecked(WinnerDialogNumber, Control::SameBet, true);
}

// Reads the radio buttons themselves, so it must run before the dialog is destroyed; RunDialog
// calls it between the wait and the close. When neither of the first two is checked, the answer is
// TakeAll.
WinnerChoice ReadChoice() {
    if (IsChecked(WinnerDialogNumber, Control::Parlay)) {
        return WinnerChoice::Parlay;
    }
    return IsChecked(WinnerDialogNumber, Control::SameBet) ? WinnerChoice::SameBet : WinnerChoice::TakeAll;
}

} // namespace

std::string WinnerMessage(std::int32_t betAmount, std::int32_t winAmount, std::int32_t rollTotal) {
    return "You Rolled " + std::to_string(rollTotal) + ", Bet $" + std::to_string(betAmount) + " And Won $" +
           std::to_string(winAmount) + "!";
}

std::string WinnerCaption(std::string_view betName) {
    return "A Winner on " + std::string(betName);
}

std::int32_t ShowWinner(std::string_view betName, std::int32_t betAmount, std::int32_t winAmount,
                        std::int32_t rollTotal) {
    // Named locals rather than temporaries: the control entry and dialog.Caption hold only views
    // of these strings, which must last until RunDialog returns.
    const std::string message = WinnerMessage(betAmount, winAmount, rollTotal);
    const std::string caption = WinnerCaption(betName);
    const ControlEntry controls[] = {
        {Control::Message, ControlClass::Static, message, Visible | Style::StaticSimple, 10, 10, 383, 20},
        {Control::Parlay, ControlClass::Button, "Parlay Bet (Let it Ride!)", Visible | Style::AutoRadioButton,
         15, 30, 270, 25},
        {Control::SameBet, ControlClass::Button, "Same Bet (Take Winnings)", Visible | Style::AutoRadioButton,
         15, 55, 270, 25},
        {Control::TakeAll, ControlClass::Button, "Take Winnings and Bet Back",
         Visible | Style::AutoRadioButton, 15, 80, 270, 25},
        {Control::Ok, ControlClass::Button, "  OK  ", Visible | Style::DefaultPushButton, 172, 125, 50, 25},
    };
    DialogDescription dialog;
    dialog.Number = WinnerDialogNumber;
    // Wide enough for the longest message, "You Rolled 12, Bet $2147483647 And Won $2147483647!"
    // (383 pixels), with the same margin on the right as on the left: a win must be readable.
    // "  OK  " keeps its place just left of the middle.
    dialog.X = 230;
    dialog.Y = 50;
    dialog.Width = 405;
    dialog.Height = 180;
    dialog.Caption = caption;
    dialog.Controls = controls;
    dialog.Prepare = CheckSameBet;
    // Enter closes the dialog as well, since EnterCloses keeps its default of true. With the marks
    // left as they opened, that reads as SameBet.
    dialog.ClosingControls = ClosingControls;
    dialog.WaitsForButtonsUp = true;
    // The frame has closed the dialog by the time this returns, so Cash changes only afterwards.
    const WinnerChoice choice = RunDialog(dialog, ReadChoice);

    // A reference, so the assignments below change the table's own Cash.
    std::int32_t& cash = rules::TableState.Cash;
    // In each case the bet and the win are shared out between the return value and Cash. For a bet
    // of 10 that won 15, Parlay returns 25 and leaves Cash alone, SameBet returns 10 and pays in
    // 15, and TakeAll returns 0 and pays in 25.
    switch (choice) {
    case WinnerChoice::Parlay:
        // The sum is made in 64 bits, because two large 32-bit amounts can pass 2147483647 before
        // SaturateMoney sees them.
        return rules::SaturateMoney(static_cast<std::int64_t>(betAmount) + winAmount);
    case WinnerChoice::SameBet:
        cash = rules::AddMoney(cash, winAmount);
        return betAmount;
    case WinnerChoice::TakeAll:
        break;
    }
    // Reached only by TakeAll, as the other two choices have returned. The bet is paid back along
    // with the win, so nothing may stay on it.
    cash = rules::AddMoney(cash, static_cast<std::int64_t>(betAmount) + winAmount);
    return 0;
}

} // namespace dialogs
