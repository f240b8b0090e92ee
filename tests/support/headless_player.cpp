// The headless player's knowledge of the game's dialogs and alerts, read through the platform.
#include "tests/support/headless_player.h"

#include "dialogs/alert.h"
#include "dialogs/dialog_ids.h"
#include "platform/controls/detail/controls.h"
#include "platform/controls/dialog.h"
#include "platform/controls/message_box.h"
#include "platform/gui/window.h"

#include <array>
#include <initializer_list>

namespace player {

namespace {

// GameDialogs and FindDialog both answer from this one table. A new row needs the array size
// raised with it, since an extra initializer does not compile and a size too large leaves blank
// entries. The configuration dialog is closed by Use, the others by Ok.
constexpr std::array<GameDialog, 5> Dialogs = {{
    {dialogs::WinnerDialogNumber, "winner", dialogs::WinnerControl::Ok},
    {dialogs::BetAmountDialogNumber, "bet amount", dialogs::BetAmountControl::Ok},
    {dialogs::ConfigurationDialogNumber, "configuration", dialogs::ConfigurationControl::Use},
    {dialogs::ResultsDialogNumber, "results", dialogs::ResultsControl::Ok},
    {dialogs::AboutDialogNumber, "about", dialogs::AboutControl::Ok},
}};

// AlertButton compares the whole text, so the two spaces on each side are part of the match.
constexpr std::string_view AlertButtonText = "  OK  ";

// The radio button of value among values, in the order of their controls from first.
std::optional<int> RadioOf(std::optional<int> value, std::initializer_list<int> values, int first) {
    if (!value) {
        return std::nullopt;
    }
    // The control ids must be consecutive and in the order of values. For 500 among 100, 500 and
    // 1000, counting from Cash100, the result is Cash100 + 1.
    int id = first;
    for (const int v : values) {
        if (v == *value) {
            return id;
        }
        ++id;
    }
    // A value that has no button, such as a starting cash of 250, ends up like no value: nothing
    // is pressed and no error is raised.
    return std::nullopt;
}

} // namespace

// The span views the constant table, so it stays valid for the whole run and the caller owns
// nothing.
std::span<const GameDialog> GameDialogs() {
    return Dialogs;
}

const GameDialog* FindDialog(int number) {
    for (const GameDialog& dialog : Dialogs) {
        if (dialog.Number == number) {
            return &dialog;
        }
    }
    return nullptr;
}

// The first open slot stores its number and any later one turns the result into -2, which then
// sticks. With slots 2 and 4 open, up goes from -1 to 2 to -2.
int DialogUp() {
    int up = -1;
    for (int number = 0; number < platform::DialogSlotCount; ++number) {
        if (platform::DialogWindow(number) != 0) {
            up = up == -1 ? number : -2;
        }
    }
    return up;
}

platform::WindowHandle AlertUp() {
    return platform::OpenMessageBox().Box;
}

// The heading must equal the game's own alert text exactly. Reading that text from AlertTextOf
// keeps this lookup in step when the wording changes.
int AlertCode(std::string_view heading) {
    for (const int code : {dialogs::BetTooSmallAlert, dialogs::OutOfCashAlert, dialogs::CannotRemoveBetAlert,
                           dialogs::IncreaseBetAlert}) {
        if (dialogs::AlertTextOf(code).Heading == heading) {
            return code;
        }
    }
    return 0;
}

platform::WindowHandle AlertButton() {
    const platform::WindowHandle box = AlertUp();
    // Without an alert the walk starts at an empty handle and ends at once. Only direct children
    // of the box are looked at.
    for (platform::WindowHandle child = box ? platform::FirstChild(box) : platform::WindowHandle{}; child;
         child = platform::NextSibling(child)) {
        if (platform::GetWindowText(child) == AlertButtonText) {
            return child;
        }
    }
    return {};
}

platform::Rect ControlRect(int dialog, int id) {
    const platform::WindowHandle control = platform::ControlHandle(dialog, id);
    return control ? platform::WindowOuterRect(control) : platform::Rect{};
}

// This is the middle of the client rectangle, while ControlRect gives the outer one. Integer
// division drops a half: edges 10 and 31 give 20.
platform::Point ControlCentre(int dialog, int id) {
    const platform::Rect r = platform::WindowClientRect(platform::ControlHandle(dialog, id));
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

std::vector<int> WinnerAnswer(WinnerChoice choice) {
    using namespace dialogs::WinnerControl;
    const int radio = choice == WinnerChoice::Parlay    ? Parlay
                      : choice == WinnerChoice::TakeAll ? TakeAll
                                                        : SameBet;
    // The radio button comes before Ok because Ok takes the dialog down with whatever is chosen at
    // that moment.
    return {radio, Ok};
}

WinnerChoice WinnerChoiceNamed(std::string_view name) {
    return name == "parlay" ? WinnerChoice::Parlay
           : name == "back" ? WinnerChoice::TakeAll
                            : WinnerChoice::SameBet;
}

std::vector<int> BetAmountAnswer(bool takeBack) {
    using namespace dialogs::BetAmountControl;
    if (takeBack) {
        return {TakeBack, Ok};
    }
    return {Ok};
}

// The presses are ordered so that every setting is made before the closing button. A starting cash
// of 500 with ToggleSound and the default Close gives Cash100 + 1, Sound, Use.
std::vector<int> ConfigurationAnswer(const ConfigurationChoice& choice) {
    using namespace dialogs::ConfigurationControl;
    std::vector<int> presses;
    for (const std::optional<int> radio : {RadioOf(choice.StartingCash, {100, 500, 1000}, Cash100),
                                           RadioOf(choice.OddsMultiple, {1, 2, 3}, SingleOdds),
                                           RadioOf(choice.MinimumBet, {1, 2, 5, 10}, Minimum1)}) {
        if (radio) {
            presses.push_back(*radio);
        }
    }
    // A press flips the sound box, so the caller has to know its present state to reach a wanted
    // one.
    if (choice.ToggleSound) {
        presses.push_back(Sound);
    }
    // This return also guards the switch below, which reads the value inside Close.
    if (!choice.Close) {
        return presses;
    }
    switch (*choice.Close) {
    case ConfigurationChoice::Closing::Use:
        presses.push_back(Use);
        break;
    case ConfigurationChoice::Closing::Save:
        presses.push_back(Save);
        break;
    case ConfigurationChoice::Closing::Cancel:
        presses.push_back(Cancel);
        break;
    }
    return presses;
}

// Walks the direct children in sibling order and copies their state, so the result does not follow
// later changes in the dialog.
std::vector<ControlShown> ReadControls(platform::WindowHandle dialog) {
    using platform::detail::ControlKind;
    std::vector<ControlShown> controls;
    for (platform::WindowHandle c = platform::FirstChild(dialog); c; c = platform::NextSibling(c)) {
        ControlShown control;
        control.Id = platform::GetWindowId(c);
        const ControlKind kind = platform::detail::KindOfControl(c);
        control.Checkable = kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
        control.Editable = kind == ControlKind::Edit;
        control.Text = platform::GetWindowText(c);
        // Only a check value of exactly 1 counts as checked.
        control.Checked = platform::GetCheck(c) == 1;
        controls.push_back(std::move(control));
    }
    return controls;
}

std::optional<AlertShown> ReadAlert() {
    const platform::MessageBoxShown box = platform::OpenMessageBox();
    if (!box.Box) {
        return std::nullopt;
    }
    // The heading and the lines come from the one box read above, so they belong to the same
    // alert.
    return AlertShown{platform::GetWindowText(box.Box), box.Lines};
}

} // namespace player
