// The headless backend as the runner drives it: the script's steps, run whenever the program
// waits for input, and the standing answers to winner dialogs and alerts.
#pragma once

#include "platform/core/backend.h"
#include "platform/headless/headless_backend.h"
#include "tools/runner/dialog_log.h"
#include "tools/runner/script.h"

#include <chrono>
#include <deque>
#include <string>
#include <vector>

namespace runner {

class RunnerBackend final : public platform::Backend {
public:
    RunnerBackend(std::chrono::milliseconds timeOfDay, std::vector<Command> commands);

    // What the game showed so far, for the state dump.
    const std::vector<int>& Alerts() const { return AlertLog; }
    const std::vector<DialogShown>& Dialogs() const { return Log.Entries(); }
    platform::headless::HeadlessBackend& Headless() { return Inner; }

    void Pump(std::chrono::milliseconds maxWait) override;
    void Present(const platform::ScreenImage& screen) override { Inner.Present(screen); }
    std::uint32_t LiveButtons() override { return Buttons; }
    std::uint32_t TicksSinceMidnight() override { return Inner.TicksSinceMidnight(); }
    std::uint64_t Milliseconds() override { return Inner.Milliseconds(); }
    void Tone(int frequency, int extraTicks) override { Inner.Tone(frequency, extraTicks); }
    void SetPointerShape(platform::PointerShape shape) override { Inner.SetPointerShape(shape); }
    void SetTitle(const std::string& title) override { Inner.SetTitle(title); }
    void SetMinimized(bool minimized) override { Inner.SetMinimized(minimized); }
    std::string ClipboardText() override { return Inner.ClipboardText(); }
    void SetClipboardText(const std::string& text) override { Inner.SetClipboardText(text); }
    void ShowFatalMessage(const std::string& message) override { Inner.ShowFatalMessage(message); }
    void Shutdown() override { Inner.Shutdown(); }

private:
    // One raw input, or one of the script's own commands, in table window coordinates.
    struct Step {
        bool IsInput = false;
        platform::InputEvent Input;
        bool InTable = false;      // Input.Position is in the table's client pixels
        bool WithPrevious = false; // arrives in the same moment as the step before it
        Command Action;
    };

    bool Idle(std::chrono::milliseconds maxWait);
    void Expand(const Command& command, std::deque<Step>& into) const;
    // False when there was nothing to feed (a move to where the pointer already is).
    bool Feed(platform::InputEvent event, bool inTable);
    void Perform(const Command& command);
    bool AnswerWinner();
    bool AnswerAlert();
    void PressControl(int dialog, int id);
    void PressControls(int dialog, const std::vector<int>& ids);
    void Fail(const std::string& message);

    platform::headless::HeadlessBackend Inner;
    std::deque<Step> Steps;
    std::uint32_t Buttons = 0;
    bool PointerMoved = false;
    platform::Point PointerAt;
    int SpinningPumps = 0;
    std::deque<std::string> WinnerChoices;
    platform::WindowHandle AnsweredWinner = 0;
    platform::WindowHandle AnsweredAlert = 0;
    std::vector<int> AlertLog;
    DialogLog Log;
    // The end of a hover's rest on the virtual clock: until then the program's waits pass time
    // and no step runs.
    std::uint64_t RestUntil = 0;
    bool CloseSent = false;
    std::uint64_t CloseSentAt = 0;
};

} // namespace runner
