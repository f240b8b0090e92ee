// Keyboard play at the table: keys for the chip rack, the line bets and the roll, so that every
// bet can be made without the pointer.
#pragma once

#include "platform/core/input_codes.h"

#include <cstdint>

namespace shell {

// Runs the action of a table key pressed with these modifiers (with Ctrl or Alt it is none);
// false when the key is not one of them.
bool PlayTableKey(platform::Key code, std::uint8_t modifiers);

} // namespace shell
