// The browser's keys, modifiers and buttons in the platform's terms, as pages of different
// layouts report them.
#include "platform/web/key_map.h"

#include <gtest/gtest.h>

namespace {

using platform::Key;
using platform::LetterKey;
namespace Modifier = platform::Modifier;

// Feeds literal DOM values to the translators of keys, modifiers, mouse buttons and text input and
// compares the platform values that come back. The calls are free functions that get their whole
// input as arguments, so a row needs no setup. Most checks are rows of a local table walked by one
// loop, which makes a new case one more line; the modifier checks are written out singly.
struct KeyCase {
    const char* DomKey;
    const char* Code;
    Key Expected;
};

// The rows fix which of the two strings decides. A Latin letter or a known name in DomKey wins
// over the place: "q" on KeyA is Q, and "Home" on Numpad7 is Home, not 7. When DomKey says nothing
// usable, Code decides, and must fit exactly: KeyAB and Numpad10 give None.
TEST(WebKeyMap, TranslatesKeysByNameMeaningOrPlace) {
    const KeyCase cases[] = {
        {"a", "KeyA", LetterKey('A')},
        {"Z", "KeyZ", LetterKey('Z')}, // with Shift
        {"q", "KeyA", LetterKey('Q')}, // a French layout: the letter printed, for the mnemonics
        {"ф", "KeyA", LetterKey('A')}, // no Latin letter there: by place
        {"1", "Digit1", LetterKey('1')},
        {"!", "Digit1", LetterKey('1')}, // Shift+1
        {"&", "Digit1", LetterKey('1')}, // a French layout's unshifted digit row
        {"7", "Numpad7", LetterKey('7')},
        {"Home", "Numpad7", Key::Home}, // Num Lock off
        {"ArrowLeft", "Numpad4", Key::Left},
        {"0", "Numpad0", LetterKey('0')},
        {"Enter", "Enter", Key::Enter},
        {"Enter", "NumpadEnter", Key::Enter},
        {"Tab", "Tab", Key::Tab},
        {"Escape", "Escape", Key::Escape},
        {" ", "Space", Key::Space},
        {"Backspace", "Backspace", Key::Backspace},
        {"Delete", "Delete", Key::Delete},
        {"Insert", "Insert", Key::Insert},
        {"ArrowRight", "ArrowRight", Key::Right},
        {"ArrowUp", "ArrowUp", Key::Up},
        {"ArrowDown", "ArrowDown", Key::Down},
        {"End", "End", Key::End},
        {"PageUp", "PageUp", Key::PageUp},
        {"PageDown", "PageDown", Key::PageDown},
        {"Shift", "ShiftRight", Key::Shift},
        {"Control", "ControlLeft", Key::Control},
        {"Alt", "AltLeft", Key::Alt},
        {"F1", "F1", Key::F1},
        {"F4", "F4", Key::F4},
        {"F10", "F10", Key::F10},
        {"F2", "F2", Key::F2},
        {"F9", "F9", Key::F9},
        {"F7", "F7", Key::None},
        {"Meta", "MetaLeft", Key::None},
        {"AltGraph", "AltRight", Key::None},
        {"-", "Minus", Key::None},
        {"Dead", "BracketLeft", Key::None},
        {"", "", Key::None},
        {"Keyboard", "KeyAB", Key::None}, // near misses of the codes
        {"x", "Digit", LetterKey('X')},
        {"+", "Numpad10", Key::None},
    };
    for (const KeyCase& c : cases) {
        // Both arguments are plain strings, so swapping them would still compile; DomKey goes
        // first.
        EXPECT_EQ(platform::web::TranslateKey(c.DomKey, c.Code), c.Expected) << c.DomKey << " " << c.Code;
    }
}

// Setting one flag at a time ties each argument to its own modifier, in the order Shift, Control,
// Alt.
TEST(WebKeyMap, ModifiersAndButtons) {
    EXPECT_EQ(platform::web::TranslateModifiers(false, false, false), 0);
    EXPECT_EQ(platform::web::TranslateModifiers(true, false, false), Modifier::Shift);
    EXPECT_EQ(platform::web::TranslateModifiers(false, true, false), Modifier::Control);
    EXPECT_EQ(platform::web::TranslateModifiers(false, false, true), Modifier::Alt);
    // The three together must give the union, with no flag hiding another.
    EXPECT_EQ(platform::web::TranslateModifiers(true, true, true),
              Modifier::Shift | Modifier::Control | Modifier::Alt);

    // The DOM counts the middle button as 1 and the right one as 2. Numbers without a platform
    // button, negative ones included, give 0.
    const std::pair<int, std::uint32_t> buttons[] = {{0, platform::Button::Left},
                                                     {1, platform::Button::Middle},
                                                     {2, platform::Button::Right},
                                                     {3, 0},
                                                     {4, 0},
                                                     {-1, 0}};
    for (auto [dom, expected] : buttons) {
        EXPECT_EQ(platform::web::TranslateButton(dom), expected) << dom;
    }
}

struct TextCase {
    const char* DomKey;
    std::uint8_t Modifiers;
    bool Types;
};

// Characters count here, not bytes: "€" and "éa" are both three bytes long, yet only the first
// types. A single control character such as 0x7f or 0x1b does not type, and Shift does not stop a
// letter.
TEST(WebKeyMap, OnlyOneCharacterWithoutCtrlOrAltTypesText) {
    const TextCase cases[] = {
        {"a", 0, true},
        {"A", Modifier::Shift, true},
        {"7", 0, true},
        {" ", 0, true},
        {"é", 0, true}, // two bytes
        {"€", 0, true}, // three
        {"😀", 0, true}, // four
        {"a", Modifier::Control, false},
        {"g", Modifier::Alt, false},
        {"Enter", 0, false},
        {"Tab", 0, false},
        {"F1", 0, false},
        {"", 0, false},
        {"ab", 0, false},
        {"éa", 0, false},
        {"\x7f", 0, false},
        {"\x1b", 0, false},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(platform::web::TypesText(c.DomKey, c.Modifiers), c.Types) << c.DomKey;
    }
}

} // namespace
