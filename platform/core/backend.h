// What a backend gives the platform layer: real input, presentation of the virtual screen,
// time and sound. Every wait and spin of the program passes through Pump, so a backend that
// must yield to its host (a browser, a test script) can do it there.
#pragma once

#include "platform/core/geometry.h"
#include "platform/core/input_codes.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace platform {

// Raw input as a backend sees it, in virtual screen pixels.
struct InputEvent {
    enum class Type : std::uint8_t {
        PointerMove,
        ButtonDown,
        ButtonUp,
        Wheel,
        KeyDown,
        KeyUp,
        Text,
        QuitRequest, // the real window's close button: a close request for the main window
        FocusLost,
        FocusGained,
        Minimized,
        Restored,
    };
    Type Kind = Type::PointerMove;
    Point Position;
    std::uint32_t ChangedButton = 0;
    int WheelDelta = 0;
    Key KeyCode = Key::None;
    std::uint8_t Modifiers = 0;
    std::string Text;
};

// The virtual screen: ScreenWidth x ScreenHeight pixels, 0x00RRGGBB.
struct ScreenImage {
    std::span<const std::uint32_t> Pixels;
    int Width = 0;
    int Height = 0;
    // The part that changed since the screen was last presented; all of it the first time.
    Rect Changed;
};

class Backend {
public:
    virtual ~Backend() = default;

    // Hands pending input to FeedInput; when none is pending, may wait for some up to maxWait
    // (UntilInput: as long as it takes, waking earlier only for what the backend itself needs).
    virtual void Pump(std::chrono::milliseconds maxWait) = 0;
    // Shows the screen; called only when something changed, and showing at least what did.
    virtual void Present(const ScreenImage& screen) = 0;
    virtual std::uint32_t LiveButtons() = 0;
    virtual std::uint32_t TicksSinceMidnight() = 0;
    // A steady millisecond count for telling double clicks; the tick count will do where a
    // backend has nothing finer.
    virtual std::uint64_t Milliseconds() { return std::uint64_t{TicksSinceMidnight()} * 65536000 / 1193180; }
    // Tone until the next tick boundary plus extraTicks; returns when it has ended.
    virtual void Tone(int frequency, int extraTicks) = 0;
    virtual void SetPointerShape(PointerShape shape) = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual void SetMinimized(bool minimized) = 0;
    // Moving the real window by its caption, for a program whose screen is that window: the
    // move starts from the last press (from the keyboard, from where the pointer is), follows
    // the pointer on the desktop and steps by screen pixels. A backend without a window of its
    // own to move (a page) cannot, and what it shows stays where it is.
    virtual bool CanMoveWindow() { return false; }
    virtual void StartWindowMove() {}
    virtual void FollowPointer() {}
    virtual void StepWindow(Point) {}
    // Ends the move; without keep the window goes back where the move started.
    virtual void EndWindowMove(bool) {}
    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual void ShowFatalMessage(const std::string& message) = 0;
    virtual void Shutdown() = 0;
    // For settings files that live in memory and are kept elsewhere (a browser's storage). Before
    // a file is read or rewritten, brings in the copy kept there, which another game may have
    // changed since; false when that copy cannot be read, so that it is not written over.
    virtual bool LoadKeptSettingsFile(const std::filesystem::path&) { return true; }
    // After a file was rewritten: keeps it there; false when it could not be kept.
    virtual bool KeepSettingsFile(const std::filesystem::path&) { return true; }
    // The folder holding the program's file; empty where there is none to tell (a browser, a test).
    virtual std::filesystem::path ProgramDirectory() { return {}; }
    // Where the settings files live; by default the desktop's place, $XDG_CONFIG_HOME/ruxo or
    // ~/.config/ruxo.
    virtual std::filesystem::path SettingsDirectory();
};

void InstallBackend(std::unique_ptr<Backend> backend);
Backend& CurrentBackend();

} // namespace platform
