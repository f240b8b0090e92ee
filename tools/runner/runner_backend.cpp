// Running the script's steps while the program waits, and answering its dialogs.
#include "tools/runner/runner_backend.h"

#include "dialogs/dialog_ids.h"
#include "platform/controls/dialog.h"
#include "platform/gui/backend_link.h"
#include "platform/gui/menu.h"
#include "platform/gui/window.h"
#include "platform/headless/key_names.h"
#include "rules/table_state.h"
#include "table/modal_state.h"
#include "table/table_window.h"
#include "tests/support/headless_player.h"
#include "tools/runner/state_dump.h"
#include "tools/runner/state_fields.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace runner {

namespace {

using platform::InputEvent;
using platform::headless::KeyOfCharacter;
using platform::headless::KeyStroke;
using platform::headless::ParseKeyName;

using dialogs::WinnerDialogNumber;
// The pump calls in a row that wait for nothing before the program counts as spinning on the
// live buttons (as the winner dialog does while a button is held), so the script goes on.
constexpr int SpinLimit = 1000;
// After the close request, the program must have ended within this much virtual time.
constexpr std::uint64_t CloseTimeoutMicroseconds = 600'000'000;

// Events without a position, such as QuitRequest, are built here too: they pass 0, 0 and are fed
// with inTable false, so nothing is converted.
InputEvent Pointer(InputEvent::Type type, int x, int y, std::uint32_t button = 0) {
    InputEvent event;
    event.Kind = type;
    event.Position = {x, y};
    event.ChangedButton = button;
    return event;
}

InputEvent KeyEvent(InputEvent::Type type, platform::Key key, std::uint8_t modifiers) {
    InputEvent event;
    event.Kind = type;
    event.KeyCode = key;
    event.Modifiers = modifiers;
    return event;
}

} // namespace

RunnerBackend::RunnerBackend(std::chrono::milliseconds timeOfDay, std::vector<Command> commands)
    : Inner(timeOfDay) {
    // The whole script becomes steps before the program runs. Table positions stay in client
    // pixels until Feed converts them, so they follow the window to wherever it stands by then.
    for (const Command& command : commands)
        Expand(command, Steps);
}

