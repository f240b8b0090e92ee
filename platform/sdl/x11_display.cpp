// The window manager's announcement on the root window, and the handler of a lost connection.
#include "platform/sdl/x11_display.h"

#include <SDL_syswm.h>
#include <cstdlib>
#include <unistd.h>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(RUXO_HAVE_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#define RUXO_USE_X11 1
#endif

namespace platform::sdl {

#if defined(RUXO_USE_X11)

namespace {

// The window a property of type WINDOW on `window` names, or 0.
Window WindowProperty(Display* display, Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    Window result = 0;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                           &data) == Success &&
        type == XA_WINDOW && format == 32 && count == 1) {
        result = *reinterpret_cast<Window*>(data);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return result;
}

bool RootListsAtom(Display* display, Atom list, Atom wanted) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, DefaultRootWindow(display), list, 0, 1024, False, XA_ATOM, &type, &format,
                           &count, &after, &data) == Success &&
        type == XA_ATOM && format == 32) {
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) {
            found = atoms[i] == wanted;
        }
    }
    if (data != nullptr) {
        XFree(data);
    }
    return found;
}

int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

int DisplayLost(Display*) {
    static constexpr char message[] =
        "ruxo: RUXO! lost its display: the connection to the X server is gone.\n";
    // Nothing that could touch the connection again, nor the exit handlers that would.
    [[maybe_unused]] const auto written = write(STDERR_FILENO, message, sizeof message - 1);
    _exit(EXIT_FAILURE);
}

} // namespace

void* X11DisplayOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window != nullptr && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        return info.info.x11.display;
    }
    return nullptr;
}

bool WindowManagerDoesFullscreen(void* x11Display) {
    auto* display = static_cast<Display*>(x11Display);
    if (display == nullptr) {
        return true;
    }
    // A running manager names a window of its own on the root, and that window names itself; what
    // a manager that has gone left behind names nothing alive.
    // Asking about a window that is gone is an error, which must not end the program.
    XSync(display, False);
    const auto previous = XSetErrorHandler(IgnoreError);
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const Window manager = WindowProperty(display, DefaultRootWindow(display), check);
    const bool alive = manager != 0 && WindowProperty(display, manager, check) == manager;
    XSync(display, False);
    XSetErrorHandler(previous);
    if (!alive) {
        return false;
    }
    return RootListsAtom(display, XInternAtom(display, "_NET_SUPPORTED", False),
                         XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False));
}

void ExitWhenDisplayLost() {
    XSetIOErrorHandler(DisplayLost);
}

#else

void* X11DisplayOf(SDL_Window*) {
    return nullptr;
}

bool WindowManagerDoesFullscreen(void*) {
    return true;
}

void ExitWhenDisplayLost() {
}

#endif

} // namespace platform::sdl
