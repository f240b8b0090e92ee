// The desktop behind the windows, with the icons of minimised windows along its bottom edge, as
// the old desktop showed them: where nothing else would tell a player the window is still there.
#include "platform/gfx/detail/font.h"
#include "platform/gfx/detail/screen.h"
#include "platform/gui/detail/screen_painter.h"
#include "platform/gui/detail/window_manager.h"

#include <algorithm>

namespace platform::detail {
namespace {

constexpr int IconSlotWidth = 76; // one icon and its caption beside the next
constexpr int BottomMargin = 4;
constexpr int CaptionGap = 3;    // between the icon and its caption
constexpr int CaptionMargin = 2; // around the caption's text, on its navy bar

bool InRegion(const Region& region, Point p) {
    return std::any_of(region.begin(), region.end(), [p](const Rect& r) { return r.Contains(p); });
}

void PaintIcon(const Region& region, const std::vector<std::uint32_t>& icon, Point at) {
    auto pixels = ScreenPixels();
    for (int y = 0; y < IconSize; ++y) {
        for (int x = 0; x < IconSize; ++x) {
            const std::uint32_t pixel = icon[static_cast<std::size_t>(y * IconSize + x)];
            const Point p{at.X + x, at.Y + y};
            if ((pixel >> 24) != 0 && InRegion(region, p)) {
                pixels[static_cast<std::size_t>(p.Y) * ScreenWidth + static_cast<std::size_t>(p.X)] =
                    pixel & 0xFFFFFFu;
            }
        }
    }
    MarkScreenChanged({at.X, at.Y, at.X + IconSize, at.Y + IconSize});
}

} // namespace

void PaintDesktop(const Region& region) {
    if (region.empty()) {
        return;
    }
    ScreenPainter painter(region);
    painter.Fill({0, 0, ScreenWidth, ScreenHeight}, look::Desktop);
    const int textHeight = SystemFont().Height;
    const int captionTop = ScreenHeight - BottomMargin - textHeight - 2 * CaptionMargin;
    const int iconTop = captionTop - CaptionGap - IconSize;
    int slot = 0;
    for (WindowHandle w : TopWindowOrder()) {
        const WindowRecord* record = FindWindow(w);
        if (record->Icon.empty() || !record->Minimized || (record->Style & WindowStyle::Visible) == 0) {
            continue;
        }
        // A caption wider than its slot keeps on the screen, and the icon stays centred over it.
        const int textWidth = TextWidth(record->Text);
        const int halfCaption = textWidth / 2 + CaptionMargin;
        const int centre = std::max(slot * IconSlotWidth + IconSlotWidth / 2, halfCaption + CaptionMargin);
        PaintIcon(region, record->Icon, {centre - IconSize / 2, iconTop});
        const int captionLeft = centre - halfCaption;
        painter.Fill({captionLeft, captionTop, captionLeft + textWidth + 2 * CaptionMargin,
                      captionTop + textHeight + 2 * CaptionMargin},
                     look::Navy);
        painter.Text(captionLeft + CaptionMargin, captionTop + CaptionMargin, record->Text, look::White,
                     false);
        ++slot;
    }
}

} // namespace platform::detail
