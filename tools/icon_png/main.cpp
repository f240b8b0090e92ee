// icon_png OUT.png [SIZE]: writes the program icon as a PNG with transparency, 32 x 32 for the
// desktop, or SIZE x SIZE (a multiple of 32) with each pixel a square block, for the browser's
// installed page.
#include "shell/program_icon.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <png.h>
#include <vector>

// Checks the arguments before reading the icon, then builds the whole enlarged picture in memory
// and writes it in one call. Returns 2 for bad arguments, 1 when reading or writing fails.
int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fputs("usage: icon_png OUT.png [SIZE]\n", stderr);
        return 2;
    }
    // Text that holds no number gives 0, which the range check below turns away.
    const long size = argc == 3 ? std::strtol(argv[2], nullptr, 10) : shell::ProgramIconSize;
    // An exact multiple keeps block whole and at least 1, so the lookup below never leaves the
    // icon.
    if (size <= 0 || size > 4096 || size % shell::ProgramIconSize != 0) {
        std::fprintf(stderr, "icon_png: the size must be a multiple of %d up to 4096\n",
                     shell::ProgramIconSize);
        return 2;
    }
    const std::vector<std::uint32_t> icon = shell::ProgramIconPixels();
    if (icon.empty()) {
        std::fputs("icon_png: the icon resources cannot be read\n", stderr);
        return 1;
    }
    const auto side = static_cast<int>(size);
    const int block = side / shell::ProgramIconSize;
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // At SIZE 64 block is 2, so x = 5, y = 3 reads column 2 of row 1, element 34.
            const std::uint32_t pixel =
                icon[static_cast<std::size_t>((y / block) * shell::ProgramIconSize + x / block)];
            // Shifts turn 0xAARRGGBB into the byte order R, G, B, A on any machine.
            rgba.insert(rgba.end(),
                        {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                         static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 24)});
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(side);
    image.height = static_cast<png_uint_32>(side);
    image.format = PNG_FORMAT_RGBA;
    // A row stride of 0 tells libpng the rows are packed without gaps.
    if (png_image_write_to_file(&image, argv[1], 0, rgba.data(), 0, nullptr) == 0) {
        std::fprintf(stderr, "icon_png: %s\n", image.message);
        return 1;
    }
    return 0;
}
