// The backend a player runs: one real SDL window showing the virtual screen, sound and input.
#pragma once

#include "platform/core/backend.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace platform::sdl {

struct WindowIcon {
    std::span<const std::uint32_t> Pixels; // 0xAARRGGBB, row after row; alpha 0 is transparent
    int Width = 0;
    int Height = 0;
};

struct BackendOptions {
    std::string Title;
    WindowIcon Icon; // none when empty
};

// Opens the window at the largest whole scale that fits the desktop. Calls FatalError when
// there is no display or the window cannot be made; without a sound device it stays silent.
std::unique_ptr<Backend> CreateBackend(const BackendOptions& options);

// For the program's options: connects standard output and errors to the console the program was
// started from where the system has not (Windows does not, for a window program).
void UseStartingConsole();
// Where the settings file is, as the program's --help tells it, ending in a new line.
extern const std::string_view SettingsPlaceText;

} // namespace platform::sdl
