// Crisp one-bit lettering for the artwork, rasterised with FreeType from the DejaVu faces.
#include "tools/artgen/lettering.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace artgen {

namespace {

// Turns text into single ink pixels through FreeType. Walk sets the glyphs one after another and
// reports their ink; Measure and Draw both use it, so measured bounds agree with what is drawn.
// The centred, outlined and aligned forms measure first, work out the pen from the ink, then draw
// any shadow or outline before the letters. A font file is opened on first use and its face kept
// until the destructor. Failures that are checked end the program through Fail.
const char* FileName(Face face) {
    switch (face) {
    case Face::Sans:
        return "DejaVuSans.ttf";
    case Face::SansBold:
        return "DejaVuSans-Bold.ttf";
    case Face::SerifBold:
        return "DejaVuSerif-Bold.ttf";
    }
    return "";
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "artgen: %s\n", what.c_str());
    std::exit(1);
}

} // namespace

Lettering::Lettering(std::string fontDirectory) : FontDirectory(std::move(fontDirectory)) {
    if (FT_Init_FreeType(&Library) != 0) {
        Fail("FreeType does not start");
    }
}

// The faces go first, because closing the library also destroys any face still open and would
// leave these handles dangling.
Lettering::~Lettering() {
    for (auto& [face, handle] : Faces) {
        FT_Done_Face(handle);
    }
    FT_Done_FreeType(Library);
}

FT_FaceRec_* Lettering::Load(const TextStyle& style) {
    auto found = Faces.find(style.Typeface);
    if (found == Faces.end()) {
        const std::string path = FontDirectory + "/" + FileName(style.Typeface);
        FT_Face face = nullptr;
        if (FT_New_Face(Library, path.c_str(), 0, &face) != 0) {
            Fail("cannot read the font " + path);
        }
        found = Faces.emplace(style.Typeface, face).first;
    }
    FT_Face face = found->second;
    // Styles with the same typeface share one face, so size and slant are set on every call, even
    // when the slant is 0. The width of 0 means the same as the height.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(style.PixelSize));
    // Matrix entries are 16.16 fixed point, where 0x10000 is 1. A slant of 0.25 becomes 0x4000 and
    // moves each point right by a quarter of its height above the baseline.
    FT_Matrix shear{0x10000, static_cast<FT_Fixed>(std::lround(style.Slant * 0x10000)), 0, 0x10000};
    FT_Set_Transform(face, &shear, nullptr);
    return face;
}

// Calls visit(x, y) for every ink pixel of the text, relative to pen (0, baseline 0).
template <typename Visit>
void Lettering::Walk(const TextStyle& style, std::string_view text, Visit visit) {
    FT_Face face = Load(style);
    int pen = 0;
    FT_UInt previous = 0;
    for (const char c : text) {
        // Each byte is looked up as one character code, so UTF-8 sequences are not joined. The
        // cast keeps codes above 127 from turning negative. Index 0 is the font's missing glyph;
        // as previous it also means that there is nothing to kern against.
        const FT_UInt index = FT_Get_Char_Index(face, static_cast<unsigned char>(c));
        if (previous != 0 && FT_HAS_KERNING(face)) {
            FT_Vector kerning{};
            FT_Get_Kerning(face, previous, index, FT_KERNING_DEFAULT, &kerning);
            // FreeType gives distances in 1/64 pixel; the shift leaves whole pixels.
            pen += static_cast<int>(kerning.x >> 6);
        }
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) {
            Fail(std::string("no glyph for ") + c);
        }
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned column = 0; column < bitmap.width; ++column) {
                // Eight pixels share a byte, the leftmost in the highest bit: column 10 is in byte
                // 1, shifted down by 7 - 2 = 5.
                const unsigned char bits =
                    bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + column / 8];
                if ((bits >> (7 - column % 8)) & 1) {
                    // bitmap_top counts upwards from the baseline, so subtracting it makes y grow
                    // downwards: with a top of 9 the first row lands at -9.
                    visit(pen + slot->bitmap_left + static_cast<int>(column),
                          static_cast<int>(row) - slot->bitmap_top);
                }
            }
        }
        pen += static_cast<int>(slot->advance.x >> 6) + style.Tracking;
        previous = index;
    }
}

InkBounds Lettering::Measure(const TextStyle& style, std::string_view text) {
    // The limits start reversed, so the first ink pixel sets all four. Text without ink, such as
    // spaces, leaves them so and returns zeros instead.
    InkBounds ink{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    Walk(style, text, [&](int x, int y) {
        ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1),
               std::max(ink.Bottom, y + 1)};
    });
    return ink.Left == INT_MAX ? InkBounds{} : ink;
}

void Lettering::Draw(Canvas& canvas, const TextStyle& style, int x, int baseline, std::string_view text,
                     Colour colour) {
    Walk(style, text, [&](int inkX, int inkY) { canvas.Set(x + inkX, baseline + inkY, colour); });
}

void Lettering::DrawCentred(Canvas& canvas, const TextStyle& style, int cx, int cy, std::string_view text,
                            Colour colour, int shadow) {
    const InkBounds ink = Measure(style, text);
    // Taking off ink.Left puts the ink, not the pen, in the middle: for ink from 1 to 8 and cx =
    // 11, x = 11 - 3 - 1 = 7 and the ink fills columns 8 to 14.
    const int x = cx - ink.Width() / 2 - ink.Left;
    const int baseline = cy - ink.Height() / 2 - ink.Top;
    // A negative shadow means none.
    if (shadow >= 0 && shadow != colour) {
        Draw(canvas, style, x + 1, baseline + 1, text, static_cast<Colour>(shadow));
    }
    Draw(canvas, style, x, baseline, text, colour);
}

void Lettering::DrawOutlined(Canvas& canvas, const TextStyle& style, int cx, int cy, std::string_view text,
                             Colour colour, Colour outline) {
    const InkBounds ink = Measure(style, text);
    const int x = cx - ink.Width() / 2 - ink.Left;
    const int baseline = cy - ink.Height() / 2 - ink.Top;
    // The whole text is drawn at all nine offsets before the letters, so no letter's outline cuts
    // into its neighbour.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            Draw(canvas, style, x + dx, baseline + dy, text, outline);
        }
    }
    Draw(canvas, style, x, baseline, text, colour);
}

void Lettering::DrawAligned(Canvas& canvas, const TextStyle& style, int x, int cy, std::string_view text,
                            Colour colour, bool rightAligned, int shadow) {
    const InkBounds ink = Measure(style, text);
    // Right is exclusive, so right-aligned ink ends in column x - 1.
    const int pen = rightAligned ? x - ink.Right : x - ink.Left;
    const int baseline = cy - ink.Height() / 2 - ink.Top;
    if (shadow >= 0 && shadow != colour) {
        Draw(canvas, style, pen + 1, baseline + 1, text, static_cast<Colour>(shadow));
    }
    Draw(canvas, style, pen, baseline, text, colour);
}

} // namespace artgen
