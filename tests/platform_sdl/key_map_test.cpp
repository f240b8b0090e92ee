// SDL's keys, modifiers and buttons in the platform's terms, and the ones left out.
#include "platform/sdl/key_map.h"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

// Tables of SDL values paired with expected platform values are run through the key, modifier and
// button translators. Inputs without a counterpart must come back as Key::None or 0, not as a
// neighbouring value. A failed row is reported and the loop goes on, so one run shows all the
// wrong rows. The tests share no state and can run in any order.
TEST(KeyMap, KeysTranslate) {
    struct Case {
        SDL_Keycode Sdl;
        Key Expected;
    };
    // Several SDL keys may give one platform key, as both Shift keys do. SDL numbers the keypad 1
    // to 9 and then 0, so SDLK_KP_0 needs its own row beside SDLK_KP_1 and SDLK_KP_9. The last two
    // rows are the codes just outside the letters, 96 and 123, which catch a range test that is
    // off by one.
    const Case cases[] = {
        {SDLK_a, LetterKey('A')},
        {SDLK_g, LetterKey('G')},
        {SDLK_z, LetterKey('Z')},
        {SDLK_0, LetterKey('0')},
        {SDLK_9, LetterKey('9')},
        {SDLK_KP_0, LetterKey('0')},
        {SDLK_KP_1, LetterKey('1')},
        {SDLK_KP_9, LetterKey('9')},
        {SDLK_TAB, Key::Tab},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_SPACE, Key::Space},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},
        {SDLK_INSERT, Key::Insert},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
        {SDLK_PAGEUP, Key::PageUp},
        {SDLK_PAGEDOWN, Key::PageDown},
        {SDLK_LSHIFT, Key::Shift},
        {SDLK_RSHIFT, Key::Shift},
        {SDLK_LCTRL, Key::Control},
        {SDLK_RCTRL, Key::Control},
        {SDLK_LALT, Key::Alt},
        {SDLK_RALT, Key::Alt},
        {SDLK_F1, Key::F1},
        {SDLK_F4, Key::F4},
        {SDLK_F10, Key::F10},
        {SDLK_F2, Key::F2},
        {SDLK_F9, Key::F9},
        // Keys the program has no use for.
        {SDLK_F7, Key::None},
        {SDLK_F11, Key::None},
        {SDLK_KP_PERIOD, Key::None},
        {SDLK_CAPSLOCK, Key::None},
        {SDLK_LGUI, Key::None},
        {SDLK_UNKNOWN, Key::None},
        {SDLK_a - 1, Key::None},
        {SDLK_z + 1, Key::None},
    };
    for (const Case& c : cases) {
        // The number is printed too, because SDL_GetKeyName gives an empty string for a key
        // without a name.
        EXPECT_EQ(TranslateKey(c.Sdl), c.Expected) << SDL_GetKeyName(c.Sdl) << " (" << c.Sdl << ")";
    }
}

TEST(KeyMap, ModifiersTranslateAndLocksAreLeftOut) {
    struct Case {
        Uint16 Sdl;
        std::uint8_t Expected;
    };
    // Left and right bits fold into one flag: KMOD_CTRL | KMOD_ALT | KMOD_SHIFT sets six bits and
    // expects three flags.
    const Case cases[] = {
        {KMOD_NONE, 0},
        {KMOD_LSHIFT, Modifier::Shift},
        {KMOD_RSHIFT, Modifier::Shift},
        {KMOD_LCTRL, Modifier::Control},
        {KMOD_RCTRL, Modifier::Control},
        {KMOD_LALT, Modifier::Alt},
        {KMOD_RALT, Modifier::Alt},
        {KMOD_LALT | KMOD_RSHIFT, Modifier::Alt | Modifier::Shift},
        {KMOD_CTRL | KMOD_ALT | KMOD_SHIFT, Modifier::Control | Modifier::Alt | Modifier::Shift},
        {KMOD_NUM | KMOD_CAPS | KMOD_GUI | KMOD_MODE, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TranslateModifiers(c.Sdl), c.Expected) << std::hex << c.Sdl;
    }
}

TEST(KeyMap, ButtonsAndButtonMasksTranslate) {
    struct Case {
        Uint8 Sdl;
        std::uint32_t Expected;
    };
    const Case cases[] = {
        {SDL_BUTTON_LEFT, Button::Left},
        {SDL_BUTTON_RIGHT, Button::Right},
        {SDL_BUTTON_MIDDLE, Button::Middle},
        {SDL_BUTTON_X1, 0},
        {SDL_BUTTON_X2, 0},
        {0, 0},
    };
    for (const Case& c : cases) {
        // A Uint8 would print as a character, so it is widened to int.
        EXPECT_EQ(TranslateButton(c.Sdl), c.Expected) << int{c.Sdl};
        // SDL_BUTTON(n) is 1 << (n - 1), so button 3 becomes mask 4. Button 0 would shift by -1,
        // hence the plain empty mask for it.
        EXPECT_EQ(TranslateButtonMask(c.Sdl == 0 ? 0 : SDL_BUTTON(c.Sdl)), c.Expected) << int{c.Sdl};
    }
    // Bits are translated one by one: the mask 1 | 4 | 8 keeps left and right, and the X1 bit adds
    // nothing.
    EXPECT_EQ(TranslateButtonMask(SDL_BUTTON_LMASK | SDL_BUTTON_RMASK | SDL_BUTTON_X1MASK),
              Button::Left | Button::Right);
}

} // namespace
} // namespace platform::sdl
