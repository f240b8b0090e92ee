// What the backend asks of the X server beyond SDL: whether it answers at all, whether a window
// manager makes windows full screen, and an immediate exit when the connection to the server is lost.
#pragma once

#include <SDL.h>
#include <chrono>

namespace platform::sdl {

// The X11 display under the window; nullptr where SDL runs on another driver.
void* X11DisplayOf(SDL_Window* window);
// True when a window manager that can make a window full screen is running (or where there is
// no way to tell); false on a bare X server, which leaves a window as it is.
bool WindowManagerDoesFullscreen(void* display);
// False when the X server that DISPLAY names takes the connection but has not answered it within
// the time (it never will, or it sent what is no answer); true when it answered or turned the
// connection down, or where no X display is named: what SDL then makes of it tells the rest.
bool DisplayAnswers(std::chrono::milliseconds limit);
// A lost connection ends the program at once with a message and a failure status. The usual exit
// would run the window's teardown, which goes round and round on the dead connection.
void ExitWhenDisplayLost();

} // namespace platform::sdl
