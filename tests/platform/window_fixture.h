// A clean window manager over a fresh headless backend for each test, and a recording procedure.
#pragma once

#include "platform/gfx/detail/screen.h"
#include "platform/gfx/graphics.h"
#include "platform/gui/backend_link.h"
#include "platform/gui/detail/window_manager.h"
#include "platform/gui/message.h"
#include "platform/gui/window.h"
#include "platform/headless/headless_backend.h"
#include "platform/reset.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace platform::testing {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPlatform();
        Headless = &headless::InstallHeadlessBackend();
        Log().clear();
    }
    void TearDown() override { ResetPlatform(); }

    static std::vector<Message>& Log() {
        static std::vector<Message> log;
        return log;
    }
    // Records every message, then does what any window does with it.
    static void Recording(const Message& message) {
        Log().push_back(message);
        DefaultWindowProcedure(message);
    }

    // A window of the table's kind: caption, system menu and minimise box.
    static WindowHandle MakeWindow(Rect outer, std::string_view caption = "Table",
                                   std::uint32_t extra = WindowStyle::SystemMenu | WindowStyle::MinimizeBox) {
        return CreateTopWindow({caption, outer,
                                WindowStyle::Popup | WindowStyle::Caption | WindowStyle::Visible | extra,
                                &Recording});
    }

    // Takes and dispatches messages until the script has run out and nothing is pending.
    void RunMessages() {
        for (int turn = 0; turn < 100000; ++turn) {
            Message message;
            if (TakeMessage(message)) {
                TranslateMessage(message);
                DispatchMessage(message);
            } else if (Headless->ScriptDone()) {
                return;
            }
        }
        FAIL() << "the message loop did not come to rest";
    }

    static std::vector<Message> Taken(MessageKind kind, WindowHandle window = 0) {
        std::vector<Message> found;
        for (const Message& m : Log()) {
            if (m.Kind == kind && (window == 0 || m.Window == window)) {
                found.push_back(m);
            }
        }
        return found;
    }

    static Colour ScreenAt(int x, int y) {
        const std::uint32_t p = detail::ScreenPixels()[y * ScreenWidth + x];
        return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                static_cast<std::uint8_t>(p)};
    }

    headless::HeadlessBackend* Headless = nullptr;
};

inline constexpr Colour Black{0, 0, 0};
inline constexpr Colour White{255, 255, 255};
inline constexpr Colour Navy{0, 0, 128};
inline constexpr Colour Silver{192, 192, 192};
inline constexpr Colour Grey{128, 128, 128};
inline constexpr Colour Red{255, 0, 0};

} // namespace platform::testing
