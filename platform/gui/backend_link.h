// What the platform hands a backend: the queue its input goes into and the screen it shows.
#pragma once

#include "platform/core/backend.h"

namespace platform {

// Called by backends for each piece of input, from Pump or a tone's wait; it waits in the queue
// until the program takes messages.
void FeedInput(const InputEvent& event);
// The whole screen, all of it counted as changed.
ScreenImage CurrentScreen();

} // namespace platform
