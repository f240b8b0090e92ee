// Reads 16-colour uncompressed device-independent bitmaps, into the display's pixel format or
// kept packed and read from their bytes.
#include "platform/gfx/detail/graphics_store.h"

#include <cstddef>
#include <cstring>
#include <optional>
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

// Where a bitmap's parts lie in its bytes, once they have been checked.
struct DibLayout {
    std::size_t Info = 0;
    std::size_t PixelsAt = 0;
    std::size_t RowBytes = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

// The bytes of a resource start at the 40-byte header; a file on disk has its own 14-byte
// header in front ("BM", then where the pixels start), which is accepted too.
std::optional<DibLayout> CheckDib(std::span<const std::uint8_t> bytes) {
    DibLayout dib;
    dib.PixelsAt = InfoHeaderSize + ColourTableSize;
    if (bytes.size() >= FileHeaderSize && bytes[0] == 'B' && bytes[1] == 'M') {
        dib.Info = FileHeaderSize;
        dib.PixelsAt = ReadU32(bytes, 10);
        if (dib.PixelsAt < FileHeaderSize + InfoHeaderSize + ColourTableSize) {
            return std::nullopt;
        }
    }
    const std::size_t info = dib.Info;
    if (bytes.size() < info + InfoHeaderSize + ColourTableSize) {
        return std::nullopt;
    }
    dib.Width = ReadI32(bytes, info + 4);
    dib.Height = ReadI32(bytes, info + 8);
    const std::uint32_t coloursUsed = ReadU32(bytes, info + 32);
    if (ReadU32(bytes, info) != InfoHeaderSize || ReadU16(bytes, info + 12) != 1 ||
        ReadU16(bytes, info + 14) != 4 || ReadU32(bytes, info + 16) != 0 ||
        (coloursUsed != 0 && coloursUsed != ColourCount)) {
        return std::nullopt;
    }
    // Rows are stored bottom-up: a height of 0 or less (top-down or nothing) is not ours.
    if (dib.Width <= 0 || dib.Height <= 0 || dib.Width > detail::MaxBitmapSide ||
        dib.Height > detail::MaxBitmapSide ||
        std::int64_t{dib.Width} * dib.Height > detail::MaxBitmapPixels) {
        return std::nullopt;
    }
    // Each row holds two pixels a byte and is padded to a multiple of four bytes.
    dib.RowBytes = (static_cast<std::size_t>(dib.Width) + 7) / 8 * 4;
    const std::size_t pixelBytes = dib.RowBytes * static_cast<std::size_t>(dib.Height);
    if (dib.PixelsAt > bytes.size() || bytes.size() - dib.PixelsAt < pixelBytes) {
        return std::nullopt;
    }
    return dib;
}

detail::PackedPixels Pack(std::span<const std::uint8_t> bytes, const DibLayout& dib) {
    detail::PackedPixels packed;
    packed.Bytes = bytes;
    packed.PixelsAt = dib.PixelsAt;
    packed.RowBytes = dib.RowBytes;
    for (std::size_t i = 0; i < ColourCount; ++i) {
        const std::size_t at = dib.Info + InfoHeaderSize + 4 * i; // blue, green, red, unused
        packed.Colours[i] = detail::PackColour(Colour{bytes[at + 2], bytes[at + 1], bytes[at]});
    }
    for (std::size_t byte = 0; byte < packed.Pairs.size(); ++byte) {
        packed.Pairs[byte] = {packed.Colours[byte >> 4], packed.Colours[byte & 0x0F]};
    }
    return packed;
}

std::optional<detail::PixelImage> PackedImage(std::span<const std::uint8_t> bytes) {
    const std::optional<DibLayout> dib = CheckDib(bytes);
    if (!dib) {
        return std::nullopt;
    }
    detail::PixelImage image;
    image.Width = dib->Width;
    image.Height = dib->Height;
    image.Packed = Pack(bytes, *dib);
    return image;
}

} // namespace

BitmapHandle LoadBitmapFromDib(std::span<const std::uint8_t> bytes) {
    std::optional<detail::PixelImage> image = PackedImage(bytes);
    if (!image) {
        return 0;
    }
    detail::Unpack(*image);
    return detail::AddBitmap(std::move(*image));
}

BitmapHandle LoadResourceBitmap(std::span<const std::uint8_t> bytes) {
    std::optional<detail::PixelImage> image = PackedImage(bytes);
    return image ? detail::AddBitmap(std::move(*image)) : BitmapHandle{};
}

namespace detail {

void ExpandPacked(const PackedPixels& packed, int height, int x, int y, int count, std::uint32_t* out) {
    const std::uint8_t* from = packed.Bytes.data() + packed.PixelsAt +
                               packed.RowBytes * static_cast<std::size_t>(height - 1 - y) + x / 2;
    const std::uint32_t* colours = packed.Colours.data();
    int i = 0;
    if (x % 2 != 0 && count > 0) {
        out[i++] = colours[*from++ & 0x0F];
    }
    const auto* pairs = packed.Pairs.data();
    for (; i + 1 < count; i += 2, ++from) {
        std::memcpy(out + i, pairs[*from].data(), 2 * sizeof(std::uint32_t));
    }
    if (i < count) {
        out[i] = colours[*from >> 4];
    }
}

void Unpack(PixelImage& image) {
    if (!image.Packed) {
        return;
    }
    image.Pixels.resize(static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height));
    for (int y = 0; y < image.Height; ++y) {
        ExpandPacked(*image.Packed, image.Height, 0, y, image.Width,
                     image.Pixels.data() + static_cast<std::ptrdiff_t>(y) * image.Width);
    }
    image.Packed.reset();
}

} // namespace detail
} // namespace platform
