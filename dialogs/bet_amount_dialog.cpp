// The bet amount dialog of a bet chosen from the menu.
#include "dialogs/bet_amount_dialog.h"

#include "dialogs/amount_reader.h"
#include "dialogs/dialog_ids.h"
#include "dialogs/modal_frame.h"
#include "platform/gui/window.h"
#include "rules/money.h"
#include "rules/table_state.h"

#include <algorithm>
#include <string>

namespace dialogs {
namespace {

using platform::ControlClass;
namespace Control = BetAmountControl;
namespace Style = platform::ControlStyle;
namespace Window = platform::WindowStyle;
constexpr int Number = BetAmountDialogNumber;

constexpr int ClosingControls[] = {Control::Ok};

std::string FieldText() {
    return platform::GetWindowText(platform::ControlHandle(Number, Control::Amount));
}

// The focus starts in the amount field (its first tab stop as well).
void FocusAmount() {
    platform::SetFocus(platform::ControlHandle(Number, Control::Amount));
}

// A chip button adds to what the field holds, capped at the cash, and writes the sum back.
void AddChip(std::int32_t amount) {
    rules::TableState.BetAmount = std::min(amount, rules::TableState.Cash);
    platform::SetWindowText(platform::ControlHandle(Number, Control::Amount),
                            std::to_string(rules::TableState.BetAmount));
}

void BetAmountTurn() {
    const std::string text = FieldText();
    rules::TableState.BetAmount = ReadAmount(text);
    if (IsControlCommand(Number, Control::OneChip)) {
        // Kept as the table always did it: "$1" drops the fraction before adding, the others after.
        AddChip(rules::SaturateMoney(static_cast<std::int64_t>(ReadAmount(text)) + 1));
    } else if (IsControlCommand(Number, Control::FiveChip)) {
        AddChip(ReadAmountPlus(text, 5));
    } else if (IsControlCommand(Number, Control::TwentyFiveChip)) {
        AddChip(ReadAmountPlus(text, 25));
    }
}

// The answer goes into the table state, where the bet flow takes it.
void ReadAnswer() {
    rules::TableState.BetAmount = ReadAmount(FieldText());
    rules::TableState.TakeBack = IsChecked(Number, Control::TakeBack) ? 1 : 0;
}

} // namespace

void ShowBetAmountDialog() {
    const std::string caption = "Bet on " + std::string(rules::TableState.RegionName);
    const std::uint32_t button = Window::Visible | Window::TabStop | Style::PushButton;
    const ControlEntry controls[] = {
        {Control::Label, ControlClass::Static, "Bet Amount", Window::Visible | Style::StaticLeft, 10, 10, 80,
         20},
        {Control::Amount, ControlClass::Edit, "", Window::Visible | Window::Border | Window::TabStop, 90, 5,
         64, 24},
        {Control::OneChip, ControlClass::Button, "$1", button, 5, 30, 35, 30},
        {Control::FiveChip, ControlClass::Button, "$5", button, 40, 30, 35, 30},
        {Control::TwentyFiveChip, ControlClass::Button, "$25", button, 75, 30, 40, 30},
        {Control::Ok, ControlClass::Button, "OK",
         Window::Visible | Window::TabStop | Style::DefaultPushButton, 115, 30, 40, 30},
        {Control::TakeBack, ControlClass::Button, "Take Back Bet",
         Window::Visible | Window::TabStop | Style::AutoCheckBox, 25, 60, 130, 25},
    };
    DialogDescription dialog;
    dialog.Number = Number;
    dialog.X = 235;
    dialog.Y = 75;
    dialog.Width = 170;
    dialog.Height = 110;
    dialog.Caption = caption;
    dialog.Controls = controls;
    dialog.Prepare = FocusAmount;
    dialog.ClosingControls = ClosingControls;
    dialog.PerTurn = BetAmountTurn;
    RunDialog(dialog, ReadAnswer);
}

} // namespace dialogs
