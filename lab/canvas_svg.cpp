// The canvas as an SVG document, one element per shape.
#include "lab/canvas.h"

#include <cstdio>

namespace lab {

// The drawing calls append shapes to the canvas, and CanvasSvg turns the list into SVG elements in
// the same order, so later shapes lie over earlier ones. A rectangle is stored as a polygon of
// four corners, which spares the writers a kind of its own. Coordinates are written in canvas
// units without scaling, and small helpers format the numbers, colours and text.
void FillRect(Canvas& canvas, double x, double y, double w, double h, Colour paint) {
    canvas.Shapes.push_back(
        {ShapeKind::Polygon, paint, {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, 1, {}, {}});
}

void DrawLine(Canvas& canvas, std::vector<Point2> points, double width, Colour paint) {
    canvas.Shapes.push_back({ShapeKind::Polyline, paint, std::move(points), width, {}, {}});
}

void DrawText(Canvas& canvas, double x, double y, std::string text, double size, Colour paint,
              TextAnchor anchor) {
    // The size travels in Width and the position as the one entry of Points, which the writers
    // read as Points[0].
    canvas.Shapes.push_back({ShapeKind::Text, paint, {{x, y}}, size, std::move(text), anchor});
}

namespace {

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Quotes are left as they are, because the result stands between tags and not inside an attribute.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string PointList(const std::vector<Point2>& points) {
    std::string list;
    for (const Point2& p : points) {
        // The blank goes before every pair but the first: "1.0,2.0 3.0,4.0".
        list += (list.empty() ? "" : " ") + Number(p.X) + "," + Number(p.Y);
    }
    return list;
}

std::string Opacity(const Colour& c) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", c.Opacity);
    return text;
}

// Two hex digits a channel: 255, 128, 0 gives "#ff8000". Opacity is left to an attribute of its
// own.
std::string Hex(const Colour& c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.R, c.G, c.B);
    return text;
}

} // namespace

std::string CanvasSvg(const Canvas& canvas) {
    // The viewBox equals the size, so one canvas unit is one pixel until a viewer scales the
    // picture.
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(canvas.Width) +
                      "\" height=\"" + std::to_string(canvas.Height) + "\" viewBox=\"0 0 " +
                      std::to_string(canvas.Width) + " " + std::to_string(canvas.Height) +
                      "\" font-family=\"DejaVu Sans, sans-serif\">\n";
    for (const Shape& shape : canvas.Shapes) {
        switch (shape.Kind) {
        case ShapeKind::Polygon:
            svg += "<polygon points=\"" + PointList(shape.Points) + "\" fill=\"" + Hex(shape.Paint) +
                   "\" fill-opacity=\"" + Opacity(shape.Paint) + "\"/>\n";
            break;
        case ShapeKind::Polyline:
            // Without fill="none" SVG would fill the area under the line in black.
            svg += "<polyline points=\"" + PointList(shape.Points) + "\" fill=\"none\" stroke=\"" +
                   Hex(shape.Paint) + "\" stroke-opacity=\"" + Opacity(shape.Paint) + "\" stroke-width=\"" +
                   Number(shape.Width) + "\"/>\n";
            break;
        case ShapeKind::Text: {
            // Indexed by the value of TextAnchor, so the words must keep the order Start, Middle,
            // End.
            static constexpr const char* Anchors[] = {"start", "middle", "end"};
            svg += "<text x=\"" + Number(shape.Points[0].X) + "\" y=\"" + Number(shape.Points[0].Y) +
                   "\" font-size=\"" + Number(shape.Width) + "\" text-anchor=\"" +
                   Anchors[static_cast<int>(shape.Anchor)] + "\" fill=\"" + Hex(shape.Paint) + "\">" +
                   Escaped(shape.Text) + "</text>\n";
            break;
        }
        }
    }
    return svg + "</svg>\n";
}

} // namespace lab
