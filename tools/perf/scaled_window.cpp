// The second yardstick: a bare SDL window that draws the way the game draws. The felt goes into a
// 640 x 480 picture of its own, which is scaled into the window's pixels, and only then shown.
#include "platform/gfx/scaled_copy.h"

#include <SDL.h>
#include <array>
#include <cstdio>

namespace {

constexpr int Width = 640;
constexpr int Height = 480;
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
    // SDL is set up as the game sets it up, so that both pay for the same start.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "ruxo_scaled_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Rect usable{0, 0, Width, Height};
    SDL_GetDisplayUsableBounds(0, &usable);
    // The game's first scale: the largest whole one that leaves room for a title bar.
    const int scale = SDL_max(1, SDL_min(usable.w / Width, (usable.h - 48) / Height));
    SDL_Window* window =
        SDL_CreateWindow("RUXO! version 1.02", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width * scale,
                         Height * scale, SDL_WINDOW_RESIZABLE);
    if (window == nullptr || SDL_GetWindowSurface(window) == nullptr) {
        std::fprintf(stderr, "ruxo_scaled_window: %s\n", SDL_GetError());
        return 1;
    }
    Picture.fill(0x008000);
    Present(window);
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            SDL_UpdateWindowSurface(window);
        }
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
