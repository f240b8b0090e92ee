// The canvas rasterised: shapes filled scanline by scanline at twice the size and averaged down,
// text drawn with FreeType from the DejaVu face the build found, the picture written by libpng.
#include "lab/canvas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <png.h>
#include <vector>

namespace lab {
namespace {

// Paints the shapes in list order on a raster twice as fine as the asked picture, so later shapes
// cover earlier ones, then averages blocks of 2 by 2 samples into bytes and hands them to libpng.
// Polygons and line segments both end in FillPolygon, texts go through Typeface, and both reach
// the samples through Raster::Blend, which does the clipping. Smooth edges of polygons and lines
// come from the averaging alone, while glyphs also bring FreeType's own coverage. Without a usable
// font the texts are left out and the picture is still written.
constexpr int Supersample = 2;

struct Raster {
    int Width = 0;
    int Height = 0;
    // Stored row by row, three values a pixel. They stay floats until the final averaging, so that
    // overlapping blends are not rounded to whole steps one after another.
    std::vector<float> Pixels; // RGB, 0 .. 255

    // Moves each channel towards the paint by opacity times coverage: 55 over 255 at an alpha of
    // 0.5 gives 155. Pixels outside the raster are dropped, so callers may pass any position.
    void Blend(int x, int y, const Colour& paint, double coverage) {
        if (x < 0 || y < 0 || x >= Width || y >= Height) {
            return;
        }
        const float alpha = static_cast<float>(paint.Opacity * coverage);
        float* p = &Pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                            static_cast<std::size_t>(x)) *
                           3];
        p[0] += (paint.R - p[0]) * alpha;
        p[1] += (paint.G - p[1]) * alpha;
        p[2] += (paint.B - p[2]) * alpha;
    }
};

// Even-odd fill of a polygon, sampled at the centre of each pixel.
void FillPolygon(Raster& raster, const std::vector<Point2>& points, const Colour& paint) {
    // Fewer than three corners enclose no area, and the reads of points[0] below need at least
    // one.
    if (points.size() < 3) {
        return;
    }
    double top = points[0].Y;
    double bottom = points[0].Y;
    for (const Point2& p : points) {
        top = std::min(top, p.Y);
        bottom = std::max(bottom, p.Y);
    }
    std::vector<double> crossings;
    // The rows are clamped to the raster, so parts above or below the picture cost no work.
    const int first = std::max(0, static_cast<int>(std::floor(top)));
    const int last = std::min(raster.Height - 1, static_cast<int>(std::ceil(bottom)));
    for (int y = first; y <= last; ++y) {
        const double sampleY = y + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point2& a = points[i];
            const Point2& b = points[(i + 1) % points.size()];
            // An edge counts when its ends lie on different sides of the sample row, with a point
            // on the row taken as one fixed side. A corner exactly on the row is therefore not
            // counted twice for a line passing through it, the number of crossings stays even, and
            // a level edge never reaches the division below.
            if ((a.Y <= sampleY) != (b.Y <= sampleY)) {
                // The edge from (0, 0) to (10, 4) meets sample row 1.5 at X = 1.5 / 4 * 10 = 3.75.
                crossings.push_back(a.X + (sampleY - a.Y) / (b.Y - a.Y) * (b.X - a.X));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        // After sorting, the inside lies between crossings 0 and 1, 2 and 3, and so on; the gaps
        // between the pairs are holes or outside.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // A pixel is filled when its centre lies from the left crossing up to, but not on, the
            // right one. Crossings 2.0 and 5.0 fill pixels 2, 3 and 4, so two shapes sharing an
            // edge do not both paint the pixels along it.
            const int from = std::max(0, static_cast<int>(std::ceil(crossings[i] - 0.5)));
            const int to =
                std::min(raster.Width - 1, static_cast<int>(std::ceil(crossings[i + 1] - 0.5)) - 1);
            for (int x = from; x <= to; ++x) {
                raster.Blend(x, y, paint, 1.0);
            }
        }
    }
}

