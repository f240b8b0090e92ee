// The table of key names and the modifier prefixes in front of them.
#include "platform/headless/key_names.h"

#include <utility>

namespace platform::headless {
namespace {

// Turns the key names of scripts, and single characters to be typed, into key codes with modifier
// bits. ParseKeyName strips the prefixes and leaves the last part to the name lookup, which tries
// the table first and then a single letter or digit. Names match in lower case only, except that a
// lone letter may be either case and means the same key.
std::optional<Key> NamedKey(std::string_view name) {
    static const std::pair<std::string_view, Key> names[] = {
        {"tab", Key::Tab},
        {"enter", Key::Enter},
        {"escape", Key::Escape},
        {"space", Key::Space},
        {"backspace", Key::Backspace},
        {"delete", Key::Delete},
        {"insert", Key::Insert},
        {"left", Key::Left},
        {"right", Key::Right},
        {"up", Key::Up},
        {"down", Key::Down},
        {"home", Key::Home},
        {"end", Key::End},
        {"pageup", Key::PageUp},
        {"pagedown", Key::PageDown},
        {"shift", Key::Shift},
        {"ctrl", Key::Control},
        {"control", Key::Control},
        {"alt", Key::Alt},
        {"f1", Key::F1},
        {"f2", Key::F2},
        {"f3", Key::F3},
        {"f4", Key::F4},
        {"f8", Key::F8},
        {"f9", Key::F9},
        {"f10", Key::F10},
    };
    for (const auto& [text, key] : names) {
        if (text == name) {
            return key;
        }
    }
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= 'a' && c <= 'z') {
            return LetterKey(static_cast<char>(c - 'a' + 'A'));
        }
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            return LetterKey(c);
        }
    }
    return std::nullopt;
}

} // namespace

// Each turn of the loop removes one prefix: "shift+alt+g" collects Shift, then Alt, and leaves
// "g". An unknown prefix, even an empty one as in "+g", fails the whole name.
std::optional<KeyStroke> ParseKeyName(std::string_view name) {
    KeyStroke stroke;
    for (;;) {
        const std::size_t plus = name.find('+');
        // A plus sign at the very end is no prefix, so "alt+" reaches NamedKey unchanged and is
        // refused there.
        if (plus == std::string_view::npos || plus + 1 == name.size()) {
            break;
        }
        const std::string_view modifier = name.substr(0, plus);
        if (modifier == "alt") {
            stroke.Modifiers |= Modifier::Alt;
        } else if (modifier == "shift") {
            stroke.Modifiers |= Modifier::Shift;
        } else if (modifier == "ctrl") {
            stroke.Modifiers |= Modifier::Control;
        } else {
            return std::nullopt;
        }
        name.remove_prefix(plus + 1);
    }
    const std::optional<Key> key = NamedKey(name);
    if (!key) {
        return std::nullopt;
    }
    stroke.Key = *key;
    return stroke;
}

// Unlike ParseKeyName, a capital here brings Shift with it: "G" is the G key with Shift.
// Punctuation and bytes beyond ASCII give Key::None, on which TypeText sends the text without a
// key.
KeyStroke KeyOfCharacter(char c) {
    if (c >= 'a' && c <= 'z') {
        return {LetterKey(static_cast<char>(c - 'a' + 'A')), 0};
    }
    if (c >= 'A' && c <= 'Z') {
        return {LetterKey(c), Modifier::Shift};
    }
    if (c >= '0' && c <= '9') {
        return {LetterKey(c), 0};
    }
    if (c == ' ') {
        return {Key::Space, 0};
    }
    return {Key::None, 0};
}

} // namespace platform::headless
