// Control creation, the registry of their states, groups and the click of a button.
#include "platform/controls/detail/control_state.h"
#include "platform/gui/window.h"

#include <algorithm>
#include <unordered_map>

namespace platform::detail {

namespace {

// Keeps one ControlState per control window and carries out creation, grouping, checking and
// clicking on top of it. CreateControlWindow picks a kind and a window procedure, creates the
// window and then stores its state under the handle; later calls find it through FindControl.
// ClickButton updates checks through SetCheck, which repaints, and then posts a command to the
// parent. The map is a function-local static, so it is built on first use.
std::unordered_map<WindowHandle, ControlState>& Registry() {
    static std::unordered_map<WindowHandle, ControlState> registry;
    return registry;
}

ControlKind KindFor(ControlClass controlClass, std::uint32_t style) {
    switch (controlClass) {
    case ControlClass::Static:
        return ControlKind::Static;
    case ControlClass::Edit:
        return ControlKind::Edit;
    case ControlClass::Button:
        break;
    }
    // The low bits are read as a button type only here, after statics and edits have returned,
    // since they mean something else for a static. A default push button falls to the default case
    // and is told apart later by its stored Style.
    switch (style & ControlTypeMask) {
    case ControlStyle::AutoCheckBox:
        return ControlKind::CheckBox;
    case ControlStyle::GroupBox:
        return ControlKind::GroupBox;
    case ControlStyle::AutoRadioButton:
        return ControlKind::RadioButton;
    default:
        return ControlKind::PushButton;
    }
}

WindowProcedure ProcedureFor(ControlKind kind) {
    switch (kind) {
    case ControlKind::Static:
        return StaticProcedure;
    case ControlKind::Edit:
        return EditProcedure;
    default:
        return ButtonProcedure;
    }
}

} // namespace

// The pointer leads into the map. It stays valid while other controls are added, but not once this
// control is forgotten or the registry is cleared.
ControlState* FindControl(WindowHandle window) {
    const auto found = Registry().find(window);
    return found == Registry().end() ? nullptr : &found->second;
}

void ForgetControl(WindowHandle window) {
    Registry().erase(window);
}

void ResetControls() {
    Registry().clear();
}

WindowHandle CreateControlWindow(WindowHandle parent, std::string_view text, int id,
                                 ControlClass controlClass, std::uint32_t style, Rect bounds) {
    const ControlKind kind = KindFor(controlClass, style);
    ChildWindowOptions options;
    options.Parent = parent;
    options.Text = text;
    options.Id = id;
    options.Style = style | WindowStyle::Visible | WindowStyle::Child;
    options.Bounds = bounds;
    options.Procedure = ProcedureFor(kind);
    const WindowHandle window = CreateChildWindow(options);
    // The handle is the key, so the state can be stored only after creation; until then
    // FindControl returns null for this window. A failed creation stores nothing and returns 0.
    if (window != 0) {
        ControlState state;
        state.Kind = kind;
        state.Style = style;
        state.Edit.SetText(text);
        Registry()[window] = state;
    }
    return window;
}

ControlKind KindOfControl(WindowHandle window) {
    const ControlState* state = FindControl(window);
    // An entry can outlast its window, so the window has to exist as well for the kind to count.
    return state == nullptr || !WindowExists(window) ? ControlKind::None : state->Kind;
}

bool CanTakeFocus(WindowHandle control) {
    const ControlKind kind = KindOfControl(control);
    return kind != ControlKind::None && kind != ControlKind::Static && kind != ControlKind::GroupBox &&
           IsWindowVisible(control) && IsWindowEnabled(control);
}

// Collects children until the next group start and then either stops, if the control is among
// them, or begins again. With children A (group), B, C (group), D, asking for B gives A and B, and
// asking for D gives C and D.
std::vector<WindowHandle> GroupOf(WindowHandle control) {
    std::vector<WindowHandle> group;
    for (WindowHandle child = FirstChild(GetParentWindow(control)); child != 0; child = NextSibling(child)) {
        if ((GetWindowStyle(child) & WindowStyle::Group) != 0) {
            if (std::find(group.begin(), group.end(), control) != group.end()) {
                break;
            }
            group.clear();
        }
        group.push_back(child);
    }
    return group;
}

void ClickButton(WindowHandle button) {
    ControlState* state = FindControl(button);
    if (state == nullptr) {
        return;
    }
    if (state->Kind == ControlKind::CheckBox) {
        SetCheck(button, state->Check == 0 ? 1 : 0);
    } else if (state->Kind == ControlKind::RadioButton) {
        // The others are cleared before this one is checked, so two radio buttons of a group are
        // not shown checked together during the change. Other kinds of control in the group are
        // left alone.
        for (const WindowHandle other : GroupOf(button)) {
            if (other != button && KindOfControl(other) == ControlKind::RadioButton) {
                SetCheck(other, 0);
            }
        }
        SetCheck(button, 1);
    }
    // A push button comes straight here. The checks are already updated, so a parent that calls
    // GetCheck on receiving the command reads the new value. A radio button that was already
    // checked sends the command too.
    Message command;
    command.Window = GetParentWindow(button);
    command.Kind = MessageKind::Command;
    command.CommandId = GetWindowId(button);
    command.Source = button;
    PostMessage(command);
}

char MenuMnemonic(WindowHandle control) {
    return ParseMnemonic(GetWindowText(control)).Letter;
}

} // namespace platform::detail

namespace platform {

void SetCheck(WindowHandle button, int state) {
    detail::ControlState* control = detail::FindControl(button);
    if (control == nullptr) {
        return;
    }
    // Any nonzero value is stored as 1, so the comparison below sees 5 and 1 as the same state and
    // skips the repaint.
    const int check = state != 0 ? 1 : 0;
    if (control->Check != check) {
        control->Check = check;
        detail::PaintButton(button);
    }
}

int GetCheck(WindowHandle button) {
    const detail::ControlState* control = detail::FindControl(button);
    // A window with no stored state reads as unchecked.
    return control == nullptr ? 0 : control->Check;
}

} // namespace platform
