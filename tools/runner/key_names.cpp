// The keys that type characters.
#include "tools/runner/key_names.h"

namespace runner {

// A lower-case letter is moved into the upper-case range before the key is looked up, so 'q' and
// 'Q' give one key and differ in Shift.
KeyStroke KeyOfCharacter(char c) {
    if (c >= 'a' && c <= 'z')
        return {platform::LetterKey(static_cast<char>(c - 'a' + 'A')), 0};
    if (c >= 'A' && c <= 'Z')
        return {platform::LetterKey(c), platform::Modifier::Shift};
    if (c >= '0' && c <= '9')
        return {platform::LetterKey(c), 0};
    if (c == ' ')
        return {platform::Key::Space, 0};
    return {platform::Key::None, 0};
}

} // namespace runner
