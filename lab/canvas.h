// A small picture made of shapes, written out as SVG or rasterised into a PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lab {

struct Colour {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    double Opacity = 1.0;
};

struct Point2 {
    double X = 0;
    double Y = 0;
};

enum class ShapeKind : std::uint8_t { Polygon, Polyline, Text };
enum class TextAnchor : std::uint8_t { Start, Middle, End };

struct Shape {
    ShapeKind Kind = ShapeKind::Polygon;
    Colour Paint;
    std::vector<Point2> Points; // Text: one, at the baseline
    double Width = 1;           // Polyline: the line's width; Text: the size in pixels
    std::string Text;
    TextAnchor Anchor = TextAnchor::Start;
};

struct Canvas {
    int Width = 0;
    int Height = 0;
    std::vector<Shape> Shapes;
};

void FillRect(Canvas& canvas, double x, double y, double w, double h, Colour paint);
void DrawLine(Canvas& canvas, std::vector<Point2> points, double width, Colour paint);
void DrawText(Canvas& canvas, double x, double y, std::string text, double size, Colour paint,
              TextAnchor anchor = TextAnchor::Start);

std::string CanvasSvg(const Canvas& canvas);
// Rasterises at scale (2 for a sharper picture); false when the file cannot be written.
bool WriteCanvasPng(const Canvas& canvas, double scale, const std::string& path);

} // namespace lab
