// What the two yardsticks of start-up share: SDL set up as the game sets it up, so that they and
// the game pay for the same start, a window of the game's first size and title, and the wait
// until it is ended.
#pragma once

#include <SDL.h>
#include <cstdio>

namespace yardstick {

constexpr int Width = 640;
constexpr int Height = 480;

// The window with its pixels; nothing, said on stderr under the program's name, when SDL or the
// window fails.
inline SDL_Window* OpenWindow(const char* program) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "%s: %s\n", program, SDL_GetError());
        return nullptr;
    }
    SDL_Rect usable{0, 0, Width, Height};
    SDL_GetDisplayUsableBounds(0, &usable);
    // The game's first scale: the largest whole one that leaves room for a title bar.
    const int scale = SDL_max(1, SDL_min(usable.w / Width, (usable.h - 48) / Height));
    SDL_Window* window =
        SDL_CreateWindow("RUXO! version 1.02", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width * scale,
                         Height * scale, SDL_WINDOW_RESIZABLE);
    if (window == nullptr || SDL_GetWindowSurface(window) == nullptr) {
        std::fprintf(stderr, "%s: %s\n", program, SDL_GetError());
        return nullptr;
    }
    return window;
}

// Shows the window's pixels again each time it is uncovered, until it is ended; then ends SDL.
inline void WaitUntilEnded(SDL_Window* window) {
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            SDL_UpdateWindowSurface(window);
        }
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
}

} // namespace yardstick
