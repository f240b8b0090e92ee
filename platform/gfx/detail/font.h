// Inside the platform layer: the system font, a bitmap font rasterised at build time.
#pragma once

#include <cstdint>

namespace platform::detail {

struct Glyph {
    int Advance = 0; // pen movement in pixels
    int OffsetX = 0; // bitmap's left edge relative to the pen
    int OffsetY = 0; // bitmap's top edge relative to the cell's top
    int Width = 0;
    int Height = 0;
    const std::uint8_t* Bits = nullptr; // rows of (Width + 7) / 8 bytes, most significant bit first
};

struct BitmapFont {
    int Height = 0; // cell height: ascent + descent
    int Ascent = 0;
    int ExternalLeading = 0;
    int AverageCharWidth = 0;
    const Glyph* Glyphs = nullptr; // 256 entries, Latin-1 code points; missing ones have Advance 0
};

const BitmapFont& SystemFont();

} // namespace platform::detail
