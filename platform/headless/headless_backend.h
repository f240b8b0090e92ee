// The backend of tests and tools: no real window and no real time. A virtual clock moves only
// when the program waits or the script says so; input comes from a script, one step each
// time the program asks for input; tones are recorded; the screen can be saved as a PNG.
#pragma once

#include "platform/core/backend.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform::headless {

struct ToneRecord {
    int Frequency = 0;
    std::uint64_t StartMicroseconds = 0; // on the virtual clock, since midnight
    std::uint64_t EndMicroseconds = 0;
};

class HeadlessBackend final : public Backend {
public:
    // The virtual clock starts at this time of day.
    explicit HeadlessBackend(std::chrono::milliseconds timeOfDay = std::chrono::hours(12));

    // ---- The script: steps run in order, as the program asks for input ----------------
    void Queue(const InputEvent& event);
    void MovePointer(Point screen);
    void Press(Point screen, std::uint32_t button = Button::Left); // moves there first
    void Release(Point screen, std::uint32_t button = Button::Left);
    void Click(Point screen, std::uint32_t button = Button::Left);
    void KeyDown(Key key, std::uint8_t modifiers = 0);
    void KeyUp(Key key, std::uint8_t modifiers = 0);
    void PressKey(Key key, std::uint8_t modifiers = 0); // down and up
    void TypeText(std::string_view text);               // key and text for each character
    void Wait(std::chrono::milliseconds duration);      // the clock moves on at this step
    // Runs when its turn comes, on the program's own thread (to check or change things mid-flow).
    void Run(std::function<void()> action);
    bool ScriptDone() const { return Script.empty(); }

    // ---- What the program did ----------------------------------------------------------
    std::uint64_t NowMicroseconds() const { return Clock; }
    void Advance(std::chrono::microseconds duration) { Clock += duration.count(); }
    const std::vector<ToneRecord>& Tones() const { return ToneLog; }
    // True while a tone sounds: the program waits on the clock, not for input.
    bool ToneSounding() const { return Sounding; }
    int PresentCount() const { return Presents; }
    Rect LastPresented() const { return Presented; } // the changed rectangle of the last present
    PointerShape Pointer() const { return Shape; }
    const std::string& Title() const { return WindowTitle; }
    bool Minimized() const { return IsMinimized; }
    // Where the window stands on a desktop of its own, moved by its caption; (0, 0) at first.
    // While it moves, the script's pointer positions are taken as they were on the window when
    // the move started, as a pointer on the desktop would be.
    Point WindowPlace() const { return Place; }

    // Writes the screen to a PNG file, every pixel as a scale x scale block. False on failure.
    bool SaveScreenshot(const std::filesystem::path& file, int scale = 1) const;

    // ---- Backend -----------------------------------------------------------------------
    void Pump(std::chrono::milliseconds maxWait) override;
    void Present(const ScreenImage& screen) override;
    std::uint32_t LiveButtons() override { return Buttons; }
    std::uint32_t TicksSinceMidnight() override;
    std::uint64_t Milliseconds() override { return Clock / 1000; }
    void Tone(int frequency, int extraTicks) override;
    void SetPointerShape(PointerShape shape) override { Shape = shape; }
    void SetTitle(const std::string& title) override { WindowTitle = title; }
    void SetMinimized(bool minimized) override { IsMinimized = minimized; }
    bool CanMoveWindow() override { return true; }
    void StartWindowMove() override;
    void FollowPointer() override;
    void StepWindow(Point step) override;
    void EndWindowMove(bool keep) override;
    std::string ClipboardText() override { return Clipboard; }
    void SetClipboardText(const std::string& text) override { Clipboard = text; }
    // The error stream already carries the message, and there is nothing to shut down.
    void ShowFatalMessage(const std::string&) override {}
    void Shutdown() override {}

private:
    struct Step {
        enum class Kind { Input, Wait, Action } Type = Kind::Input;
        InputEvent Event;
        std::chrono::microseconds Duration{0};
        std::function<void()> Action;
    };
    void QueueButton(InputEvent::Type kind, Point screen, std::uint32_t button); // moves there first
    void QueueKey(InputEvent::Type kind, Key key, std::uint8_t modifiers);
    void Feed(const InputEvent& event);
    // Runs the script until the clock reaches end (a wait that outlasts it goes on after it) or,
    // with stopAtInput, until a piece of input has been fed; false when the script ran out first.
    bool RunScript(std::uint64_t end, bool stopAtInput);

    std::deque<Step> Script;
    std::uint64_t Clock = 0; // microseconds since midnight
    std::uint32_t Buttons = 0;
    Point PointerAt;
    Point PressedAt;
    Point Place;
    Point MoveStart;     // the window's place when the move started
    Point MovePointerAt; // and the pointer's
    Point Stepped;       // by the keyboard since
    std::vector<ToneRecord> ToneLog;
    bool Sounding = false;
    int Presents = 0;
    Rect Presented;
    PointerShape Shape = PointerShape::Arrow;
    std::string WindowTitle;
    bool IsMinimized = false;
    std::string Clipboard;
};

// Installs a fresh headless backend and returns it; it lives until another is installed.
HeadlessBackend& InstallHeadlessBackend(std::chrono::milliseconds timeOfDay = std::chrono::hours(12));

} // namespace platform::headless
