// Text in the system font: cells, glyphs, text and background colours, and measurements.
#include "platform/gfx/detail/font.h"
#include "platform/gfx/detail/graphics_store.h"

#include <algorithm>

namespace platform {
namespace {

// Each byte of the text is one Latin-1 character.
const detail::Glyph* GlyphOf(const detail::BitmapFont& font, char c) {
    // Without a glyph table nothing is drawn and widths come out as 0.
    if (font.Glyphs == nullptr) {
        return nullptr;
    }
    // Where char is signed, 0xE9 would index entry -23 without the cast; with it the entry is 233.
    return &font.Glyphs[static_cast<unsigned char>(c)];
}

// Rows are padded to whole bytes, with the leftmost pixel in the highest bit. For a glyph 10 wide
// a row takes 2 bytes, so row 3, column 9 is bit 6 of byte 7. Bits must not be null; both callers
// check that in their row loops.
bool Inked(const detail::Glyph& glyph, int row, int column) {
    const int rowBytes = (glyph.Width + 7) / 8;
    return (glyph.Bits[row * rowBytes + column / 8] >> (7 - column % 8) & 1) != 0;
}

} // namespace

// The point x, y is the top left of the first cell, not the baseline; each glyph's own offsets
// place its ink from there.
void DrawText(SurfaceHandle surface, int x, int y, std::string_view text) {
    const std::optional<detail::Drawing> drawing = detail::ResolveDrawing(surface);
    if (!drawing) {
        return;
    }
    const detail::SurfaceState* state = drawing->State;
    const detail::DrawTarget& target = drawing->Target;
    const detail::BitmapFont& font = detail::SystemFont();
    const std::int64_t left = std::int64_t{x} + target.Origin.X;
    const std::int64_t top = std::int64_t{y} + target.Origin.Y;
    // The cells are filled first, so no cell covers a neighbour's glyph that reaches into it.
    if (state->Mode == BackgroundMode::Opaque) {
        detail::FillTargetRect(target,
                               detail::ClampedRect(left, top, left + TextWidth(text), top + font.Height),
                               detail::PackColour(state->BackgroundColour));
    }
    const std::uint32_t ink = detail::PackColour(state->TextColour);
    std::int64_t pen = left;
    for (const char c : text) {
        const detail::Glyph* glyph = GlyphOf(font, c);
        if (glyph == nullptr) {
            return;
        }
        // A glyph without bits draws nothing but still moves the pen on below.
        for (int row = 0; glyph->Bits != nullptr && row < glyph->Height; ++row) {
            for (int column = 0; column < glyph->Width; ++column) {
                if (Inked(*glyph, row, column)) {
                    // Built just to narrow the 64-bit position; its right and bottom are not used.
                    const Rect pixel =
                        detail::ClampedRect(pen + glyph->OffsetX + column, top + glyph->OffsetY + row, 0, 0);
                    detail::PlotTargetPixel(target, Point{pixel.Left, pixel.Top}, ink);
                }
            }
        }
        pen += glyph->Advance;
    }
}

TextMetrics SystemFontMetrics() {
    const detail::BitmapFont& font = detail::SystemFont();
    return TextMetrics{font.Height, font.ExternalLeading, font.AverageCharWidth};
}

// Sums the advances, not the ink, so it matches both the pen's travel in DrawText and the
// background filled there.
int TextWidth(std::string_view text) {
    const detail::BitmapFont& font = detail::SystemFont();
    int width = 0;
    for (const char c : text) {
        if (const detail::Glyph* glyph = GlyphOf(font, c)) {
            width += glyph->Advance;
        }
    }
    return width;
}

// Finds the columns that really hold ink, measured from the start of the text with Right excluded.
// This can differ from TextWidth, since a glyph may start before its cell or reach past it. Text
// without ink returns the span as default-constructed.
InkSpan TextInk(std::string_view text) {
    const detail::BitmapFont& font = detail::SystemFont();
    bool any = false;
    InkSpan span;
    int pen = 0;
    for (const char c : text) {
        const detail::Glyph* glyph = GlyphOf(font, c);
        if (glyph == nullptr) {
            break;
        }
        for (int row = 0; glyph->Bits != nullptr && row < glyph->Height; ++row) {
            for (int column = 0; column < glyph->Width; ++column) {
                if (!Inked(*glyph, row, column)) {
                    continue;
                }
                const int x = pen + glyph->OffsetX + column;
                // The first inked pixel sets both ends, so the span's initial values never take
                // part in min or max. With pen at 8, OffsetX -1 and ink in columns 0 to 2, the
                // span is 7..10.
                span.Left = any ? std::min(span.Left, x) : x;
                span.Right = any ? std::max(span.Right, x + 1) : x + 1;
                any = true;
            }
        }
        pen += glyph->Advance;
    }
    return span;
}

} // namespace platform
