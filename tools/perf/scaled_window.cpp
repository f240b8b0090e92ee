// The second yardstick: a bare SDL window that draws the way the game draws. The felt goes into a
// 640 x 480 picture of its own, which is scaled into the window's pixels, and only then shown.
#include "platform/gfx/scaled_copy.h"
#include "yardstick_window.h"

#include <array>

namespace {

using yardstick::Height;
using yardstick::Width;

std::array<std::uint32_t, Width * Height> Picture;

void Present(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) {
        return;
    }
    const int scale = SDL_max(1, SDL_min(surface->w / Width, surface->h / Height));
    const platform::PixelTarget target{
        static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4, {surface->w, surface->h}};
    platform::CopyScaled(Picture, {Width, Height}, {0, 0, Width, Height}, scale, target, {0, 0});
    SDL_UpdateWindowSurface(window);
}

} // namespace

int main() {
    SDL_Window* window = yardstick::OpenWindow("ruxo_scaled_window");
    if (window == nullptr) {
        return 1;
    }
    Picture.fill(0x008000);
    Present(window);
    yardstick::WaitUntilEnded(window);
    return 0;
}
