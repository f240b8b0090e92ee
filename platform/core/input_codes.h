// The codes input is told in, the same for a backend's raw input and the program's messages:
// keys, modifiers, pointer buttons, and the pointer's shapes.
#pragma once

#include <cstdint>

namespace platform {

enum class Key : std::uint16_t {
    None,
    Tab,
    Enter,
    Escape,
    Space,
    Backspace,
    Delete,
    Insert,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Shift,
    Control,
    Alt,
    F1,
    F2,
    F3,
    F4,
    F8,
    F9,
    F10,
    // Letters and digits use their upper-case character codes.
    Letter = 0x100, // Key(Letter + 'A') ... Key(Letter + 'Z'), Key(Letter + '0') ... Key(Letter + '9')
};
inline constexpr Key LetterKey(char c) {
    return static_cast<Key>(static_cast<int>(Key::Letter) + c);
}

namespace Modifier {
inline constexpr std::uint8_t Shift = 1;
inline constexpr std::uint8_t Control = 2;
inline constexpr std::uint8_t Alt = 4;
} // namespace Modifier

namespace Button {
inline constexpr std::uint32_t Left = 1;
inline constexpr std::uint32_t Right = 2;
inline constexpr std::uint32_t Middle = 4;
} // namespace Button

enum class PointerShape { Arrow, Hourglass };

} // namespace platform
