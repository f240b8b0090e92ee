// The key table: named keys one by one, then letters and digits.
#include "platform/web/key_map.h"

namespace platform::web {

namespace {

// Translates browser key names, key codes, modifier flags and button numbers into the platform's
// values, without keeping state. TranslateKey tries the name table first, then a Latin letter in
// the key, then a digit and last a letter from the code; the first match wins, so the order of
// these steps matters.
struct NamedKey {
    std::string_view Name;
    Key Code;
};

constexpr NamedKey NamedKeys[] = {
    {"Tab", Key::Tab},
    {"Enter", Key::Enter},
    {"Escape", Key::Escape},
    {" ", Key::Space},
    {"Backspace", Key::Backspace},
    {"Delete", Key::Delete},
    {"Insert", Key::Insert},
    {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right},
    {"ArrowUp", Key::Up},
    {"ArrowDown", Key::Down},
    {"Home", Key::Home},
    {"End", Key::End},
    {"PageUp", Key::PageUp},
    {"PageDown", Key::PageDown},
    {"Shift", Key::Shift},
    {"Control", Key::Control},
    {"Alt", Key::Alt},
    {"F1", Key::F1},
    {"F2", Key::F2},
    {"F3", Key::F3},
    {"F4", Key::F4},
    {"F8", Key::F8},
    {"F9", Key::F9},
    {"F10", Key::F10},
};

bool IsLatinLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char UpperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The digit of "Digit0".."Digit9" and "Numpad0".."Numpad9", 0 for any other code.
char DigitOfCode(std::string_view code) {
    for (std::string_view prefix : {std::string_view("Digit"), std::string_view("Numpad")}) {
        // The exact length keeps out codes such as "NumpadAdd". The result is the character, so
        // '0' stays distinct from the 0 for no digit.
        if (code.size() == prefix.size() + 1 && code.substr(0, prefix.size()) == prefix &&
            code.back() >= '0' && code.back() <= '9') {
            return code.back();
        }
    }
    return 0;
}

} // namespace

Key TranslateKey(std::string_view key, std::string_view code) {
    for (const NamedKey& named : NamedKeys) {
        if (named.Name == key) {
            return named.Code;
        }
    }
    // A Cyrillic letter takes two bytes in UTF-8 and falls through to its place on the keyboard:
    // with the code "KeyA" it becomes the key A.
    if (key.size() == 1 && IsLatinLetter(key[0])) {
        return LetterKey(UpperCase(key[0]));
    }
    // With Num Lock off, "Numpad1" comes with the key "End", which the table has already answered.
    if (char digit = DigitOfCode(code); digit != 0) {
        return LetterKey(digit);
    }
    if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z') {
        return LetterKey(code[3]);
    }
    return Key::None;
}

std::uint8_t TranslateModifiers(bool shift, bool control, bool alt) {
    std::uint8_t result = 0;
    if (shift) {
        result |= Modifier::Shift;
    }
    if (control) {
        result |= Modifier::Control;
    }
    if (alt) {
        result |= Modifier::Alt;
    }
    return result;
}

bool TypesText(std::string_view key, std::uint8_t modifiers) {
    if (key.empty() || (modifiers & (Modifier::Control | Modifier::Alt)) != 0) {
        return false;
    }
    // One character: one UTF-8 sequence, whose lead byte tells its length.
    const auto lead = static_cast<unsigned char>(key[0]);
    // "Enter" starts with a one-byte lead but has five bytes, so it is no text; a two-byte letter
    // with lead 0xC3 passes. A stray continuation byte gives 0, which no non-empty key matches.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    return length == key.size() && lead >= 0x20 && lead != 0x7F;
}

std::uint32_t TranslateButton(int button) {
    switch (button) {
    case 0:
        return Button::Left;
    case 1:
        return Button::Middle;
    case 2:
        return Button::Right;
    default:
        return 0;
    }
}

} // namespace platform::web
