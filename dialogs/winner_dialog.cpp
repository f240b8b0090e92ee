// The winner dialog: the player decides what happens to a winning bet and its win.
#include "dialogs/winner_dialog.h"

#include "dialogs/modal_frame.h"
#include "platform/message.h"
#include "rules/money.h"
#include "rules/table_state.h"
#include "window/modal_state.h"

#include <chrono>

namespace dialogs {
namespace {

using platform::ControlClass;
namespace Style = platform::ControlStyle;
constexpr std::uint32_t Visible = platform::WindowStyle::Visible;

constexpr int ParlayButton = 101;
constexpr int SameBetButton = 102;
constexpr int TakeAllButton = 103;
constexpr int OkButton = 105;

bool WinnerClosing() {
    return IsControlCommand(WinnerDialog, OkButton) || IsEnterCommand(WinnerDialog);
}

// The click that closed the dialog must not reach the table: wait for every button to come up
// without taking any message from the queue, only letting the backend bring input in.
void WaitForButtonsUpWithoutPolling() {
    while (platform::LiveButtons() != 0) {
        platform::PumpInput(std::chrono::milliseconds(10));
    }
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
    CaptureSavedScreen();
    const std::string message = WinnerMessage(betAmount, winAmount, rollTotal);
    const std::string caption = WinnerCaption(betName);
    // Wide enough for the longest message, "You Rolled 12, Bet $2147483647 And Won $2147483647!"
    // (383 pixels), with the same margin on the right as on the left: a win must be readable.
    CreateDialog(WinnerDialog, 230, 50, 405, 180, caption);
    const ControlEntry controls[] = {
        {100, ControlClass::Static, message, Visible | Style::StaticSimple, 10, 10, 383, 20},
        {ParlayButton, ControlClass::Button, "Parlay Bet (Let it Ride!)", Visible | Style::AutoRadioButton,
         15, 30, 270, 25},
        {SameBetButton, ControlClass::Button, "Same Bet (Take Winnings)", Visible | Style::AutoRadioButton,
         15, 55, 270, 25},
        {TakeAllButton, ControlClass::Button, "Take Winnings and Bet Back", Visible | Style::AutoRadioButton,
         15, 80, 270, 25},
        {OkButton, ControlClass::Button, "  OK  ", Visible | Style::DefaultPushButton, 110, 125, 50, 25},
    };
    CreateControls(WinnerDialog, controls);
    SetChecked(WinnerDialog, SameBetButton, true);
    platform::ShowDialog(WinnerDialog);
    EnableTable(false);
    window::Modal.DialogOpen = 1;
    WaitForClose(WinnerClosing);
    WaitForButtonsUpWithoutPolling();
    EnableTable(true);

    std::int32_t& cash = rules::TableState.Cash;
    std::int32_t result = 0;
    if (IsChecked(WinnerDialog, ParlayButton)) {
        result = rules::SaturateMoney(static_cast<std::int64_t>(betAmount) + winAmount);
    } else if (IsChecked(WinnerDialog, SameBetButton)) {
        cash = rules::AddMoney(cash, winAmount);
        result = betAmount;
    } else {
        cash = rules::AddMoney(cash, static_cast<std::int64_t>(betAmount) + winAmount);
    }
    platform::CloseDialog(WinnerDialog);
    FinishDialog();
    return result;
}

} // namespace dialogs
