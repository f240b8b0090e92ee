// Key names of input scripts ("enter", "f10", "alt+g", "shift+tab") and the keys that type
// characters, shared by every script reader.
#pragma once

#include "platform/core/input_codes.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform::headless {

struct KeyStroke {
    platform::Key Key = platform::Key::None;
    std::uint8_t Modifiers = 0;
};

// A key name after any "alt+", "shift+" and "ctrl+" prefixes; a letter or digit names its key.
std::optional<KeyStroke> ParseKeyName(std::string_view name);

// The key that types a character, with shift for a capital; Key::None when no key does.
KeyStroke KeyOfCharacter(char c);

} // namespace platform::headless
