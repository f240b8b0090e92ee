// Lines, outlined and filled rectangles, and plain colour fills.
#include "platform/gfx/detail/graphics_store.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

// Storage rectangle of the surface pixels x0..x1, y0..y1, both ends included.
Rect InclusiveRect(const detail::DrawTarget& target, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                   std::int64_t y1) {
    // Adding 1 to x1 and y1 turns the included far ends into the excluded right and bottom of a
    // Rect: with origin 10, x0 = x1 = 5 becomes 15..16, one pixel wide. The sums are 64-bit, so a
    // coordinate at the int limit does not overflow before ClampedRect narrows it.
    return detail::ClampedRect(x0 + target.Origin.X, y0 + target.Origin.Y, x1 + 1 + target.Origin.X,
                               y1 + 1 + target.Origin.Y);
}

} // namespace

void DrawLine(SurfaceHandle surface, Point from, Point to) {
    const std::optional<detail::Drawing> drawing = detail::ResolveDrawing(surface);
    if (!drawing) {
        return;
    }
    // A pen that yields no pixel value leaves the line undrawn.
    const auto pen = detail::PenPixel(drawing->State->Pen);
    if (!pen) {
        return;
    }
    const detail::DrawTarget& target = drawing->Target;
    // Straight lines are spans, clipped as a whole; only slanted ones go pixel by pixel.
    if (from.X == to.X || from.Y == to.Y) {
        // The end points may come in either order. A line from a point to itself also lands here
        // and fills one pixel.
        detail::FillTargetRect(target,
                               InclusiveRect(target, std::min(from.X, to.X), std::min(from.Y, to.Y),
                                             std::max(from.X, to.X), std::max(from.Y, to.Y)),
                               *pen);
        return;
    }
    // Bresenham's walk, both end points drawn.
    const std::int64_t dx = std::llabs(std::int64_t{to.X} - from.X);
    // dy is kept negative so that one error term serves both axes. From (0,0) to (3,1), dx = 3, dy
    // = -1 and error starts at 2; the pixels drawn are (0,0), (1,0), (2,1) and (3,1).
    const std::int64_t dy = -std::llabs(std::int64_t{to.Y} - from.Y);
    const int stepX = from.X < to.X ? 1 : -1;
    const int stepY = from.Y < to.Y ? 1 : -1;
    std::int64_t error = dx + dy;
    std::int64_t x = from.X;
    std::int64_t y = from.Y;
    for (;;) {
        // The top left corner of this one-pixel rectangle is all that is used; it carries the
        // origin shift and the narrowing back to int.
        const Rect pixel = InclusiveRect(target, x, y, x, y);
        detail::PlotTargetPixel(target, Point{pixel.Left, pixel.Top}, *pen);
        if (x == to.X && y == to.Y) {
            break;
        }
        // Taken once, before error changes, so both tests judge the same value and one round can
        // step in x and y together, giving a diagonal move.
        const std::int64_t twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

void DrawRectangle(SurfaceHandle surface, Point corner1, Point corner2) {
    const std::optional<detail::Drawing> drawing = detail::ResolveDrawing(surface);
    if (!drawing) {
        return;
    }
    const detail::SurfaceState* state = drawing->State;
    const detail::DrawTarget& target = drawing->Target;
    const std::int64_t left = std::min(corner1.X, corner2.X);
    const std::int64_t right = std::max(corner1.X, corner2.X);
    const std::int64_t top = std::min(corner1.Y, corner2.Y);
    const std::int64_t bottom = std::max(corner1.Y, corner2.Y);
    // The fill stays one pixel inside the corners whether or not there is a pen, so without one
    // the border pixels keep what they had. Corners (2,2) and (6,5) fill x 3..5 and y 3..4.
    if (const auto brush = detail::BrushPixel(state->Brush)) {
        detail::FillTargetRect(target, InclusiveRect(target, left + 1, top + 1, right - 1, bottom - 1),
                               *brush);
    }
    if (const auto pen = detail::PenPixel(state->Pen)) {
        detail::FillTargetRect(target, InclusiveRect(target, left, top, right, top), *pen);
        detail::FillTargetRect(target, InclusiveRect(target, left, bottom, right, bottom), *pen);
        detail::FillTargetRect(target, InclusiveRect(target, left, top, left, bottom), *pen);
        detail::FillTargetRect(target, InclusiveRect(target, right, top, right, bottom), *pen);
    }
}

// Unlike DrawRectangle, this ignores pen and brush and leaves out the right and bottom edges: {0,
// 0, 2, 2} fills four pixels, while corners (0,0) and (2,2) there span nine.
void FillRect(SurfaceHandle surface, Rect rect, Colour colour) {
    const detail::DrawTarget target = detail::ResolveTarget(surface);
    if (target.Pixels == nullptr || rect.Empty()) {
        return;
    }
    detail::FillTargetRect(target,
                           detail::ClampedRect(std::int64_t{rect.Left} + target.Origin.X,
                                               std::int64_t{rect.Top} + target.Origin.Y,
                                               std::int64_t{rect.Right} + target.Origin.X,
                                               std::int64_t{rect.Bottom} + target.Origin.Y),
                           detail::PackColour(colour));
}

} // namespace platform
