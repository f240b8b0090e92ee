// Waiting for input without waking SDL: an idle program sleeps in one poll of the display's socket.
#pragma once

#include <SDL.h>

namespace platform::sdl {

class IdleWait {
public:
    explicit IdleWait(SDL_Window* window);
    // Returns when input may be there or after milliseconds (0: looks without waiting, -1: waits
    // as long as it takes); false
    // when nothing came. Each look of SDL's own costs a dozen system calls, which at a few
    // hundred passes a second is most of an idle program's CPU; a timed-out poll costs one.
    bool WaitForInput(int milliseconds);

private:
    void* X11Display = nullptr; // the X11 display, when SDL uses X11
    int DisplaySocket = -1;
};

} // namespace platform::sdl
