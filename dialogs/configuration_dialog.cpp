// The configuration dialog: starting cash, odds multiple, table minimum and sound.
#include "dialogs/configuration_dialog.h"

#include "dialogs/dialog_ids.h"
#include "dialogs/modal_frame.h"
#include "render/status_line.h"
#include "rules/table_state.h"
#include "settings/table_settings.h"

#include <cstdint>

namespace dialogs {
namespace {

using platform::ControlClass;
namespace Style = platform::ControlStyle;
namespace Window = platform::WindowStyle;
using namespace ConfigurationControl;
constexpr int Number = ConfigurationDialogNumber;

constexpr std::uint32_t Box = Window::Visible | Style::GroupBox;
constexpr std::uint32_t FirstRadio =
    Window::Visible | Window::Group | Window::TabStop | Style::AutoRadioButton;
constexpr std::uint32_t Radio = Window::Visible | Window::TabStop | Style::AutoRadioButton;
constexpr std::uint32_t Button = Window::Visible | Window::TabStop | Style::DefaultPushButton;

constexpr ControlEntry Controls[] = {
    {CashBox, ControlClass::Button, "Starting Cash Amount", Box, 5, 10, 230, 50},
    {Cash100, ControlClass::Button, "$100", FirstRadio, 10, 30, 64, 24},
    {Cash500, ControlClass::Button, "$500", Radio, 80, 30, 64, 24},
    {Cash1000, ControlClass::Button, "$1000", Radio, 150, 30, 64, 24},
    {OddsBox, ControlClass::Button, "Odds", Box, 5, 65, 230, 50},
    {SingleOdds, ControlClass::Button, "Single", FirstRadio, 15, 85, 64, 24},
    {DoubleOdds, ControlClass::Button, "Double", Radio, 85, 85, 70, 25},
    {TripleOdds, ControlClass::Button, "Triple", Radio, 160, 85, 64, 24},
    {MinimumBox, ControlClass::Button, "Minimum Bet", Box, 5, 120, 230, 50},
    {Minimum1, ControlClass::Button, "$1", FirstRadio, 15, 140, 45, 25},
    {Minimum2, ControlClass::Button, "$2", Radio, 65, 140, 40, 25},
    {Minimum5, ControlClass::Button, "$5", Radio, 110, 140, 45, 25},
    {Minimum10, ControlClass::Button, "$10", Radio, 160, 140, 50, 25},
    {Sound, ControlClass::Button, "Enable Sound", Window::Visible | Window::TabStop | Style::AutoCheckBox, 40,
     185, 130, 20},
    {Use, ControlClass::Button, "Use", Button, 5, 215, 75, 32},
    {Save, ControlClass::Button, "Save", Button, 85, 215, 75, 32},
    {Cancel, ControlClass::Button, "Cancel", Button, 165, 215, 75, 32},
};
constexpr int ClosingControls[] = {Use, Save, Cancel};

// A radio button and the value it stands for.
struct Choice {
    int Id;
    std::int32_t Value;
};
constexpr Choice CashChoices[] = {{Cash100, 100}, {Cash500, 500}, {Cash1000, 1000}};
constexpr Choice OddsChoices[] = {{SingleOdds, 1}, {DoubleOdds, 2}, {TripleOdds, 3}};
constexpr Choice MinimumChoices[] = {{Minimum1, 1}, {Minimum2, 2}, {Minimum5, 5}, {Minimum10, 10}};

// The button of the value, or the last button of the group for a value it does not offer.
template <std::size_t N>
void CheckChoice(const Choice (&choices)[N], std::int32_t value) {
    int id = choices[N - 1].Id;
    for (const Choice& choice : choices) {
        if (choice.Value == value) {
            id = choice.Id;
            break;
        }
    }
    SetChecked(Number, id, true);
}

// Every checked button assigns its value in turn; a group without a checked button keeps it.
template <std::size_t N, typename Field>
void ReadChoice(const Choice (&choices)[N], Field& field) {
    for (const Choice& choice : choices) {
        if (IsChecked(Number, choice.Id)) {
            field = static_cast<Field>(choice.Value);
        }
    }
}

void CheckSettings() {
    const rules::TableRecord& table = rules::TableState;
    CheckChoice(CashChoices, table.StartingCash);
    CheckChoice(OddsChoices, table.OddsMultiple);
    CheckChoice(MinimumChoices, table.MinimumBet);
    if (table.SoundEnabled == 1) {
        SetChecked(Number, Sound, true);
    }
}

enum class Closer : std::uint8_t { Use, Save, Cancel };

// The focus tells which button closed it: a clicked push button takes the focus, and Enter acts
// as the button that has it ("Use" for any other control). Unless cancelled, the choices become
// the settings.
Closer ReadAnswer() {
    if (HasFocus(Number, Cancel)) {
        return Closer::Cancel;
    }
    rules::TableRecord& table = rules::TableState;
    ReadChoice(CashChoices, table.StartingCash);
    ReadChoice(OddsChoices, table.OddsMultiple);
    ReadChoice(MinimumChoices, table.MinimumBet);
    table.SoundEnabled = IsChecked(Number, Sound) ? 1 : 0;
    return HasFocus(Number, Save) ? Closer::Save : Closer::Use;
}

} // namespace

void ShowConfigurationDialog() {
    DialogDescription dialog;
    dialog.Number = Number;
    dialog.X = 70;
    dialog.Y = 75;
    dialog.Width = 247;
    dialog.Height = 280;
    dialog.Caption = "Configuration";
    dialog.Controls = Controls;
    dialog.Prepare = CheckSettings;
    dialog.ClosingControls = ClosingControls;
    dialog.End = DialogEnd::NewGameFollows;
    if (RunDialog(dialog, ReadAnswer) == Closer::Save) {
        settings::WriteSettings();
    }
    // Every way out starts a new game, "Cancel" too; it repaints the whole table.
    rules::NewGame();
    render::DrawStatusLine();
}

} // namespace dialogs
