// SDL keys and modifiers in the platform's terms.
#pragma once

#include "platform/core/input_codes.h"

#include <SDL.h>

namespace platform::sdl {

Key TranslateKey(SDL_Keycode key); // Key::None for keys the program has no use for
std::uint8_t TranslateModifiers(Uint16 modifiers);
std::uint32_t TranslateButton(Uint8 button); // 0 for buttons beyond the middle one
std::uint32_t TranslateButtonMask(Uint32 mask);

} // namespace platform::sdl
