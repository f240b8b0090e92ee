// The game program: the real window, the dice seeded from the clock, then the table.
#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/sdl/sdl_backend.h"
#include "resources/resources.h"
#include "rules/dice.h"
#include "shell/start_program.h"
#include "shell/table_window.h"

#include <cstdint>
#include <vector>

namespace {

// The program icon as pixels for the real window: the picture where the mask is black.
std::vector<std::uint32_t> IconPixels(int size) {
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

int main() {
    constexpr int iconSize = 32;
    const std::vector<std::uint32_t> icon = IconPixels(iconSize);
    platform::sdl::BackendOptions options;
    options.Title = shell::TableCaption;
    if (!icon.empty())
        options.Icon = {icon, iconSize, iconSize};
    platform::InstallBackend(platform::sdl::CreateBackend(options));
    rules::SeedGenerator();
    shell::StartProgram();
}
