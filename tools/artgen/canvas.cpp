// A picture of 16-colour pixels and the shapes the artwork is drawn with.
#include "tools/artgen/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace artgen {

// Draws filled and outlined shapes into a row-major array of colour indices. Every shape here ends
// in Canvas::Set, which drops pixels outside the picture, so a shape may hang over an edge without
// clipping of its own. Boxes and lines work in whole pixels, while the round shapes test pixel
// centres against a fractional centre. Disc, ring and sector are one routine with different
// limits. Later shapes overwrite earlier ones, so callers draw from back to front.
Canvas::Canvas(int width, int height, Colour background)
    : Width(width), Height(height), Pixels(static_cast<std::size_t>(width * height), background) {
}

void Canvas::Set(int x, int y, std::uint8_t colour) {
    if (x >= 0 && y >= 0 && x < Width && y < Height) {
        Pixels[static_cast<std::size_t>(y * Width + x)] = colour;
    }
}

// Unlike Set this checks nothing: x and y must lie inside the picture.
std::uint8_t Canvas::At(int x, int y) const {
    return Pixels[static_cast<std::size_t>(y * Width + x)];
}

// With right < left or bottom < top the loops do not run and nothing is drawn.
void FillBox(Canvas& canvas, int left, int top, int right, int bottom, Colour colour) {
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            canvas.Set(x, y, colour);
        }
    }
}

void FrameBox(Canvas& canvas, int left, int top, int right, int bottom, Colour colour) {
    FillBox(canvas, left, top, right, top, colour);
    FillBox(canvas, left, bottom, right, bottom, colour);
    FillBox(canvas, left, top, left, bottom, colour);
    FillBox(canvas, right, top, right, bottom, colour);
}

void DrawLine(Canvas& canvas, int x0, int y0, int x1, int y1, Colour colour) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    // One error term serves both axes, so the same loop handles every slope. From (0, 0) to (3, 1)
    // it starts at 3 - 1 = 2 and visits (0, 0), (1, 0), (2, 1), (3, 1).
    int error = dx + dy;
    for (;;) {
        canvas.Set(x0, y0, colour);
        if (x0 == x1 && y0 == y1) {
            return;
        }
        // Taken before either step, so both tests judge the same error and a diagonal move can
        // pass both.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

namespace {

template <typename Inside>
void FillWhere(double cx, double cy, double radius, Inside inside) {
    // The box is a pixel wider than the radius on each side; the callback decides what is really
    // inside.
    const int top = static_cast<int>(std::floor(cy - radius - 1));
    const int bottom = static_cast<int>(std::ceil(cy + radius + 1));
    const int left = static_cast<int>(std::floor(cx - radius - 1));
    const int right = static_cast<int>(std::ceil(cx + radius + 1));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const double px = x + 0.5 - cx;
            const double py = y + 0.5 - cy;
            inside(x, y, px, py, px * px + py * py);
        }
    }
}

} // namespace

void FillDisc(Canvas& canvas, double cx, double cy, double radius, Colour colour) {
    FillRing(canvas, cx, cy, -1.0, radius, colour);
}

void FillRing(Canvas& canvas, double cx, double cy, double inner, double outer, Colour colour) {
    FillRingSector(canvas, cx, cy, inner, outer, 0.0, 360.0, colour);
}

void FillRingSector(Canvas& canvas, double cx, double cy, double inner, double outer, double from, double to,
                    Colour colour) {
    // A negative inner radius means no hole and must stay negative when squared. Zero would not
    // do: a pixel centred exactly on (cx, cy) has distance 0 and would be left out.
    const double innerSquared = inner < 0 ? -1.0 : inner * inner;
    FillWhere(cx, cy, outer, [&](int x, int y, double px, double py, double distanceSquared) {
        if (distanceSquared > outer * outer || distanceSquared <= innerSquared) {
            return;
        }
        // Passing (px, -py) puts 0 degrees at the top and turns clockwise: a pixel straight to the
        // right gives 90, one to the left -90, which becomes 270.
        double angle = std::atan2(px, -py) * 180.0 / std::numbers::pi;
        if (angle < 0) {
            angle += 360.0;
        }
        // The second test serves a sector that runs past 360: from 350 to 370, a pixel at 5
        // degrees counts as 365.
        if ((angle >= from && angle < to) || (angle + 360.0 >= from && angle + 360.0 < to)) {
            canvas.Set(x, y, colour);
        }
    });
}

// Dividing by the radii turns the ellipse into a unit circle, so both must be above zero.
void FillEllipse(Canvas& canvas, double cx, double cy, double rx, double ry, Colour colour) {
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y) {
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            const double px = (x + 0.5 - cx) / rx;
            const double py = (y + 0.5 - cy) / ry;
            if (px * px + py * py <= 1.0) {
                canvas.Set(x, y, colour);
            }
        }
    }
}

// The mask is read at the source's coordinates, so it must be at least as large as the source.
void Paste(Canvas& canvas, const Canvas& source, int x, int y, const Canvas* mask) {
    for (int row = 0; row < source.Height; ++row) {
        for (int column = 0; column < source.Width; ++column) {
            if (mask == nullptr || mask->At(column, row) != Black) {
                canvas.Set(x + column, y + row, source.At(column, row));
            }
        }
    }
}

} // namespace artgen
