// Reads 16-colour uncompressed device-independent bitmaps into the display's pixel format.
#include "platform/gfx/detail/graphics_store.h"

#include <cstddef>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t InfoHeaderSize = 40;
constexpr std::size_t ColourCount = 16;
constexpr std::size_t ColourTableSize = ColourCount * 4;

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 | std::uint32_t{bytes[at + 2]} << 16 |
           std::uint32_t{bytes[at + 3]} << 24;
}

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::int32_t ReadI32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::int32_t>(ReadU32(bytes, at));
}

} // namespace

// The bytes of a resource start at the 40-byte header; a file on disk has its own 14-byte
// header in front ("BM", then where the pixels start), which is accepted too.
BitmapHandle LoadBitmapFromDib(std::span<const std::uint8_t> bytes) {
    std::size_t info = 0;
    std::size_t pixelsAt = InfoHeaderSize + ColourTableSize;
    if (bytes.size() >= FileHeaderSize && bytes[0] == 'B' && bytes[1] == 'M') {
        info = FileHeaderSize;
        pixelsAt = ReadU32(bytes, 10);
        if (pixelsAt < FileHeaderSize + InfoHeaderSize + ColourTableSize) {
            return 0;
        }
    }
    if (bytes.size() < info + InfoHeaderSize + ColourTableSize) {
        return 0;
    }
    const std::int32_t width = ReadI32(bytes, info + 4);
    const std::int32_t height = ReadI32(bytes, info + 8);
    const std::uint32_t coloursUsed = ReadU32(bytes, info + 32);
    if (ReadU32(bytes, info) != InfoHeaderSize || ReadU16(bytes, info + 12) != 1 ||
        ReadU16(bytes, info + 14) != 4 || ReadU32(bytes, info + 16) != 0 ||
        (coloursUsed != 0 && coloursUsed != ColourCount)) {
        return 0;
    }
    // Rows are stored bottom-up: a height of 0 or less (top-down or nothing) is not ours.
    if (width <= 0 || height <= 0 || width > detail::MaxBitmapSide || height > detail::MaxBitmapSide ||
        std::int64_t{width} * height > detail::MaxBitmapPixels) {
        return 0;
    }
    // Each row holds two pixels a byte and is padded to a multiple of four bytes.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) + 7) / 8 * 4;
    const std::size_t pixelBytes = rowBytes * static_cast<std::size_t>(height);
    if (pixelsAt > bytes.size() || bytes.size() - pixelsAt < pixelBytes) {
        return 0;
    }

    std::uint32_t colours[ColourCount];
    for (std::size_t i = 0; i < ColourCount; ++i) {
        const std::size_t at = info + InfoHeaderSize + 4 * i; // blue, green, red, unused
        colours[i] = detail::PackColour(Colour{bytes[at + 2], bytes[at + 1], bytes[at]});
    }

    detail::PixelImage image;
    image.Width = width;
    image.Height = height;
    image.Pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row =
            bytes.data() + pixelsAt + rowBytes * static_cast<std::size_t>(height - 1 - y);
        std::uint32_t* out = image.Pixels.data() + static_cast<std::ptrdiff_t>(y) * width;
        for (int x = 0; x + 1 < width; x += 2) {
            out[x] = colours[row[x / 2] >> 4];
            out[x + 1] = colours[row[x / 2] & 0x0F];
        }
        if (width % 2 != 0) {
            out[width - 1] = colours[row[width / 2] >> 4];
        }
    }
    return detail::AddBitmap(std::move(image));
}

} // namespace platform
