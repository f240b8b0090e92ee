// The start of the display under a watch, the window manager's announcement on the root window, and
// the handler of a lost connection.
#include "platform/sdl/x11_display.h"

#include <SDL_syswm.h>
#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <vector>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(RUXO_HAVE_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#define RUXO_USE_X11 1
#endif

namespace platform::sdl {

#if defined(RUXO_USE_X11)

namespace {

// The 32-bit items of a property of the given type; none when it is missing or of another type.
std::vector<unsigned long> PropertyItems(Display* display, Window window, Atom property, Atom type,
                                         long most) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(display, window, property, 0, most, False, type, &actualType, &format, &count,
                           &after, &data) == Success &&
        actualType == type && format == 32) {
        // Xlib hands 32-bit items over as longs.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return items;
}

// The window a property of type WINDOW on `window` names, or 0.
Window WindowProperty(Display* display, Window window, Atom property) {
    const std::vector<unsigned long> items = PropertyItems(display, window, property, XA_WINDOW, 1);
    return items.size() == 1 ? items[0] : 0;
}

bool RootListsAtom(Display* display, Atom list, Atom wanted) {
    const std::vector<unsigned long> atoms =
        PropertyItems(display, DefaultRootWindow(display), list, XA_ATOM, 1024);
    return std::find(atoms.begin(), atoms.end(), wanted) != atoms.end();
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

int InitVideo(std::chrono::milliseconds answerLimit, const std::string& noAnswer) {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    const char* name = SDL_getenv("DISPLAY");
    if ((driver != nullptr && std::string_view(driver) != "x11") || name == nullptr || name[0] == '\0') {
        return SDL_Init(SDL_INIT_VIDEO);
    }
    // Xlib waits for the server's answer without end: a watch ends the program when SDL's
    // connection has not been made in time. It costs no second connection.
    std::mutex lock;
    std::condition_variable changed;
    bool done = false;
    std::thread watch([&] {
        std::unique_lock<std::mutex> held(lock);
        if (!changed.wait_for(held, answerLimit, [&] { return done; })) {
            const std::string line = "ruxo: " + noAnswer + "\n";
            [[maybe_unused]] const auto written = write(STDERR_FILENO, line.data(), line.size());
            _exit(EXIT_FAILURE);
        }
    });
    // libX11 reads the locale's whole table of compose sequences (thousands of lines) when SDL
    // opens its input method, which costs more than the rest of SDL's start. The game takes no
    // composed text (its only text field takes an amount), so the table is an empty one.
    const char* composeFile = std::getenv("XCOMPOSEFILE");
    const std::optional<std::string> previous =
        composeFile != nullptr ? std::optional<std::string>(composeFile) : std::nullopt;
    setenv("XCOMPOSEFILE", "/dev/null", 1);
    const int result = SDL_Init(SDL_INIT_VIDEO);
    if (previous) {
        setenv("XCOMPOSEFILE", previous->c_str(), 1);
    } else {
        unsetenv("XCOMPOSEFILE");
    }
    {
        const std::lock_guard<std::mutex> held(lock);
        done = true;
    }
    changed.notify_one();
    watch.join();
    return result;
}

void ExitWhenDisplayLost() {
    XSetIOErrorHandler(DisplayLost);
}

namespace {

class X11Painter final : public WindowPainter {
public:
    X11Painter(Display* display, Window window, Visual* visual, int depth)
        : XDisplay(display), XWindow(window), XVisual(visual), Depth(depth),
          Context(XCreateGC(display, window, 0, nullptr)) {
        XSetForeground(display, Context, BlackPixel(display, DefaultScreen(display)));
    }
    ~X11Painter() override { XFreeGC(XDisplay, Context); }
    X11Painter(const X11Painter&) = delete;
    X11Painter& operator=(const X11Painter&) = delete;

    void Put(const std::uint32_t* pixels, int pitch, Rect area) override {
        if (area.Empty()) {
            return;
        }
        // The image only lends the pixels: it is taken apart without freeing them.
        XImage* image = XCreateImage(XDisplay, XVisual, static_cast<unsigned int>(Depth), ZPixmap, 0,
                                     reinterpret_cast<char*>(const_cast<std::uint32_t*>(pixels)),
                                     static_cast<unsigned int>(area.Width()),
                                     static_cast<unsigned int>(area.Height()), 32, pitch * 4);
        if (image == nullptr) {
            return;
        }
        XPutImage(XDisplay, XWindow, Context, image, 0, 0, area.Left, area.Top,
                  static_cast<unsigned int>(area.Width()), static_cast<unsigned int>(area.Height()));
        image->data = nullptr;
        XDestroyImage(image);
    }

    void FillBlack(Rect area) override {
        if (!area.Empty()) {
            XFillRectangle(XDisplay, XWindow, Context, area.Left, area.Top,
                           static_cast<unsigned int>(area.Width()), static_cast<unsigned int>(area.Height()));
        }
    }

    void Flush() override { XFlush(XDisplay); }

private:
    Display* XDisplay;
    Window XWindow;
    Visual* XVisual;
    int Depth;
    GC Context;
};

// True when pixels of the given depth travel as 32 bits each.
bool ThirtyTwoBitsAPixel(Display* display, int depth) {
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
    bool found = false;
    for (int i = 0; i < count; ++i) {
        found = found || (formats[i].depth == depth && formats[i].bits_per_pixel == 32);
    }
    if (formats != nullptr) {
        XFree(formats);
    }
    return found;
}

} // namespace

std::unique_ptr<WindowPainter> CreateWindowPainter(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }
    Display* display = info.info.x11.display;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, info.info.x11.window, &attributes) == 0 ||
        attributes.visual == nullptr) {
        return nullptr;
    }
    // SDL may make its window direct colour, with a colour map that leaves each part as it is.
    const Visual* visual = attributes.visual;
    if ((visual->c_class != TrueColor && visual->c_class != DirectColor) || visual->red_mask != 0xFF0000 ||
        visual->green_mask != 0x00FF00 || visual->blue_mask != 0x0000FF ||
        !ThirtyTwoBitsAPixel(display, attributes.depth)) {
        return nullptr;
    }
    return std::make_unique<X11Painter>(display, info.info.x11.window, attributes.visual, attributes.depth);
}

#else

int InitVideo(std::chrono::milliseconds, const std::string&) {
    return SDL_Init(SDL_INIT_VIDEO);
}

void* X11DisplayOf(SDL_Window*) {
    return nullptr;
}

bool WindowManagerDoesFullscreen(void*) {
    return true;
}

void ExitWhenDisplayLost() {
}

std::unique_ptr<WindowPainter> CreateWindowPainter(SDL_Window*) {
    return nullptr;
}

#endif

} // namespace platform::sdl
