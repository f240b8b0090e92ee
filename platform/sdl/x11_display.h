// What the backend asks of the X server beyond SDL: whether it answers at all, whether a window
// manager makes windows full screen, and an immediate exit when the connection to the server is lost.
#pragma once

#include "platform/core/geometry.h"

#include <SDL.h>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace platform::sdl {

// The X11 display under the window; nullptr where SDL runs on another driver.
void* X11DisplayOf(SDL_Window* window);
// True when a window manager that can make a window full screen is running (or where there is
// no way to tell); false on a bare X server, which leaves a window as it is.
bool WindowManagerDoesFullscreen(void* display);
// SDL_Init for video, with an empty table of compose sequences for X's input method. When the X
// server that DISPLAY names takes the connection but has not answered it within the limit (it
// never will, or it sent what is no answer), the program ends with the message and a failure
// status. Returns what SDL_Init returns.
int InitVideo(std::chrono::milliseconds answerLimit, const std::string& noAnswer);
// A lost connection ends the program at once with a message and a failure status. The usual exit
// would run the window's teardown, which goes round and round on the dead connection.
void ExitWhenDisplayLost();

// Sends blocks of 32-bit pixels of the screen's own layout (0x00RRGGBB) straight into a window
// of the X server, so that no picture of the whole window need be kept in the program.
class WindowPainter {
public:
    virtual ~WindowPainter() = default;
    // The area (window pixels) from pixels, whose first is the area's top-left, pitch a row.
    virtual void Put(const std::uint32_t* pixels, int pitch, Rect area) = 0;
    virtual void FillBlack(Rect area) = 0;
    // Sends what was put on its way to the server.
    virtual void Flush() = 0;
};
// None where the window is not on an X server, or its pixels are not laid out as the screen's.
std::unique_ptr<WindowPainter> CreateWindowPainter(SDL_Window* window);

} // namespace platform::sdl
