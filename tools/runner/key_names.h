// Key names of the runner's script ("enter", "f10", "alt+g", "shift+tab").
#pragma once

#include "platform/message.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace runner {

struct KeyStroke {
    platform::Key Key = platform::Key::None;
    std::uint8_t Modifiers = 0;
};

std::optional<KeyStroke> ParseKeyName(std::string_view name);
// The key that types a character, and whether it needs shift; Key::None when none does.
KeyStroke KeyOfCharacter(char c);

} // namespace runner
