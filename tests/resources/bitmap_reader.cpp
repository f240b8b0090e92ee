// A small reader of 16-colour bitmaps for the tests, independent of the platform's loader.
#include "tests/resources/bitmap_reader.h"

#include "resources/resources.h"

namespace bitmap_test {

namespace {

// Turns the bytes of a 16-colour bitmap into header fields, a palette and one index per pixel.
// Read joins bytes with the lowest first, so 0x28 0x00 gives 40, and checks no bounds;
// DecodeBitmap therefore tests the length before it reads. A problem is reported through Fault,
// with the fields read so far left filled in.
std::uint32_t Read(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

} // namespace

DecodedBitmap DecodeBitmap(std::span<const std::uint8_t> bytes) {
    DecodedBitmap bitmap;
    // The 64 bytes are 16 colour entries of 4 bytes each.
    if (bytes.size() < 40 + 64) {
        bitmap.Fault = "shorter than a header and a colour table";
        return bitmap;
    }
    bitmap.HeaderSize = Read(bytes, 0, 4);
    bitmap.Width = static_cast<int>(Read(bytes, 4, 4));
    bitmap.Height = static_cast<int>(Read(bytes, 8, 4));
    bitmap.Planes = static_cast<int>(Read(bytes, 12, 2));
    bitmap.BitsPerPixel = static_cast<int>(Read(bytes, 14, 2));
    bitmap.Compression = Read(bytes, 16, 4);
    // A height stored as negative, which marks rows running from the top, is refused here too.
    if (bitmap.HeaderSize != 40 || bitmap.BitsPerPixel != 4 || bitmap.Width <= 0 || bitmap.Height <= 0) {
        bitmap.Fault = "not a 40-byte header of a 4-bit bitmap";
        return bitmap;
    }
    for (std::size_t entry = 0; entry < 16; ++entry) {
        const std::size_t at = 40 + entry * 4;
        // Entries are stored as blue, green, red and a fourth byte that is ignored.
        bitmap.Palette.push_back({bytes[at + 2], bytes[at + 1], bytes[at]});
    }
    // Rows are padded to whole groups of 4 bytes: 22 pixels take 88 bits, which gives 12 bytes.
    const std::size_t rowBytes = (static_cast<std::size_t>(bitmap.Width) * 4 + 31) / 32 * 4;
    if (bytes.size() != 40 + 64 + rowBytes * static_cast<std::size_t>(bitmap.Height)) {
        bitmap.Fault = "pixel data of the wrong length";
        return bitmap;
    }
    bitmap.Indices.resize(static_cast<std::size_t>(bitmap.Width * bitmap.Height));
    for (int y = 0; y < bitmap.Height; ++y) {
        // The last stored row is the top of the picture, so y 0 reads row Height - 1.
        const std::size_t row = 40 + 64 + rowBytes * static_cast<std::size_t>(bitmap.Height - 1 - y);
        for (int x = 0; x < bitmap.Width; ++x) {
            const std::uint8_t pair = bytes[row + static_cast<std::size_t>(x / 2)];
            // The high half of a byte is the left pixel of the pair.
            bitmap.Indices[static_cast<std::size_t>(y * bitmap.Width + x)] =
                static_cast<std::uint8_t>(x % 2 ? pair & 0x0F : pair >> 4);
        }
    }
    return bitmap;
}

DecodedBitmap DecodeResource(const std::string& name) {
    // An unknown name gives no bytes and so ends in the "shorter than" fault.
    return DecodeBitmap(resources::FindResource(name));
}

} // namespace bitmap_test
