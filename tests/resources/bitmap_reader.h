// A small reader of 16-colour bitmaps for the tests, independent of the platform's loader.
#pragma once

#include "platform/core/geometry.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace bitmap_test {

struct DecodedBitmap {
    std::uint32_t HeaderSize = 0;
    int Width = 0;
    int Height = 0;
    int Planes = 0;
    int BitsPerPixel = 0;
    std::uint32_t Compression = 0;
    std::vector<platform::Colour> Palette;
    std::vector<std::uint8_t> Indices; // top row first
    std::string Fault;                 // empty when the bytes were a readable bitmap

    std::uint8_t At(int x, int y) const { return Indices[static_cast<std::size_t>(y * Width + x)]; }
    platform::Colour ColourAt(int x, int y) const { return Palette[At(x, y)]; }
};

DecodedBitmap DecodeBitmap(std::span<const std::uint8_t> bytes);
// The named embedded resource, decoded.
DecodedBitmap DecodeResource(const std::string& name);

} // namespace bitmap_test