// Appends to the deque it is given rather than to Steps, so that PressControls can collect clicks
// apart and put them ahead of the script. Input commands become raw events, other commands are
// kept whole for Perform, and a hover makes one step of each sort.
void RunnerBackend::Expand(const Command& c, std::deque<Step>& into) const {
    bool first = true;
    const auto input = [&into, &c, &first](InputEvent event, bool inTable) {
        Step step;
        step.IsInput = true;
        step.Input = event;
        step.InTable = inTable;
        // The first event of the command that starts a burst opens a new moment, and the burst's
        // other events join the step before them. Two clicks in a burst make eight steps: the
        // first has WithPrevious false, the other seven true.
        step.WithPrevious = c.InBurst && !(c.StartsBurst && first);
        first = false;
        into.push_back(step);
    };
    const auto press = [&](std::uint32_t button) {
        input(Pointer(InputEvent::Type::PointerMove, c.X, c.Y), true);
        input(Pointer(InputEvent::Type::ButtonDown, c.X, c.Y, button), true);
    };
    const auto release = [&](std::uint32_t button) {
        input(Pointer(InputEvent::Type::PointerMove, c.X, c.Y), true);
        input(Pointer(InputEvent::Type::ButtonUp, c.X, c.Y, button), true);
    };
    const auto stroke = [&](platform::Key key, std::uint8_t modifiers, bool down, bool up) {
        // A modifier is held around the key, as a player's fingers do.
        constexpr std::pair<std::uint8_t, platform::Key> modifierKeys[] = {
            {platform::Modifier::Alt, platform::Key::Alt},
            {platform::Modifier::Control, platform::Key::Control},
            {platform::Modifier::Shift, platform::Key::Shift}};
        // Alt with a letter gives Alt down, letter down, letter up, Alt up. The downs and the
        // letter's up carry the full modifier mask, while a modifier's own release carries 0.
        if (down) {
            for (const auto& [bit, modifierKey] : modifierKeys) {
                if (modifiers & bit)
                    input(KeyEvent(InputEvent::Type::KeyDown, modifierKey, modifiers), false);
            }
            input(KeyEvent(InputEvent::Type::KeyDown, key, modifiers), false);
        }
        if (up) {
            input(KeyEvent(InputEvent::Type::KeyUp, key, modifiers), false);
            for (const auto& [bit, modifierKey] : modifierKeys) {
                if (modifiers & bit)
                    input(KeyEvent(InputEvent::Type::KeyUp, modifierKey, 0), false);
            }
        }
    };

    switch (c.Kind) {
    case CommandKind::Move:
        input(Pointer(InputEvent::Type::PointerMove, c.X, c.Y), true);
        return;
    case CommandKind::Hover: {
        input(Pointer(InputEvent::Type::PointerMove, c.X, c.Y), true);
        // The rest is a step of its own, so its time is counted from when Perform reaches it,
        // after the move has been fed, and not from the start of the script.
        Step rest;
        rest.Action = c;
        into.push_back(rest);
        return;
    }
    case CommandKind::Press:
        press(c.Button);
        return;
    case CommandKind::Release:
        release(c.Button);
        return;
    case CommandKind::Click:
        press(platform::Button::Left);
        release(platform::Button::Left);
        return;
    case CommandKind::RightClick:
        press(platform::Button::Right);
        release(platform::Button::Right);
        return;
    case CommandKind::DoubleClick:
        // Each round is move, down, move, up. While the table window stays in place Feed drops the
        // repeated moves, so the program gets at most one move and then four button events.
        for (int i = 0; i < 2; ++i) {
            press(platform::Button::Left);
            release(platform::Button::Left);
        }
        return;
    case CommandKind::Key:
    case CommandKind::KeyDown:
    case CommandKind::KeyUp: {
        const std::optional<KeyStroke> key = ParseKeyName(c.Text);
        // A plain key goes both down and up; key-down leaves out the release and key-up leaves out
        // the press, so a script can hold a key across other steps.
        if (key)
            stroke(key->Key, key->Modifiers, c.Kind != CommandKind::KeyUp, c.Kind != CommandKind::KeyDown);
        return;
    }
    case CommandKind::Type:
        for (const char ch : c.Text) {
            const KeyStroke key = KeyOfCharacter(ch);
            // Each character is a key down, its text and a key up. Shift is sent only as modifier
            // bits here, with no key events of its own as stroke would make.
            input(KeyEvent(InputEvent::Type::KeyDown, key.Key, key.Modifiers), false);
            InputEvent text;
            text.Kind = InputEvent::Type::Text;
            text.Text = std::string(1, ch);
            input(text, false);
            input(KeyEvent(InputEvent::Type::KeyUp, key.Key, key.Modifiers), false);
        }
        return;
    default: {
        // Time and settings commands come through here as well. Perform passes over them, because
        // main has already used them before the backend was installed.
        Step step;
        step.Action = c;
        into.push_back(step);
        return;
    }
    }
}

// Tells whether a step may run now. A call with a real wait says yes and clears the count. Of
// calls in a row that wait for nothing, the first 999 say no and the 1000th says yes and starts
// the count again.
bool RunnerBackend::Idle(std::chrono::milliseconds maxWait) {
    if (maxWait.count() > 0) {
        SpinningPumps = 0;
        return true;
    }
    if (++SpinningPumps < SpinLimit)
        return false;
    SpinningPumps = 0;
    return true;
}

