// One reset of the whole platform layer, for tests and tools that run the program more than once.
#pragma once

namespace platform {

// Forgets every window, menu, control, dialog slot, help viewer, message, piece of input, bitmap,
// surface and object, blackens the screen and removes the backend: the platform as a process
// starts with it. The settings and help directories stay where they were set.
void ResetPlatform();

} // namespace platform
