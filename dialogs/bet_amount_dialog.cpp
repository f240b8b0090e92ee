// The bet amount dialog of a bet chosen from the menu.
#include "dialogs/bet_amount_dialog.h"

#include "dialogs/amount_reader.h"
#include "dialogs/modal_frame.h"
#include "platform/window.h"
#include "rules/money.h"
#include "rules/table_state.h"
#include "window/modal_state.h"

#include <algorithm>
#include <string>

namespace dialogs {
namespace {

using platform::ControlClass;
namespace Style = platform::ControlStyle;
namespace Window = platform::WindowStyle;
constexpr int Number = BetAmountDialogNumber;

constexpr int AmountField = 101;
constexpr int OneButton = 102;
constexpr int FiveButton = 103;
constexpr int TwentyFiveButton = 104;
constexpr int OkButton = 105;
constexpr int TakeBackBox = 107;

std::string FieldText() {
    return platform::GetWindowText(platform::ControlHandle(Number, AmountField));
}

bool BetAmountClosing() {
    return IsControlCommand(Number, OkButton) || IsEnterCommand(Number);
}

// A chip button adds to what the field holds, capped at the cash, and writes the sum back.
void AddChip(std::int32_t amount) {
    rules::TableState.BetAmount = std::min(amount, rules::TableState.Cash);
    platform::SetWindowText(platform::ControlHandle(Number, AmountField),
                            std::to_string(rules::TableState.BetAmount));
}

void BetAmountTurn() {
    const std::string text = FieldText();
    rules::TableState.BetAmount = ReadAmount(text);
    if (IsControlCommand(Number, OneButton)) {
        // Kept as the table always did it: "$1" drops the fraction before adding, the others after.
        AddChip(rules::SaturateMoney(static_cast<std::int64_t>(ReadAmount(text)) + 1));
    } else if (IsControlCommand(Number, FiveButton)) {
        AddChip(ReadAmountPlus(text, 5));
    } else if (IsControlCommand(Number, TwentyFiveButton)) {
        AddChip(ReadAmountPlus(text, 25));
    }
}

} // namespace

void BetAmountDialog() {
    CaptureSavedScreen();
    const std::string caption = "Bet on " + rules::TableState.RegionName;
    CreateDialog(Number, 235, 75, 170, 110, caption);
    const ControlEntry controls[] = {
        {100, ControlClass::Static, "Bet Amount", Window::Visible | Style::StaticLeft, 10, 10, 80, 20},
        {AmountField, ControlClass::Edit, "", Window::Visible | Window::Border | Window::TabStop, 90, 5, 64,
         24},
        {OneButton, ControlClass::Button, "$1", Window::Visible | Window::TabStop | Style::PushButton, 5, 30,
         35, 30},
        {FiveButton, ControlClass::Button, "$5", Window::Visible | Window::TabStop | Style::PushButton, 40,
         30, 35, 30},
        {TwentyFiveButton, ControlClass::Button, "$25", Window::Visible | Window::TabStop | Style::PushButton,
         75, 30, 40, 30},
        {OkButton, ControlClass::Button, "OK", Window::Visible | Window::TabStop | Style::DefaultPushButton,
         115, 30, 40, 30},
        {TakeBackBox, ControlClass::Button, "Take Back Bet",
         Window::Visible | Window::TabStop | Style::AutoCheckBox, 25, 60, 130, 25},
    };
    CreateControls(Number, controls);
    platform::SetFocus(platform::ControlHandle(Number, AmountField));
    EnableTable(false);
    platform::ShowDialog(Number);
    window::Modal.DialogOpen = 1;
    WaitForClose(BetAmountClosing, BetAmountTurn);
    rules::TableState.BetAmount = ReadAmount(FieldText());
    rules::TableState.TakeBack = IsChecked(Number, TakeBackBox) ? 1 : 0;
    EnableTable(true);
    platform::CloseDialog(Number);
    FinishDialog();
}

} // namespace dialogs