void RunnerBackend::Pump(std::chrono::milliseconds maxWait) {
    // The look comes before anything else in the pump, so a dialog or alert is recorded before an
    // answer or a step below can close it.
    Log.Look();
    // Steps run only while the program waits for input, so each one sees the previous one done.
    if (!Idle(maxWait)) {
        Inner.Pump(std::chrono::milliseconds(0));
        return;
    }
    // Standing answers go ahead of the script. AnswerWinner only queues its clicks and returns
    // false, so this same pump can go on to feed them, unless a hover is still resting.
    // AnswerAlert feeds its key at once and returns true, which ends the pump.
    if (AnswerWinner() || AnswerAlert())
        return;
    if (Inner.NowMicroseconds() < RestUntil) {
        // The pointer rests: the program waits as long as it asked, up to the end of the rest.
        const std::uint64_t asked = static_cast<std::uint64_t>(maxWait.count()) * 1000;
        // The wait is cut at the end of the rest: asked for 50 ms with 20 ms left, the clock moves
        // 20 ms. The test above keeps the subtraction from going below zero.
        Inner.Advance(std::chrono::microseconds(std::min(asked, RestUntil - Inner.NowMicroseconds())));
        return;
    }
    while (!Steps.empty()) {
        // The step leaves the queue before it runs, because performing a control command pushes
        // new clicks onto the front.
        Step step = std::move(Steps.front());
        Steps.pop_front();
        if (step.IsInput) {
            bool fed = Feed(step.Input, step.InTable);
            // The rest of a burst is fed within this same pump, so the program gets no turn in
            // between. Feed stands before "|| fed" so that it is called for each step; the other
            // way round, the first success would skip the later ones.
            for (; !Steps.empty() && Steps.front().WithPrevious; Steps.pop_front())
                fed = Feed(Steps.front().Input, Steps.front().InTable) || fed;
            if (fed)
                return;
            // Nothing reached the program, so the next step is taken at once instead of letting
            // the program wait for input that did not come.
            continue;
        }
        Perform(step.Action);
        // A step that gives the program something to do lets it do it before the next one.
        const CommandKind kind = step.Action.Kind;
        // Commands not named here, such as set, wait and dump, run straight on into the next step,
        // so a dump after a set shows the state before the program has acted on it. A hover must
        // return, since RestUntil is tested only at the top of the next pump.
        if (kind == CommandKind::Close || kind == CommandKind::Control || kind == CommandKind::Repaint ||
            kind == CommandKind::Menu || kind == CommandKind::Minimize || kind == CommandKind::Restore ||
            kind == CommandKind::FocusLost || kind == CommandKind::FocusGained || kind == CommandKind::Hover)
            return;
    }
    if (!CloseSent) {
        // The script is over: the table window is asked to close, as its close box would.
        CloseSent = true;
        CloseSentAt = Inner.NowMicroseconds();
        Feed(Pointer(InputEvent::Type::QuitRequest, 0, 0), false);
        return;
    }
    // The limit is 600 seconds on the virtual clock, not real time. Dialogs that come up during
    // closing are still answered, since those checks and the queue come before this point.
    if (Inner.NowMicroseconds() - CloseSentAt > CloseTimeoutMicroseconds)
        Fail("the program did not end after the script asked the table window to close");
    Inner.Pump(maxWait);
}

bool RunnerBackend::Feed(InputEvent event, bool inTable) {
    if (inTable)
        event.Position = platform::ClientToScreen(table::Table.TableWindow, event.Position);
    // A mouse that has not moved reports no move: a press after a move to the same place would
    // otherwise carry a move with the button held, which counts as a click of its own.
    if (event.Kind == InputEvent::Type::PointerMove) {
        if (PointerMoved && event.Position == PointerAt)
            return false;
        PointerMoved = true;
        PointerAt = event.Position;
    }
    if (event.Kind == InputEvent::Type::ButtonDown)
        Buttons |= event.ChangedButton;
    if (event.Kind == InputEvent::Type::ButtonUp)
        Buttons &= ~event.ChangedButton;
    platform::FeedInput(event);
    return true;
}

