// The one virtual screen every window is drawn on, and the rectangle of it that changed.
#include "platform/gfx/detail/screen.h"

#include <array>

namespace platform::detail {
namespace {

constexpr Rect WholeScreen{0, 0, ScreenWidth, ScreenHeight};

struct ScreenState {
    std::array<std::uint32_t, ScreenWidth * ScreenHeight> Pixels{};
    Rect Changed = WholeScreen; // the first frame must be shown whole
};

ScreenState& TheScreen() {
    static ScreenState screen;
    return screen;
}

} // namespace

std::span<std::uint32_t> ScreenPixels() {
    return TheScreen().Pixels;
}

void MarkScreenChanged(Rect changed) {
    TheScreen().Changed = Union(TheScreen().Changed, Intersect(changed, WholeScreen));
}

void ResetScreen() {
    ScreenState& screen = TheScreen();
    screen.Pixels.fill(0);
    screen.Changed = WholeScreen;
}

Rect TakeScreenChanged() {
    const Rect changed = TheScreen().Changed;
    TheScreen().Changed = Rect{};
    return changed;
}

} // namespace platform::detail
