// Checks a grab of the real window against the game's first picture at a fractional scale: black
// around the picture, every table pixel a block of its own colour apart from the window pixels
// that straddle it and a neighbour, and each one at least one window pixel of its own.
// Usage: ruxo_picture_blocks GRAB.png FIRST_PICTURE.png LEFT TOP WIDTH HEIGHT
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <png.h>
#include <string>
#include <vector>

namespace {

struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgb;
    std::uint32_t At(int x, int y) const {
        const std::uint8_t* p = &Rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                                      static_cast<std::size_t>(x)) *
                                     3];
        return std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
    }
};

bool Read(const char* file, Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file) == 0) {
        return false;
    }
    image.format = PNG_FORMAT_RGB;
    picture.Width = static_cast<int>(image.width);
    picture.Height = static_cast<int>(image.height);
    picture.Rgb.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, picture.Rgb.data(), 0, nullptr) != 0;
}

// The table pixels a window pixel of one axis covers: [first, last].
struct Span {
    int First;
    int Last;
};
Span Covers(int window, int tableLength, int windowLength) {
    const long long start = static_cast<long long>(window) * tableLength;
    return {static_cast<int>(start / windowLength),
            static_cast<int>((start + tableLength - 1) / windowLength)};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: ruxo_picture_blocks GRAB.png FIRST_PICTURE.png LEFT TOP WIDTH HEIGHT\n");
        return 2;
    }
    Picture grab;
    Picture table;
    if (!Read(argv[1], grab) || !Read(argv[2], table)) {
        std::fprintf(stderr, "cannot read %s or %s\n", argv[1], argv[2]);
        return 2;
    }
    const int left = std::atoi(argv[3]);
    const int top = std::atoi(argv[4]);
    const int width = std::atoi(argv[5]);
    const int height = std::atoi(argv[6]);
    int outsideNotBlack = 0;
    int blockFaults = 0;
    std::vector<bool> shown(static_cast<std::size_t>(table.Width) * static_cast<std::size_t>(table.Height));
    for (int y = 0; y < grab.Height; ++y) {
        for (int x = 0; x < grab.Width; ++x) {
            const std::uint32_t pixel = grab.At(x, y);
            if (x < left || y < top || x >= left + width || y >= top + height) {
                outsideNotBlack += pixel != 0 ? 1 : 0;
                continue;
            }
            const Span across = Covers(x - left, table.Width, width);
            const Span down = Covers(y - top, table.Height, height);
            bool matches = false;
            for (int ty = down.First; ty <= down.Last; ++ty) {
                for (int tx = across.First; tx <= across.Last; ++tx) {
                    if (table.At(tx, ty) == pixel) {
                        matches = true;
                        shown[static_cast<std::size_t>(ty) * static_cast<std::size_t>(table.Width) +
                              static_cast<std::size_t>(tx)] = true;
                    }
                }
            }
            // A window pixel wholly inside one table pixel has its colour; one on an edge may blend.
            const bool inside = across.First == across.Last && down.First == down.Last;
            blockFaults += inside && !matches ? 1 : 0;
        }
    }
    int missing = 0;
    for (const bool seen : shown) {
        missing += seen ? 0 : 1;
    }
    std::printf(
        "%d pixels outside the picture not black, %d inside a block not of its colour, %d table pixels "
        "without a window pixel of their own\n",
        outsideNotBlack, blockFaults, missing);
    return outsideNotBlack == 0 && blockFaults == 0 && missing == 0 ? 0 : 1;
}
