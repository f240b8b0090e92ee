// A picture of 16-colour pixels and the shapes the artwork is drawn with.
#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

// Indices into the standard sixteen-colour table.
enum Colour : std::uint8_t {
    Black,
    DarkRed,
    DarkGreen,
    Olive,
    DarkBlue,
    Purple,
    Teal,
    Gray,
    LightGray,
    Red,
    Green,
    Yellow,
    Blue,
    Magenta,
    Cyan,
    White,
};

struct Canvas {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels; // row after row, top row first

    Canvas(int width, int height, Colour background);
    void Set(int x, int y, std::uint8_t colour); // ignores pixels outside
    std::uint8_t At(int x, int y) const;
};

// Rectangles take inclusive corners, the way the table's regions are given.
void FillBox(Canvas& canvas, int left, int top, int right, int bottom, Colour colour);
void FrameBox(Canvas& canvas, int left, int top, int right, int bottom, Colour colour);
void DrawLine(Canvas& canvas, int x0, int y0, int x1, int y1, Colour colour);
// Discs and rings measured from pixel centres, so a centre of 10.5 sits between pixels.
void FillDisc(Canvas& canvas, double cx, double cy, double radius, Colour colour);
void FillRing(Canvas& canvas, double cx, double cy, double inner, double outer, Colour colour);
void FillEllipse(Canvas& canvas, double cx, double cy, double rx, double ry, Colour colour);
// Part of a ring between two angles in degrees, clockwise from the top.
void FillRingSector(Canvas& canvas, double cx, double cy, double inner, double outer, double from, double to,
                    Colour colour);
// Copies the pixels of source to (x, y) where mask is not black (every pixel without a mask).
void Paste(Canvas& canvas, const Canvas& source, int x, int y, const Canvas* mask = nullptr);

} // namespace artgen
