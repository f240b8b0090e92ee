// icon_png OUT.png: writes the program icon as a 32 x 32 PNG with transparency for the desktop.
#include "resources/resources.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <png.h>
#include <span>
#include <vector>

namespace {

struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<std::array<std::uint8_t, 3>> Pixels; // red, green, blue; top row first
};

std::uint32_t ReadLittle(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

// A 16-colour bitmap: 40-byte header, 16 colour entries (blue, green, red, unused), rows of
// 4-bit pixels padded to four bytes, bottom row first.
bool DecodeDib(std::span<const std::uint8_t> bytes, Picture& picture) {
    if (bytes.size() < 40 + 64 || ReadLittle(bytes, 0, 4) != 40 || ReadLittle(bytes, 14, 2) != 4) {
        return false;
    }
    picture.Width = static_cast<int>(ReadLittle(bytes, 4, 4));
    picture.Height = static_cast<int>(ReadLittle(bytes, 8, 4));
    if (picture.Width <= 0 || picture.Height <= 0 || picture.Width > 1024 || picture.Height > 1024) {
        return false;
    }
    const std::size_t stride = (static_cast<std::size_t>(picture.Width) * 4 + 31) / 32 * 4;
    const std::size_t pixelsAt = 40 + 64;
    if (bytes.size() < pixelsAt + stride * static_cast<std::size_t>(picture.Height)) {
        return false;
    }
    picture.Pixels.resize(static_cast<std::size_t>(picture.Width * picture.Height));
    for (int y = 0; y < picture.Height; ++y) {
        const std::size_t row = pixelsAt + stride * static_cast<std::size_t>(picture.Height - 1 - y);
        for (int x = 0; x < picture.Width; ++x) {
            const std::uint8_t pair = bytes[row + static_cast<std::size_t>(x / 2)];
            const int index = x % 2 == 0 ? pair >> 4 : pair & 0x0F;
            const std::size_t entry = 40 + static_cast<std::size_t>(index) * 4;
            picture.Pixels[static_cast<std::size_t>(y * picture.Width + x)] = {
                bytes[entry + 2], bytes[entry + 1], bytes[entry]};
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: icon_png OUT.png\n", stderr);
        return 2;
    }
    Picture icon;
    Picture mask;
    if (!DecodeDib(resources::FindResource("ICON"), icon) ||
        !DecodeDib(resources::FindResource("ICONMASK"), mask) || icon.Width != mask.Width ||
        icon.Height != mask.Height) {
        std::fputs("icon_png: the icon resources cannot be read\n", stderr);
        return 1;
    }
    std::vector<std::uint8_t> rgba;
    for (std::size_t i = 0; i < icon.Pixels.size(); ++i) {
        const bool transparent = mask.Pixels[i][0] != 0;
        rgba.insert(rgba.end(), {icon.Pixels[i][0], icon.Pixels[i][1], icon.Pixels[i][2],
                                 static_cast<std::uint8_t>(transparent ? 0 : 255)});
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(icon.Width);
    image.height = static_cast<png_uint_32>(icon.Height);
    image.format = PNG_FORMAT_RGBA;
    if (png_image_write_to_file(&image, argv[1], 0, rgba.data(), 0, nullptr) == 0) {
        std::fprintf(stderr, "icon_png: %s\n", image.message);
        return 1;
    }
    return 0;
}
