// The one virtual screen every window is drawn on, and the rectangle of it that changed.
#include "platform/gfx/detail/screen.h"

#include <array>

namespace platform::detail {
namespace {

constexpr Rect WholeScreen{0, 0, ScreenWidth, ScreenHeight};

// Both are set before any code runs. The pixels are kept apart from the rectangle so that their
// 1.2 MB start as fresh zero pages rather than as zeros in the program file.
std::array<std::uint32_t, ScreenWidth * ScreenHeight> Pixels;
Rect Changed = WholeScreen; // the first frame must be shown whole

} // namespace

std::span<std::uint32_t> ScreenPixels() {
    return Pixels;
}

void MarkScreenChanged(Rect changed) {
    Changed = Union(Changed, Intersect(changed, WholeScreen));
}

void ResetScreen() {
    Pixels.fill(0);
    Changed = WholeScreen;
}

Rect TakeScreenChanged() {
    const Rect changed = Changed;
    Changed = Rect{};
    return changed;
}

} // namespace platform::detail
