// Encodes a canvas as a 16-colour uncompressed device-independent bitmap.
#include "tools/artgen/dib_writer.h"

#include "platform/core/geometry.h"

namespace artgen {

namespace {

// Turns a canvas into bytes: header, palette, then pixels packed two to a byte, bottom row first.
// Multi-byte numbers go out low byte first through Put16 and Put32, whatever the byte order of the
// machine. EncodeBmpFile puts a file header before the result of EncodeDib, so both forms hold the
// same picture data. The three sizes here must match the bytes actually written, since the pixel
// offset is computed from them.
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t ColourTableSize = 16 * 4;
constexpr std::uint32_t FileHeaderSize = 14;

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Rows of 4-bit pixels are padded to whole 32-bit words.
std::uint32_t RowBytes(const Canvas& canvas) {
    // Rounds the row's bits up to whole words, then counts bytes: 50 pixels are 200 bits, (200 +
    // 31) / 32 = 7 words, 28 bytes.
    return (static_cast<std::uint32_t>(canvas.Width) * 4 + 31) / 32 * 4;
}

} // namespace

std::vector<std::uint8_t> EncodeDib(const Canvas& canvas) {
    const std::uint32_t rowBytes = RowBytes(canvas);
    const std::uint32_t imageSize = rowBytes * static_cast<std::uint32_t>(canvas.Height);
    std::vector<std::uint8_t> out;
    out.reserve(InfoHeaderSize + ColourTableSize + imageSize);
    Put32(out, InfoHeaderSize);
    Put32(out, static_cast<std::uint32_t>(canvas.Width));
    Put32(out, static_cast<std::uint32_t>(canvas.Height)); // positive height: bottom-up rows
    Put16(out, 1);                                         // planes
    Put16(out, 4);                                         // bits per pixel
    Put32(out, 0);                                         // no compression
    Put32(out, imageSize);
    Put32(out, 3780); // 96 dots per inch, in dots per metre
    Put32(out, 3780);
    Put32(out, 16); // colours used
    Put32(out, 0);  // all colours important
    // Entries go out blue first with a zero fourth byte; a pixel's value is its index in this
    // order.
    for (const platform::Colour& colour : platform::StandardPalette) {
        out.push_back(colour.Blue);
        out.push_back(colour.Green);
        out.push_back(colour.Red);
        out.push_back(0);
    }
    for (int y = canvas.Height - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        for (int x = 0; x < canvas.Width; x += 2) {
            const std::uint8_t high = canvas.At(x, y);
            // An odd width leaves the last byte without a right-hand pixel, so its low half is 0.
            // Values must stay below 16, or low would spill into the left pixel's bits.
            const std::uint8_t low = x + 1 < canvas.Width ? canvas.At(x + 1, y) : 0;
            out.push_back(static_cast<std::uint8_t>(high << 4 | low));
        }
        // Pads to the full row length: 50 pixels fill 25 bytes, and three zeros follow.
        out.resize(rowStart + rowBytes, 0);
    }
    return out;
}

std::vector<std::uint8_t> EncodeBmpFile(const Canvas& canvas) {
    const std::vector<std::uint8_t> dib = EncodeDib(canvas);
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    Put32(out, FileHeaderSize + static_cast<std::uint32_t>(dib.size()));
    Put32(out, 0);
    // Offset of the pixels from the start of the file: 14 + 40 + 64 = 118.
    Put32(out, FileHeaderSize + InfoHeaderSize + ColourTableSize);
    out.insert(out.end(), dib.begin(), dib.end());
    return out;
}

} // namespace artgen
