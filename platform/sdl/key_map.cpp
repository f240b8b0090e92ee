// The key table: letters and digits by their character, the rest one by one.
#include "platform/sdl/key_map.h"

namespace platform::sdl {

// Stateless translations from SDL's codes, called as the backend handles each event or asks which
// buttons are down. A key or button with no counterpart comes out as Key::None or 0, and the
// backend then drops the event; the modifier and mask versions just leave the unknown bits out.
Key TranslateKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        // The offset from SDLK_a picks the capital: SDLK_c is 2 past it and gives 'C'.
        return LetterKey(static_cast<char>('A' + (key - SDLK_a)));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return LetterKey(static_cast<char>('0' + (key - SDLK_0)));
    }
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        return LetterKey(static_cast<char>('1' + (key - SDLK_KP_1)));
    }
    switch (key) {
    // SDL numbers keypad 0 after keypad 9, so the range above cannot include it.
    case SDLK_KP_0:
        return LetterKey('0');
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_INSERT:
        return Key::Insert;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_PAGEUP:
        return Key::PageUp;
    case SDLK_PAGEDOWN:
        return Key::PageDown;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return Key::Control;
    case SDLK_LALT:
    case SDLK_RALT:
        return Key::Alt;
    case SDLK_F1:
        return Key::F1;
    case SDLK_F2:
        return Key::F2;
    case SDLK_F3:
        return Key::F3;
    case SDLK_F4:
        return Key::F4;
    case SDLK_F8:
        return Key::F8;
    case SDLK_F9:
        return Key::F9;
    case SDLK_F10:
        return Key::F10;
    // F11 would end here too, but the backend takes it for full screen before translating.
    default:
        return Key::None;
    }
}

std::uint8_t TranslateModifiers(Uint16 modifiers) {
    std::uint8_t result = 0;
    // KMOD_SHIFT holds the bits of both the left and the right key, so either one sets the flag;
    // Control and Alt work alike.
    if (modifiers & KMOD_SHIFT) {
        result |= Modifier::Shift;
    }
    if (modifiers & KMOD_CTRL) {
        result |= Modifier::Control;
    }
    if (modifiers & KMOD_ALT) {
        result |= Modifier::Alt;
    }
    return result;
}

std::uint32_t TranslateButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return Button::Left;
    case SDL_BUTTON_RIGHT:
        return Button::Right;
    case SDL_BUTTON_MIDDLE:
        return Button::Middle;
    default:
        return 0;
    }
}

// Several buttons may be down at once, so the bits are gathered: left and right held together give
// Button::Left | Button::Right, and none held gives 0.
std::uint32_t TranslateButtonMask(Uint32 mask) {
    std::uint32_t result = 0;
    if (mask & SDL_BUTTON_LMASK) {
        result |= Button::Left;
    }
    if (mask & SDL_BUTTON_RMASK) {
        result |= Button::Right;
    }
    if (mask & SDL_BUTTON_MMASK) {
        result |= Button::Middle;
    }
    return result;
}

} // namespace platform::sdl
