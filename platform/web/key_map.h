// DOM keyboard and mouse values in the platform's terms.
#pragma once

#include "platform/core/input_codes.h"

#include <cstdint>
#include <string_view>

namespace platform::web {

// The key of a keyboard event from its key (what it means in the layout) and its code (where it
// sits). Named keys go by name; letters by their meaning, so that mnemonics follow the layout,
// or by place where the layout has no Latin letter there; digits by place, as the key of Shift+1
// is "!". Key::None for keys the program has no use for.
Key TranslateKey(std::string_view key, std::string_view code);
std::uint8_t TranslateModifiers(bool shift, bool control, bool alt);
// Whether a key press types its key as text: one character, neither Ctrl nor Alt held.
bool TypesText(std::string_view key, std::uint8_t modifiers);
// A mouse event's button number (0 main, 1 middle, 2 secondary); 0 for the others.
std::uint32_t TranslateButton(int button);

} // namespace platform::web
