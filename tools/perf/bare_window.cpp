// The yardstick of start-up: a bare SDL window of the game's size and title, filled with the felt
// colour through its own pixels as the game's backend does, then left waiting until it is ended.
#include "yardstick_window.h"

int main() {
    SDL_Window* window = yardstick::OpenWindow("ruxo_bare_window");
    if (window == nullptr) {
        return 1;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 128, 0));
    SDL_UpdateWindowSurface(window);
    yardstick::WaitUntilEnded(window);
    return 0;
}
