// Crisp one-bit lettering for the artwork, rasterised with FreeType from the DejaVu faces.
#pragma once

#include "tools/artgen/canvas.h"

#include <map>
#include <string>
#include <string_view>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace artgen {

enum class Face { Sans, SansBold, SerifBold };

struct TextStyle {
    Face Typeface = Face::SansBold;
    int PixelSize = 12;
    double Slant = 0.0; // horizontal shift per pixel of height, for slanted capitals
    int Tracking = 0;   // extra pixels between letters
};

// Ink extent of a text drawn with its pen at (0, baseline 0); y grows downwards.
struct InkBounds {
    int Left = 0;
    int Top = 0;
    int Right = 0;  // exclusive
    int Bottom = 0; // exclusive
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};

class Lettering {
public:
    explicit Lettering(std::string fontDirectory);
    ~Lettering();
    Lettering(const Lettering&) = delete;
    Lettering& operator=(const Lettering&) = delete;

    InkBounds Measure(const TextStyle& style, std::string_view text);
    // Pen at (x, baseline); letters only, nothing behind them is touched.
    void Draw(Canvas& canvas, const TextStyle& style, int x, int baseline, std::string_view text,
              Colour colour);
    // Centres the ink on (cx, cy); a shadow colour other than the text's adds a drop shadow.
    void DrawCentred(Canvas& canvas, const TextStyle& style, int cx, int cy, std::string_view text,
                     Colour colour, int shadow = -1);
    // Centred like DrawCentred, with a one-pixel outline all round in another colour.
    void DrawOutlined(Canvas& canvas, const TextStyle& style, int cx, int cy, std::string_view text,
                      Colour colour, Colour outline);
    // Ink starts at x, or ends just before x when rightAligned; vertically centred on cy.
    void DrawAligned(Canvas& canvas, const TextStyle& style, int x, int cy, std::string_view text,
                     Colour colour, bool rightAligned, int shadow = -1);

private:
    template <typename Visit>
    void Walk(const TextStyle& style, std::string_view text, Visit visit);
    FT_FaceRec_* Load(const TextStyle& style);

    std::string FontDirectory;
    FT_LibraryRec_* Library = nullptr;
    std::map<Face, FT_FaceRec_*> Faces;
};

} // namespace artgen
