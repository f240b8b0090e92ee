// The keyboard of dialogs: Tab and arrows move the focus, Enter, Space, Escape and mnemonic
// letters press controls, before the message would reach the focused control.
#include "platform/controls/detail/controls.h"
#include "platform/controls/detail/dialog_slots.h"
#include "platform/controls/dialog.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// The platform's own command numbers for Enter without a focused push button, and Escape.
constexpr int DefaultCommandId = 1;
constexpr int CancelCommandId = 2;

std::vector<WindowHandle> Controls(WindowHandle dialog) {
    std::vector<WindowHandle> controls;
    for (WindowHandle child = FirstChild(dialog); child != 0; child = NextSibling(child)) {
        controls.push_back(child);
    }
    return controls;
}

void MoveFocusTo(WindowHandle control) {
    SetFocus(control);
    detail::SelectAllText(control);
}

// The next (or previous) control after from in the list, round the end, that passes the test.
template <typename Test>
WindowHandle Following(const std::vector<WindowHandle>& controls, WindowHandle from, bool backwards,
                       Test test) {
    const int count = static_cast<int>(controls.size());
    const auto at = std::find(controls.begin(), controls.end(), from);
    int index = at == controls.end() ? (backwards ? count : -1) : static_cast<int>(at - controls.begin());
    for (int step = 0; step < count; ++step) {
        index = (index + (backwards ? count - 1 : 1)) % count;
        if (test(controls[index])) {
            return controls[index];
        }
    }
    return 0;
}

bool IsButton(detail::ControlKind kind) {
    return kind == detail::ControlKind::PushButton || kind == detail::ControlKind::CheckBox ||
           kind == detail::ControlKind::RadioButton;
}

bool IsRadioButton(WindowHandle control) {
    return detail::KindOfControl(control) == detail::ControlKind::RadioButton;
}

// Where an arrow key moves on from: within radio buttons the checked one, wherever the focus
// sits (a dialog may show a choice checked while the focus is elsewhere in the group, or
// nowhere), so that the next button along is the one after the choice the player sees.
WindowHandle ArrowStart(WindowHandle focus, const std::vector<WindowHandle>& controls) {
    if (focus != 0 && !IsRadioButton(focus)) {
        return focus;
    }
    const std::vector<WindowHandle> group = focus != 0 ? detail::GroupOf(focus) : controls;
    for (const WindowHandle control : group) {
        if (IsRadioButton(control) && GetCheck(control) != 0 && detail::CanTakeFocus(control)) {
            return control;
        }
    }
    return focus;
}

void MoveInGroup(WindowHandle focus, const std::vector<WindowHandle>& controls, bool backwards) {
    const WindowHandle start = ArrowStart(focus, controls);
    const std::vector<WindowHandle> group = start != 0 ? detail::GroupOf(start) : controls;
    const WindowHandle next = Following(group, start, backwards, detail::CanTakeFocus);
    if (next == 0) {
        return;
    }
    MoveFocusTo(next);
    if (IsRadioButton(next)) {
        detail::ClickButton(next);
    }
}

// A control's mnemonic letter: a button is pressed, a label hands the focus to the control
// that follows it.
bool PressMnemonic(const std::vector<WindowHandle>& controls, char letter) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const WindowHandle control = controls[i];
        if (detail::MenuMnemonic(control) != letter || !IsWindowVisible(control) ||
            !IsWindowEnabled(control)) {
            continue;
        }
        const detail::ControlKind kind = detail::KindOfControl(control);
        if (IsButton(kind)) {
            MoveFocusTo(control);
            detail::ClickButton(control);
            return true;
        }
        if (kind == detail::ControlKind::Static || kind == detail::ControlKind::GroupBox) {
            const WindowHandle next = Following(controls, control, false, detail::CanTakeFocus);
            if (next != 0) {
                MoveFocusTo(next);
            }
            return true;
        }
    }
    return false;
}

bool HandleKey(WindowHandle dialog, const Message& message) {
    const std::vector<WindowHandle> controls = Controls(dialog);
    const WindowHandle focused = FocusWindow();
    const WindowHandle focus = GetParentWindow(focused) == dialog ? focused : 0;
    const detail::ControlKind kind = detail::KindOfControl(focus);
    const bool isEdit = kind == detail::ControlKind::Edit;
    const bool shift = (message.Modifiers & Modifier::Shift) != 0;
    switch (message.KeyCode) {
    case Key::Tab: {
        const auto tabStop = [](WindowHandle control) {
            return (GetWindowStyle(control) & WindowStyle::TabStop) != 0 && detail::CanTakeFocus(control);
        };
        if (const WindowHandle next = Following(controls, focus, shift, tabStop); next != 0) {
            MoveFocusTo(next);
        }
        return true;
    }
    case Key::Left:
    case Key::Up:
    case Key::Right:
    case Key::Down:
        if (isEdit) {
            return false; // the edit control moves its caret
        }
        MoveInGroup(focus, controls, message.KeyCode == Key::Left || message.KeyCode == Key::Up);
        return true;
    case Key::Enter:
        if (kind == detail::ControlKind::PushButton) {
            detail::ClickButton(focus);
        } else {
            PostCommand(dialog, DefaultCommandId);
        }
        return true;
    case Key::Escape:
        PostCommand(dialog, CancelCommandId);
        return true;
    case Key::Space:
        if (!IsButton(kind)) {
            return false;
        }
        detail::ClickButton(focus);
        return true;
    default:
        break;
    }
    const int code = static_cast<int>(message.KeyCode) - static_cast<int>(Key::Letter);
    const bool letterOrDigit = (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9');
    const bool alt = (message.Modifiers & Modifier::Alt) != 0;
    if (!letterOrDigit || (isEdit && !alt) || (message.Modifiers & Modifier::Control) != 0) {
        return false;
    }
    return PressMnemonic(controls, static_cast<char>(code));
}

} // namespace

bool OfferToDialogs(const Message& message) {
    if (message.Kind != MessageKind::KeyDown) {
        return false;
    }
    const WindowHandle dialog = detail::DialogOfWindow(message.Window);
    if (dialog == 0 || !IsWindowVisible(dialog) || !IsWindowEnabled(dialog)) {
        return false;
    }
    return HandleKey(dialog, message);
}

} // namespace platform
