// The program icon as pixels: the icon picture where its mask is black.
#include "shell/program_icon.h"

#include "platform/gfx/graphics.h"
#include "resources/resources.h"

namespace shell {

namespace {

std::vector<std::uint32_t> MakeIconPixels() {
    constexpr int size = ProgramIconSize;
    std::vector<std::uint32_t> pixels;
    const platform::BitmapHandle icon = platform::LoadBitmapFromDib(resources::FindResource("ICON"));
    const platform::BitmapHandle mask = platform::LoadBitmapFromDib(resources::FindResource("ICONMASK"));
    if (icon != 0 && mask != 0 && platform::BitmapSize(icon) == platform::Size{size, size}) {
        const platform::SurfaceHandle iconSurface = platform::CreateMemorySurface();
        const platform::SurfaceHandle maskSurface = platform::CreateMemorySurface();
        platform::SelectBitmap(iconSurface, icon);
        platform::SelectBitmap(maskSurface, mask);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const platform::Colour c = platform::GetPixel(iconSurface, {x, y});
                const bool transparent = platform::GetPixel(maskSurface, {x, y}).Red != 0;
                pixels.push_back((transparent ? 0u : 0xFF000000u) | std::uint32_t{c.Red} << 16 |
                                 std::uint32_t{c.Green} << 8 | c.Blue);
            }
        }
        platform::DeleteSurface(iconSurface);
        platform::DeleteSurface(maskSurface);
    }
    // Deleting handle 0 does nothing, so one bitmap loaded without the other is freed as well.
    platform::DeleteBitmap(icon);
    platform::DeleteBitmap(mask);
    return pixels;
}

} // namespace

// Both the backend's window and the table's desktop icon want it at start.
const std::vector<std::uint32_t>& ProgramIconPixels() {
    static const std::vector<std::uint32_t> pixels = MakeIconPixels();
    return pixels;
}

} // namespace shell
