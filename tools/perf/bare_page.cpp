// The yardstick of the browser edition's start: a bare module that puts one 640 x 480 picture of
// the felt colour on the page's canvas, as the game's first frame does, and leaves the page idle.
// scripts/perf_web.sh builds it with em++ and tools/perf/bare_page.js.
#include <cstdint>
#include <vector>

extern "C" void bare_page_present(const std::uint32_t* rgba, int width, int height);

int main() {
    // The canvas's bytes R, G, B, A as one little-endian word.
    std::vector<std::uint32_t> pixels(640 * 480, 0xFF008000u);
    bare_page_present(pixels.data(), 640, 480);
}
