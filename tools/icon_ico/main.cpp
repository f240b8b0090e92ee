// icon_ico OUT.ico: writes the program icon as a Windows icon file (one 32 x 32 picture of 32-bit
// colour with its transparency mask) for the Windows program's resources.
#include "shell/program_icon.h"

#include <cstdint>
#include <fstream>
#include <iostream>
#include <vector>

namespace {

void PutWord(std::vector<char>& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

void PutLong(std::vector<char>& out, std::uint32_t value) {
    PutWord(out, static_cast<std::uint16_t>(value & 0xFFFF));
    PutWord(out, static_cast<std::uint16_t>(value >> 16));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: icon_ico OUT.ico\n";
        return 2;
    }
    const std::vector<std::uint32_t> icon = shell::ProgramIconPixels();
    if (icon.empty()) {
        std::cerr << "icon_ico: the icon resources cannot be read\n";
        return 1;
    }
    constexpr std::uint32_t size = shell::ProgramIconSize;
    constexpr std::uint32_t maskRowBytes = (size + 31) / 32 * 4;
    constexpr std::uint32_t headerBytes = 40;
    constexpr std::uint32_t imageBytes = headerBytes + size * size * 4 + size * maskRowBytes;
    std::vector<char> out;
    // The directory of one picture.
    PutWord(out, 0);
    PutWord(out, 1);
    PutWord(out, 1);
    out.push_back(static_cast<char>(size));
    out.push_back(static_cast<char>(size));
    out.push_back(0); // no palette
    out.push_back(0);
    PutWord(out, 1);  // planes
    PutWord(out, 32); // bits per pixel
    PutLong(out, imageBytes);
    PutLong(out, 6 + 16);
    // The picture: a device-independent bitmap twice as high, the colours then the mask, both
    // bottom row first.
    PutLong(out, headerBytes);
    PutLong(out, size);
    PutLong(out, size * 2);
    PutWord(out, 1);
    PutWord(out, 32);
    for (int i = 0; i < 6; ++i) {
        PutLong(out, 0);
    }
    for (std::uint32_t y = size; y-- > 0;) {
        for (std::uint32_t x = 0; x < size; ++x) {
            PutLong(out, icon[y * size + x]); // 0xAARRGGBB is B, G, R, A in the file
        }
    }
    for (std::uint32_t y = size; y-- > 0;) {
        std::vector<std::uint8_t> row(maskRowBytes);
        for (std::uint32_t x = 0; x < size; ++x) {
            if ((icon[y * size + x] >> 24) == 0) {
                row[x / 8] = static_cast<std::uint8_t>(row[x / 8] | (0x80u >> (x % 8)));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    std::ofstream file(argv[1], std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file.flush()) {
        std::cerr << "icon_ico: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
