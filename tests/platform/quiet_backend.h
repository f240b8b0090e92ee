// A backend that does nothing, for tests that need one installed and override only what they
// watch.
#pragma once

#include "platform/core/backend.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace platform_test {

class QuietBackend : public platform::Backend {
public:
    void Pump(std::chrono::milliseconds) override {}
    void Present(const platform::ScreenImage&) override {}
    std::uint32_t LiveButtons() override { return 0; }
    std::uint32_t TicksSinceMidnight() override { return 0; }
    void Tone(int, int) override {}
    void SetPointerShape(platform::PointerShape) override {}
    void SetTitle(const std::string&) override {}
    void SetMinimized(bool) override {}
    std::string ClipboardText() override { return {}; }
    void SetClipboardText(const std::string&) override {}
    void ShowFatalMessage(const std::string&) override {}
    void Shutdown() override {}
};

} // namespace platform_test
