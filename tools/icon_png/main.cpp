// icon_png OUT.png: writes the program icon as a 32 x 32 PNG with transparency for the desktop.
#include "shell/program_icon.h"

#include <cstdint>
#include <cstdio>
#include <png.h>
#include <vector>

// Splits each packed 32-bit icon pixel into four bytes and hands the array to libpng's one-call
// writer; it exits with 2 for wrong usage and 1 for a failed read or write.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: icon_png OUT.png\n", stderr);
        return 2;
    }
    const std::vector<std::uint32_t> icon = shell::ProgramIconPixels();
    if (icon.empty()) {
        std::fputs("icon_png: the icon resources cannot be read\n", stderr);
        return 1;
    }
    std::vector<std::uint8_t> rgba;
    for (const std::uint32_t pixel : icon) {
        // Alpha sits in the top byte, so 0x80FF0000 becomes FF 00 00 80, the byte order
        // PNG_FORMAT_RGBA asks for.
        rgba.insert(rgba.end(),
                    {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                     static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 24)});
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = shell::ProgramIconSize;
    image.height = shell::ProgramIconSize;
    image.format = PNG_FORMAT_RGBA;
    // A row stride of 0 means tightly packed rows.
    if (png_image_write_to_file(&image, argv[1], 0, rgba.data(), 0, nullptr) == 0) {
        std::fprintf(stderr, "icon_png: %s\n", image.message);
        return 1;
    }
    return 0;
}
