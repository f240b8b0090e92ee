// Key names of the runner's script, and the keys that type characters.
#pragma once

#include "platform/headless/key_names.h"

namespace runner {

using platform::headless::KeyStroke;
using platform::headless::ParseKeyName;

// The key that types a character, and whether it needs shift; Key::None when none does.
KeyStroke KeyOfCharacter(char c);

} // namespace runner
