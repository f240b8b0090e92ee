// Points, sizes, rectangles and colours shared by every part of the platform layer.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

// The virtual screen the program draws on and a backend shows.
inline constexpr int ScreenWidth = 640;
inline constexpr int ScreenHeight = 480;

struct Point {
    int X = 0;
    int Y = 0;
    friend bool operator==(Point, Point) = default;
};

struct Size {
    int Width = 0;
    int Height = 0;
    friend bool operator==(Size, Size) = default;
};

// Left and top are inside, right and bottom are outside, as everywhere in this layer.
struct Rect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Empty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(Point p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
    friend bool operator==(Rect, Rect) = default;
};

Rect Intersect(Rect a, Rect b);
// The smallest rectangle holding both; an empty one adds nothing.
Rect Union(Rect a, Rect b);
Rect Offset(Rect r, int dx, int dy);

struct Colour {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    friend bool operator==(Colour, Colour) = default;
};

// The standard sixteen colours, in the order the bitmaps' colour tables use.
inline constexpr std::array<Colour, 16> StandardPalette = {{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {128, 128, 128},
    {192, 192, 192},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

int NearestPaletteIndex(Colour c);
Colour NearestPaletteColour(Colour c);

} // namespace platform
