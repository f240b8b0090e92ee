// The headless player: what a player sees of the game's dialogs and alerts, where to click to
// press their controls, the controls that give each answer, and what a dialog or alert shows.
// The dialogs' tests, the runner and the soak all play through it, each feeding the input its
// own way; a new dialog is taught here once.
#pragma once

#include "platform/core/geometry.h"
#include "platform/core/handle.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace player {

// A dialog of the game as the player meets it.
struct GameDialog {
    int Number;
    std::string_view Name; // "winner", "bet amount", ...
    int Close;             // the control that takes it down with its answer
};
std::span<const GameDialog> GameDialogs();
// The game's dialog with the number, or nullptr.
const GameDialog* FindDialog(int number);

// ---- seeing ---------------------------------------------------------------------------------
// The number of the one dialog window up now, -1 when none is, -2 when more than one is.
int DialogUp();
// The alert (the message box) up now, or none.
platform::WindowHandle AlertUp();
// The code 1 to 4 of the alert with this heading, 0 for any other text.
int AlertCode(std::string_view heading);
// The "  OK  " button of the alert up now, or none.
platform::WindowHandle AlertButton();

// ---- clicking -------------------------------------------------------------------------------
// The control's rectangle and its middle on the screen; an empty rectangle when the dialog has
// no such control.
platform::Rect ControlRect(int dialog, int id);
platform::Point ControlCentre(int dialog, int id);

// ---- answering ------------------------------------------------------------------------------
// The controls to press, in order, for each answer.
enum class WinnerChoice { Parlay, SameBet, TakeAll };
std::vector<int> WinnerAnswer(WinnerChoice choice);
// The choice a runner script names: "parlay", "back", anything else the same bet.
WinnerChoice WinnerChoiceNamed(std::string_view name);

// The bet amount dialog: an amount to type into its field first, then these controls.
std::vector<int> BetAmountAnswer(bool takeBack);

// The configuration dialog: the radio buttons of the values asked for, the sound box when its
// check must change, then Use, Save or Cancel.
struct ConfigurationChoice {
    std::optional<int> StartingCash; // 100, 500 or 1000
    std::optional<int> OddsMultiple; // 1, 2 or 3
    std::optional<int> MinimumBet;   // 1, 2, 5 or 10
    bool ToggleSound = false;
    enum class Closing { Use, Save, Cancel };
    std::optional<Closing> Close = Closing::Use; // none: left open, for a key to close it
};
std::vector<int> ConfigurationAnswer(const ConfigurationChoice& choice);

// ---- reading --------------------------------------------------------------------------------
struct ControlShown {
    int Id = 0;
    std::string Text;
    bool Checkable = false; // a check box or a radio button
    bool Checked = false;
    bool Editable = false; // an edit field
};
// The dialog's controls in creation order, as they stand.
std::vector<ControlShown> ReadControls(platform::WindowHandle dialog);
// The caption and the message's lines of the alert up now (none when no alert is up).
struct AlertShown {
    std::string Heading;
    std::vector<std::string> Lines;
};
std::optional<AlertShown> ReadAlert();

} // namespace player
