// The one virtual screen every window is drawn on, and the flag that says it changed.
#include "platform/detail/screen.h"

#include <array>

namespace platform::detail {
namespace {

struct ScreenState {
    std::array<std::uint32_t, ScreenWidth * ScreenHeight> Pixels{};
    bool Changed = true; // the first frame must be shown
};

ScreenState& TheScreen() {
    static ScreenState screen;
    return screen;
}

} // namespace

std::span<std::uint32_t> ScreenPixels() {
    return TheScreen().Pixels;
}

void MarkScreenChanged() {
    TheScreen().Changed = true;
}

bool TakeScreenChanged() {
    const bool changed = TheScreen().Changed;
    TheScreen().Changed = false;
    return changed;
}

} // namespace platform::detail
