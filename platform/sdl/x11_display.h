// What the backend asks of the X server beyond SDL: whether a window manager makes windows full
// screen, and an immediate exit when the connection to the server is lost.
#pragma once

#include <SDL.h>

namespace platform::sdl {

// The X11 display under the window; nullptr where SDL runs on another driver.
void* X11DisplayOf(SDL_Window* window);
// True when a window manager that can make a window full screen is running (or where there is
// no way to tell); false on a bare X server, which leaves a window as it is.
bool WindowManagerDoesFullscreen(void* display);
// A lost connection ends the program at once with a message and a failure status. The usual exit
// would run the window's teardown, which goes round and round on the dead connection.
void ExitWhenDisplayLost();

} // namespace platform::sdl