// A polyline as one quadrilateral per segment, squared off at the joints.
void StrokePolyline(Raster& raster, const std::vector<Point2>& points, double width, const Colour& paint) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Point2 a = points[i];
        const Point2 b = points[i + 1];
        const double length = std::hypot(b.X - a.X, b.Y - a.Y);
        // Two equal points give no direction, and the divisions below would be by zero.
        if (length == 0) {
            continue;
        }
        // A line is at least one raster pixel wide, so that a thin one does not slip between the
        // sample centres.
        const double half = std::max(width, 1.0) / 2;
        // (nx, ny) is the segment's normal, half the width long. For (0, 0) to (10, 0) and width 4
        // it is (0, 2), which puts the corners at Y = 2 and Y = -2.
        const double nx = -(b.Y - a.Y) / length * half;
        const double ny = (b.X - a.X) / length * half;
        // A segment followed by another runs half a width past its end, filling the notch the bend
        // would leave; the last one stops at its point.
        const double ex = (b.X - a.X) / length * half * (i + 2 < points.size() ? 1 : 0);
        const double ey = (b.Y - a.Y) / length * half * (i + 2 < points.size() ? 1 : 0);
        FillPolygon(raster,
                    {{a.X + nx, a.Y + ny},
                     {b.X + ex + nx, b.Y + ey + ny},
                     {b.X + ex - nx, b.Y + ey - ny},
                     {a.X - nx, a.Y - ny}},
                    paint);
    }
}

// Owns the FreeType library and one face for the length of a picture. Advance and Draw use Face
// without a test, so callers ask Usable first.
class Typeface {
public:
    Typeface() {
        // The face is opened only when the library started. Either failure leaves Face null, which
        // is what Usable reports.
        if (FT_Init_FreeType(&Library) == 0 && FT_New_Face(Library, RUXO_LAB_FONT, 0, &Face) != 0) {
            Face = nullptr;
        }
    }
    ~Typeface() {
        // The face goes first, since closing the library releases the faces that belong to it.
        if (Face != nullptr) {
            FT_Done_Face(Face);
        }
        if (Library != nullptr) {
            FT_Done_FreeType(Library);
        }
    }
    // A copy would release the same handles a second time.
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    bool Usable() const { return Face != nullptr; }

    // Besides measuring, this sets the face's pixel size, which Draw relies on when it renders.
    // FreeType gives advances in 64ths of a pixel, so 640 counts as 10.
    double Advance(const std::string& text, double size) {
        FT_Set_Pixel_Sizes(Face, 0, static_cast<FT_UInt>(std::lround(size)));
        double advance = 0;
        for (unsigned char c : text) {
            if (FT_Load_Char(Face, c, FT_LOAD_DEFAULT) == 0) {
                advance += static_cast<double>(Face->glyph->advance.x) / 64.0;
            }
        }
        return advance;
    }

    void Draw(Raster& raster, const Shape& shape, double scale) {
        const double size = shape.Width * scale;
        double x = shape.Points[0].X * scale;
        const double width = Advance(shape.Text, size);
        // Points[0] is the anchor; x is moved to the left end of the text, by half the width for
        // Middle and the whole width for End.
        x -= shape.Anchor == TextAnchor::Middle ? width / 2 : (shape.Anchor == TextAnchor::End ? width : 0);
        const int baseline = static_cast<int>(std::lround(shape.Points[0].Y * scale));
        for (unsigned char c : shape.Text) {
            if (FT_Load_Char(Face, c, FT_LOAD_RENDER) != 0) {
                // Advance skips a glyph that fails to load as well, so the measured width and the
                // drawn one agree.
                continue;
            }
            const FT_GlyphSlot glyph = Face->glyph;
            // The pen keeps its fraction and is rounded afresh for each glyph, so rounding does
            // not add up along the text.
            const int left = static_cast<int>(std::lround(x)) + glyph->bitmap_left;
            for (unsigned row = 0; row < glyph->bitmap.rows; ++row) {
                for (unsigned column = 0; column < glyph->bitmap.width; ++column) {
                    const unsigned char value =
                        glyph->bitmap.buffer[row * static_cast<unsigned>(glyph->bitmap.pitch) + column];
                    // bitmap_top counts upwards from the baseline while Y grows downwards: with
                    // baseline 100 and bitmap_top 12 the first row lands on 88. A value of 255 is
                    // full coverage.
                    raster.Blend(left + static_cast<int>(column),
                                 baseline - glyph->bitmap_top + static_cast<int>(row), shape.Paint,
                                 value / 255.0);
                }
            }
            x += static_cast<double>(glyph->advance.x) / 64.0;
        }
    }

private:
    FT_Library Library = nullptr;
    FT_Face Face = nullptr;
};

