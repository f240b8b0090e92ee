// The X11 connection's socket, found through SDL's window information; other drivers use SDL's wait.
#include "platform/sdl/idle_wait.h"

#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11) && defined(RUXO_HAVE_X11)
#include <poll.h>
#endif

namespace platform::sdl {

// The constructor looks once for a socket to sleep on; WaitForInput then asks SDL's queue, Xlib's
// queue and the socket in turn. No event is taken out, so the caller still polls SDL.
IdleWait::IdleWait(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(RUXO_HAVE_X11)
    SDL_SysWMinfo info;
    // SDL refuses the query unless the version is filled in first.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        X11Display = info.info.x11.display;
        DisplaySocket = ConnectionNumber(info.info.x11.display);
    }
#else
    (void)window;
#endif
}

bool IdleWait::WaitForInput(int milliseconds) {
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
        return true;
    }
#if defined(SDL_VIDEO_DRIVER_X11) && defined(RUXO_HAVE_X11)
    if (DisplaySocket >= 0) {
        // Events Xlib has already read no longer make the socket readable, so poll would sleep
        // past them.
        if (XEventsQueued(static_cast<Display*>(X11Display), QueuedAlready) > 0) {
            return true;
        }
        pollfd descriptor{DisplaySocket, POLLIN, 0};
        return poll(&descriptor, 1, milliseconds) != 0;
    }
#endif
    return SDL_WaitEventTimeout(nullptr, milliseconds) != 0;
}

} // namespace platform::sdl
