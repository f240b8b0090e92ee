// Inside the platform layer: the bitmaps, surfaces, pens and brushes the drawing operations
// work on, and where each surface's pixels lie.
#pragma once

#include "platform/core/geometry.h"
#include "platform/gfx/detail/screen.h"
#include "platform/gfx/graphics.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::detail {

// A 16-colour bitmap read straight from its checked bytes: rows bottom-up, two pixels a byte,
// the left one in the high half.
struct PackedPixels {
    std::span<const std::uint8_t> Bytes;
    std::size_t PixelsAt = 0;
    std::size_t RowBytes = 0;
    std::array<std::uint32_t, 16> Colours{};
    // The two pixels of every byte, left then right: a byte expands with one copy.
    std::array<std::array<std::uint32_t, 2>, 256> Pairs{};
};
// Writes `count` pixels of picture row y, from column x on, in the display's format.
void ExpandPacked(const PackedPixels& packed, int height, int x, int y, int count, std::uint32_t* out);

// A bitmap's pixels, 0x00RRGGBB, row after row; or, for one only ever read from bytes that stay
// (a resource), those bytes until something draws into it.
struct PixelImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
    std::optional<PackedPixels> Packed;
};

// The largest bitmap made: bigger requests (and bigger files) are refused, not allocated.
inline constexpr int MaxBitmapSide = 32767;
inline constexpr std::int64_t MaxBitmapPixels = std::int64_t{1} << 24;

// Takes a bitmap of a size that passed the limits above; returns its new handle.
BitmapHandle AddBitmap(PixelImage image);
// Converts a packed bitmap into Pixels first: what is found may be drawn into.
PixelImage* FindBitmapImage(BitmapHandle bitmap);
// Packed into Pixels, once.
void Unpack(PixelImage& image);

inline std::uint32_t PackColour(Colour c) {
    return std::uint32_t{c.Red} << 16 | std::uint32_t{c.Green} << 8 | c.Blue;
}
inline Colour UnpackColour(std::uint32_t pixel) {
    return Colour{static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                  static_cast<std::uint8_t>(pixel)};
}

struct SurfaceState {
    enum class Kind { Memory, Window, Screen };
    Kind Type = Kind::Memory;
    BitmapHandle Selected = 0;
    BitmapHandle OwnBitmap = 0; // a memory surface's 1 x 1 bitmap, deleted with the surface
    WindowHandle Window = 0;
    DrawArea Area; // a screen surface's, set by its owner
    PenHandle Pen = 0;
    BrushHandle Brush = 0;
    Colour TextColour{0, 0, 0};
    Colour BackgroundColour{255, 255, 255};
    BackgroundMode Mode = BackgroundMode::Opaque;
};
SurfaceState* FindSurface(SurfaceHandle surface);

// Solid colour of a pen or brush; nothing for the null pen, the hollow brush or an unknown handle.
std::optional<std::uint32_t> PenPixel(PenHandle pen);
std::optional<std::uint32_t> BrushPixel(BrushHandle brush);

// Where a surface's drawing lands: Pixels row after row with Stride pixels a row; a surface
// point p is the storage point p + Origin; Bounds is the whole storage; drawing touches only
// the Clips (storage rectangles inside Bounds). No Pixels: the surface draws nothing.
struct DrawTarget {
    std::uint32_t* Pixels = nullptr;
    const PackedPixels* Packed = nullptr; // a source read from packed bytes instead of Pixels
    int Stride = 0;
    Rect Bounds;
    Point Origin;
    std::vector<Rect> Clips;
    bool OnScreen = false;
};
DrawTarget ResolveTarget(SurfaceHandle surface);
// A surface's state with where its drawing lands, for the calls that draw in its pen, brush or
// text colours; nothing for an unknown surface or one that draws nothing.
struct Drawing {
    const SurfaceState* State = nullptr;
    DrawTarget Target;
};
std::optional<Drawing> ResolveDrawing(SurfaceHandle surface);
// As a source every pixel of the storage may be read (for a window: what the screen shows).
DrawTarget ResolveSource(SurfaceHandle surface);
DrawTarget BitmapTarget(BitmapHandle bitmap);
// The bitmap to read from: a packed one stays packed.
DrawTarget BitmapSource(BitmapHandle bitmap);
// One pixel of a bitmap; nothing outside it or for an unknown handle.
std::optional<std::uint32_t> BitmapPixel(BitmapHandle bitmap, Point p);
// The screen as a window's surface sees it (origin at its client area); no Pixels without a provider.
DrawTarget WindowTarget(WindowHandle window);

// Fills a storage rectangle, clipped; marks the screen when it is drawn on.
void FillTargetRect(const DrawTarget& target, Rect storageRect, std::uint32_t pixel);
void PlotTargetPixel(const DrawTarget& target, Point storagePoint, std::uint32_t pixel);

// A rectangle from 64-bit bounds, pulled into a range where no later sum overflows.
Rect ClampedRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);

} // namespace platform::detail