void RunnerBackend::Perform(const Command& c) {
    switch (c.Kind) {
    case CommandKind::Seed:
        rules::GeneratorState = static_cast<std::uint32_t>(c.Number);
        return;
    case CommandKind::Set:
        if (const StateField* field = FindStateField(c.Text))
            field->Set(c.Number);
        else
            Fail("line " + std::to_string(c.Line) + ": no field \"" + c.Text + "\"");
        return;
    case CommandKind::Menu:
        // Only what a player could choose: the table takes input and the item is not grey.
        if (platform::IsWindowEnabled(table::Table.TableWindow) &&
            platform::IsMenuItemEnabled(table::Table.TableMenuBar, static_cast<int>(c.Number))) {
            platform::Message command;
            command.Window = table::Table.TableWindow;
            command.Kind = platform::MessageKind::Command;
            command.CommandId = static_cast<int>(c.Number);
            platform::PostMessage(command);
        }
        return;
    case CommandKind::Control:
        PressControl(static_cast<int>(c.Number), c.X);
        return;
    case CommandKind::Winner:
        WinnerChoices.insert(WinnerChoices.end(), c.Words.begin(), c.Words.end());
        return;
    case CommandKind::Hover:
        RestUntil = Inner.NowMicroseconds() + static_cast<std::uint64_t>(c.Number) * 1000;
        return;
    case CommandKind::Wait:
        Inner.Advance(std::chrono::microseconds(c.Number * 65536 * 1'000'000 / 1193180));
        return;
    case CommandKind::Screenshot:
        if (!Inner.SaveScreenshot(c.Text, c.Scale))
            Fail("cannot write " + c.Text);
        return;
    case CommandKind::Dump:
        if (!WriteStateDump(c.Text, *this))
            Fail("cannot write " + c.Text);
        return;
    case CommandKind::Close:
        Feed(Pointer(InputEvent::Type::QuitRequest, 0, 0), false);
        return;
    case CommandKind::Minimize:
        Inner.SetMinimized(true);
        Feed(Pointer(InputEvent::Type::Minimized, 0, 0), false);
        return;
    case CommandKind::Restore:
        Inner.SetMinimized(false);
        Feed(Pointer(InputEvent::Type::Restored, 0, 0), false);
        return;
    case CommandKind::FocusLost:
        Feed(Pointer(InputEvent::Type::FocusLost, 0, 0), false);
        return;
    case CommandKind::FocusGained:
        Feed(Pointer(InputEvent::Type::FocusGained, 0, 0), false);
        return;
    case CommandKind::Repaint:
        platform::InvalidateWindow(table::Table.TableWindow);
        return;
    default:
        return;
    }
}

// A click in the middle of the control, as the player's, ahead of the rest of the script.
void RunnerBackend::PressControl(int dialog, int id) {
    PressControls(dialog, {id});
}

void RunnerBackend::PressControls(int dialog, const std::vector<int>& ids) {
    std::deque<Step> clicks;
    for (const int id : ids) {
        if (platform::ControlHandle(dialog, id) == 0)
            Fail("dialog " + std::to_string(dialog) + " has no control " + std::to_string(id));
        const platform::Point centre = player::ControlCentre(dialog, id);
        Command click;
        click.Kind = CommandKind::Click;
        click.X = centre.X;
        click.Y = centre.Y;
        Expand(click, clicks);
    }
    for (auto it = clicks.rbegin(); it != clicks.rend(); ++it) {
        it->InTable = false;
        Steps.push_front(*it);
    }
}

// The winner dialog is answered from the queue of choices ("Same Bet" when it is empty).
bool RunnerBackend::AnswerWinner() {
    const platform::WindowHandle dialog = platform::DialogWindow(WinnerDialogNumber);
    if (dialog == 0 || dialog == AnsweredWinner || table::Modal.DialogOpen != 1)
        return false;
    AnsweredWinner = dialog;
    std::string choice = "same";
    if (!WinnerChoices.empty()) {
        choice = WinnerChoices.front();
        WinnerChoices.pop_front();
    }
    PressControls(WinnerDialogNumber, player::WinnerAnswer(player::WinnerChoiceNamed(choice)));
    return false;
}

// An alert (a message box with one of the four headings) is closed with Enter.
bool RunnerBackend::AnswerAlert() {
    const platform::WindowHandle box = player::AlertUp();
    if (box == 0 || box == AnsweredAlert || platform::ActiveWindow() != box)
        return false;
    const int code = player::AlertCode(platform::GetWindowText(box));
    if (code == 0)
        return false;
    AnsweredAlert = box;
    AlertLog.push_back(code);
    Feed(KeyEvent(InputEvent::Type::KeyDown, platform::Key::Enter, 0), false);
    Step up;
    up.IsInput = true;
    up.Input = KeyEvent(InputEvent::Type::KeyUp, platform::Key::Enter, 0);
    Steps.push_front(up);
    return true;
}

// Ends the process with status 2, the same as main gives for a bad script, so callers need no
// return after it.
void RunnerBackend::Fail(const std::string& message) {
    std::fprintf(stderr, "ruxo_runner: %s\n", message.c_str());
    std::exit(2);
}

} // namespace runner
