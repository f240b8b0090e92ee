// Measures the running game from outside, on the X display it is given: time from start to the
// first frame, idle CPU, resident memory. Usage:
//   ruxo_window_probe GAME X Y RRGGBB [IDLE_SECONDS]
// starts GAME, waits until the pixel (X, Y) of the virtual screen shows the colour RRGGBB in the
// window titled like the table, lets it sit idle (not at all for 0), prints the figures and ends it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr char TableTitle[] = "RUXO! version 1.02";
constexpr int VirtualWidth = 640;

using Clock = std::chrono::steady_clock;

Window FindTitled(Display* display, Window window) {
    char* name = nullptr;
    if (XFetchName(display, window, &name) != 0 && name != nullptr) {
        const bool match = std::strcmp(name, TableTitle) == 0;
        XFree(name);
        if (match)
            return window;
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0)
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i)
        found = FindTitled(display, children[i]);
    if (children != nullptr)
        XFree(children);
    return found;
}

std::optional<unsigned long> PixelAt(Display* display, Window window, int x, int y) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable)
        return std::nullopt;
    const int scale = attributes.width / VirtualWidth;
    if (scale < 1)
        return std::nullopt;
    XImage* image = XGetImage(display, window, x * scale, y * scale, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return std::nullopt;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

// User and system CPU of a process in clock ticks.
long CpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // Fields after the command name, which is in parentheses and may hold blanks.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    long user = 0;
    long system = 0;
    for (int index = 3; fields >> field; ++index) {
        if (index == 14)
            user = std::stol(field);
        if (index == 15) {
            system = std::stol(field);
            break;
        }
    }
    return user + system;
}

long StatusKilobytes(pid_t pid, const std::string& key) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0)
            return std::atol(line.c_str() + key.size() + 1);
    }
    return -1;
}

int IgnoreErrors(Display*, XErrorEvent*) {
    return 0; // windows come and go while they are searched
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: ruxo_window_probe GAME X Y RRGGBB [IDLE_SECONDS]\n");
        return 2;
    }
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    const unsigned long colour = std::strtoul(argv[4], nullptr, 16);
    const int idleSeconds = argc > 5 ? std::atoi(argv[5]) : 10;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "ruxo_window_probe: no X display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);

    const Clock::time_point start = Clock::now();
    const pid_t game = fork();
    if (game == 0) {
        execl(argv[1], argv[1], static_cast<char*>(nullptr));
        std::perror("ruxo_window_probe: exec");
        _exit(127);
    }
    Window window = 0;
    const Clock::time_point deadline = start + std::chrono::seconds(20);
    for (;;) {
        if (Clock::now() > deadline) {
            std::fprintf(stderr, "ruxo_window_probe: no first frame within 20 s\n");
            kill(game, SIGKILL);
            return 1;
        }
        if (window == 0)
            window = FindTitled(display, DefaultRootWindow(display));
        if (window != 0 && PixelAt(display, window, x, y) == colour)
            break;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const double firstFrame = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    std::printf("first frame\t%.1f ms\n", firstFrame);
    if (idleSeconds > 0) {
        // Start-up work may still be finishing: let it settle before measuring the idle loop.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const long before = CpuTicks(game);
        std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
        const long after = CpuTicks(game);
        const double idlePercent = 100.0 * static_cast<double>(after - before) /
                                   static_cast<double>(sysconf(_SC_CLK_TCK)) / idleSeconds;
        std::printf("idle CPU\t%.2f %% of one core over %d s\n", idlePercent, idleSeconds);
    }
    std::printf("resident memory\t%.1f MB (peak %.1f MB)\n",
                static_cast<double>(StatusKilobytes(game, "VmRSS")) / 1024.0,
                static_cast<double>(StatusKilobytes(game, "VmHWM")) / 1024.0);
    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
