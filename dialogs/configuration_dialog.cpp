// The configuration dialog: starting cash, odds multiple, table minimum and sound.
#include "dialogs/configuration_dialog.h"

#include "dialogs/modal_frame.h"
#include "rules/table_services.h"
#include "rules/table_state.h"
#include "settings/table_settings.h"
#include "window/modal_state.h"

#include <cstdint>

namespace dialogs {
namespace {

using platform::ControlClass;
namespace Style = platform::ControlStyle;
namespace Window = platform::WindowStyle;
constexpr int Number = ConfigurationDialog;

constexpr std::uint32_t Box = Window::Visible | Style::GroupBox;
constexpr std::uint32_t FirstRadio =
    Window::Visible | Window::Group | Window::TabStop | Style::AutoRadioButton;
constexpr std::uint32_t Radio = Window::Visible | Window::TabStop | Style::AutoRadioButton;
constexpr std::uint32_t Button = Window::Visible | Window::TabStop | Style::DefaultPushButton;

constexpr int UseButton = 117;
constexpr int SaveButton = 118;
constexpr int CancelButton = 119;
constexpr int SoundBox = 115;

// A radio button and the value it stands for.
struct Choice {
    int Id;
    std::int32_t Value;
};
constexpr Choice CashChoices[] = {{101, 100}, {102, 500}, {103, 1000}};
constexpr Choice OddsChoices[] = {{105, 1}, {106, 2}, {107, 3}};
constexpr Choice MinimumChoices[] = {{109, 1}, {110, 2}, {111, 5}, {112, 10}};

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

bool ConfigurationClosing() {
    return IsControlCommand(Number, UseButton) || IsControlCommand(Number, SaveButton) ||
           IsControlCommand(Number, CancelButton) || IsEnterCommand(Number);
}

} // namespace

void ShowConfigurationDialog() {
    CaptureSavedScreen();
    CreateDialog(Number, 70, 75, 247, 280, "Configuration");
    const ControlEntry controls[] = {
        {100, ControlClass::Button, "Starting Cash Amount", Box, 5, 10, 230, 50},
        {101, ControlClass::Button, "$100", FirstRadio, 10, 30, 64, 24},
        {102, ControlClass::Button, "$500", Radio, 80, 30, 64, 24},
        {103, ControlClass::Button, "$1000", Radio, 150, 30, 64, 24},
        {104, ControlClass::Button, "Odds", Box, 5, 65, 230, 50},
        {105, ControlClass::Button, "Single", FirstRadio, 15, 85, 64, 24},
        {106, ControlClass::Button, "Double", Radio, 85, 85, 70, 25},
        {107, ControlClass::Button, "Triple", Radio, 160, 85, 64, 24},
        {108, ControlClass::Button, "Minimum Bet", Box, 5, 120, 230, 50},
        {109, ControlClass::Button, "$1", FirstRadio, 15, 140, 45, 25},
        {110, ControlClass::Button, "$2", Radio, 65, 140, 40, 25},
        {111, ControlClass::Button, "$5", Radio, 110, 140, 45, 25},
        {112, ControlClass::Button, "$10", Radio, 160, 140, 50, 25},
        {SoundBox, ControlClass::Button, "Enable Sound",
         Window::Visible | Window::TabStop | Style::AutoCheckBox, 40, 185, 130, 20},
        {UseButton, ControlClass::Button, "Use", Button, 5, 215, 75, 32},
        {SaveButton, ControlClass::Button, "Save", Button, 85, 215, 75, 32},
        {CancelButton, ControlClass::Button, "Cancel", Button, 165, 215, 75, 32},
    };
    CreateControls(Number, controls);
    EnableTable(false);
    platform::ShowDialog(Number);
    rules::TableRecord& table = rules::TableState;
    CheckChoice(CashChoices, table.StartingCash);
    CheckChoice(OddsChoices, table.OddsMultiple);
    CheckChoice(MinimumChoices, table.MinimumBet);
    if (table.SoundEnabled == 1) {
        SetChecked(Number, SoundBox, true);
    }
    window::Modal.DialogOpen = 1;
    WaitForClose(ConfigurationClosing);

    // The focus tells which button closed it: a clicked push button takes the focus, and Enter
    // acts as the button that has it ("Use" for any other control).
    if (!HasFocus(Number, CancelButton)) {
        ReadChoice(CashChoices, table.StartingCash);
        ReadChoice(OddsChoices, table.OddsMultiple);
        ReadChoice(MinimumChoices, table.MinimumBet);
        table.SoundEnabled = IsChecked(Number, SoundBox) ? 1 : 0;
        if (HasFocus(Number, SaveButton)) {
            settings::WriteSettings();
        }
    }
    // The new game repaints the whole table, so the saved picture is not put back.
    rules::NewGame();
    EnableTable(true);
    platform::CloseDialog(Number);
    rules::DrawStatusLine();
    window::Modal.SkipNextRepaint = 0;
    window::Modal.DialogOpen = 0;
}

} // namespace dialogs
