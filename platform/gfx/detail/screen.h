// Inside the platform layer: the virtual screen's pixels, and how window surfaces learn
// where their window is and which parts of it are visible.
#pragma once

#include "platform/core/geometry.h"
#include "platform/gfx/graphics.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform::detail {

// ScreenWidth x ScreenHeight pixels, 0x00RRGGBB, row after row.
std::span<std::uint32_t> ScreenPixels();
// Blackens the screen; the next frame is shown whole, as the first one is (between tests).
void ResetScreen();
// Adds a screen rectangle to what changed since the screen was last shown.
void MarkScreenChanged(Rect changed);
// What changed since the last call, inside the screen; empty when nothing did.
Rect TakeScreenChanged();

// Where a window surface draws: its client origin on the screen, and the screen rectangles
// it may touch (the visible part of its client area, minus every window above it).
struct DrawArea {
    Point Origin;
    std::vector<Rect> Visible;
};
using DrawAreaProvider = DrawArea (*)(WindowHandle window);
// Installed by the window manager; window surfaces ask it before every drawing operation.
void SetDrawAreaProvider(DrawAreaProvider provider);

// A surface that draws straight onto the screen where its owner says; the window manager
// paints frames, captions and menus through one.
SurfaceHandle CreateScreenSurface();
void SetScreenSurfaceArea(SurfaceHandle surface, const DrawArea& area);

// Frees the surface record of a window that goes; its handle names nothing afterwards.
void ForgetWindowSurface(WindowHandle window);
// The surface records alive now, window surfaces included (the soak checks nothing piles up).
std::size_t LiveSurfaceCount();

// Forgets every bitmap, surface and object (between tests).
void ResetGraphics();

} // namespace platform::detail