// Expects rgb to hold width * height * 3 bytes, row after row. After a failure a partly written
// file may remain, which the caller has to remove.
bool WritePng(const std::string& path, int width, int height, const std::vector<png_byte>& rgb) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
    bool good = info != nullptr;
    // libpng reports an error by jumping back to this setjmp with a non-zero value, which leads to
    // the else branch; the clean-up below thus runs on both paths.
    if (good && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                     PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y) {
            png_write_row(png, &rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3]);
        }
        png_write_end(png, nullptr);
    } else {
        good = false;
    }
    png_destroy_write_struct(&png, &info);
    // The file is closed first whatever good says, and a failed close counts as a failure because
    // the last buffered bytes may not have been written.
    return std::fclose(file) == 0 && good;
}

} // namespace

bool WriteCanvasPng(const Canvas& canvas, double scale, const std::string& path) {
    // A canvas 400 wide at scale 2 gets a raster 1600 wide and a picture 800 wide.
    const double fine = scale * Supersample;
    Raster raster;
    raster.Width = static_cast<int>(std::lround(canvas.Width * fine));
    raster.Height = static_cast<int>(std::lround(canvas.Height * fine));
    // The picture starts as opaque white, on which the shapes are blended.
    raster.Pixels.assign(static_cast<std::size_t>(raster.Width) * static_cast<std::size_t>(raster.Height) * 3,
                         255.0f);
    Typeface typeface;
    for (const Shape& shape : canvas.Shapes) {
        std::vector<Point2> points = shape.Points;
        for (Point2& p : points) {
            p = {p.X * fine, p.Y * fine};
        }
        if (shape.Kind == ShapeKind::Polygon) {
            FillPolygon(raster, points, shape.Paint);
        } else if (shape.Kind == ShapeKind::Polyline) {
            StrokePolyline(raster, points, shape.Width * fine, shape.Paint);
        } else if (typeface.Usable()) {
            // Draw scales the position and size itself, so it gets the untouched shape and not the
            // scaled points.
            typeface.Draw(raster, shape, fine);
        }
    }
    // Rounding down drops an odd last row or column, which keeps the sample index below inside the
    // raster.
    const int width = raster.Width / Supersample;
    const int height = raster.Height / Supersample;
    std::vector<png_byte> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                float sum = 0;
                for (int dy = 0; dy < Supersample; ++dy) {
                    for (int dx = 0; dx < Supersample; ++dx) {
                        const std::size_t at = (static_cast<std::size_t>(y * Supersample + dy) *
                                                    static_cast<std::size_t>(raster.Width) +
                                                static_cast<std::size_t>(x * Supersample + dx)) *
                                                   3 +
                                               static_cast<std::size_t>(channel);
                        // Two white and two black samples sum to 510, average 127.5 and are stored
                        // as 128.
                        sum += raster.Pixels[at];
                    }
                }
                rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)) *
                        3 +
                    static_cast<std::size_t>(channel)] =
                    static_cast<png_byte>(std::lround(sum / (Supersample * Supersample)));
            }
        }
    }
    return WritePng(path, width, height, rgb);
}

} // namespace lab
