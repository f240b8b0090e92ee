// The embedded system font: metrics, glyph widths and that every glyph stays in its cell.
#include "platform/gfx/detail/font.h"

#include <gtest/gtest.h>

namespace {

using platform::detail::Glyph;
using platform::detail::SystemFont;

// Rows are padded to whole bytes with the leftmost pixel in the highest bit. A glyph 9 wide takes
// 2 bytes a row, and its column 8 is the top bit of the second. Without width or height nothing is
// read, so null Bits do no harm.
int SetBits(const Glyph& glyph) {
    int count = 0;
    int rowBytes = (glyph.Width + 7) / 8;
    for (int row = 0; row < glyph.Height; ++row) {
        for (int column = 0; column < glyph.Width; ++column) {
            count += (glyph.Bits[row * rowBytes + column / 8] >> (7 - column % 8)) & 1;
        }
    }
    return count;
}

TEST(SystemFont, HasTheOldFontsMetrics) {
    const auto& font = SystemFont();
    EXPECT_EQ(font.Height, 16);
    EXPECT_EQ(font.Ascent, 13);
    EXPECT_EQ(font.ExternalLeading, 0);
    EXPECT_EQ(font.AverageCharWidth, 7);
}

TEST(SystemFont, IsProportionalWithEvenDigits) {
    const auto& font = SystemFont();
    EXPECT_GT(font.Glyphs['W'].Advance, font.Glyphs['i'].Advance);
    // Numbers in the status line and the results chart line up only with equal digit widths.
    for (char digit = '0'; digit <= '9'; ++digit) {
        EXPECT_EQ(font.Glyphs[static_cast<unsigned char>(digit)].Advance, 8) << digit;
    }
    // A blank has no ink, so its width on the line comes from Advance alone.
    EXPECT_EQ(font.Glyphs[' '].Advance, 4);
}

TEST(SystemFont, SpaceIsBlankAndLettersAreInked) {
    const auto& font = SystemFont();
    EXPECT_EQ(SetBits(font.Glyphs[' ']), 0);
    for (unsigned char c : {'A', 'W', 'i', 'g', '$', '0', '&'}) {
        EXPECT_GT(SetBits(font.Glyphs[c]), 4) << c;
    }
}

TEST(SystemFont, EveryGlyphFitsItsCell) {
    const auto& font = SystemFont();
    for (int code = 0; code < 256; ++code) {
        const Glyph& glyph = font.Glyphs[code];
        // Codes 0x00 to 0x1F and 0x7F to 0x9F must take no room; 0xA0 already counts as an
        // ordinary character.
        bool control = code < 0x20 || (code >= 0x7F && code < 0xA0);
        if (control) {
            EXPECT_EQ(glyph.Advance, 0) << code;
            continue;
        }
        EXPECT_GT(glyph.Advance, 0) << code;
        EXPECT_GE(glyph.OffsetY, 0) << code;
        // In a cell 16 high, a glyph starting at row 3 may have at most 13 rows.
        EXPECT_LE(glyph.OffsetY + glyph.Height, font.Height) << code;
        // Holds both ways: Bits is null exactly when the glyph has no pixels.
        EXPECT_EQ(glyph.Bits == nullptr, glyph.Width == 0 || glyph.Height == 0) << code;
    }
}

} // namespace
