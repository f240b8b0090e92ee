// Dialog windows in numbered slots: creation, controls, showing, closing, default procedure.
#include "platform/controls/detail/dialog_slots.h"

#include "platform/controls/detail/control_drawing.h"
#include "platform/controls/detail/controls.h"
#include "platform/controls/dialog.h"

#include <array>
#include <cstdio>

namespace platform {

namespace {

// Keeps dialogs under small numbers in one static table of window handles. Creating a dialog
// empties its slot, makes the window and records the handle; the calls that take a number then go
// through DialogWindow, which forgets a handle whose window is gone. Showing a dialog paints its
// face at once and leaves a flag that DefaultDialogProcedure uses up at the next Paint. The
// keyboard code comes from the other side: DialogOfWindow climbs from a focused control to the
// dialog that holds it.
struct DialogSlot {
    WindowHandle Window = 0;
    // The client was filled when the dialog was shown; its first repaint must not fill it
    // again, or it would wipe what the program drew into the dialog right after showing it.
    bool Filled = false;
};

std::array<DialogSlot, DialogSlotCount>& Slots() {
    static std::array<DialogSlot, DialogSlotCount> slots;
    return slots;
}

bool InRange(int number) {
    return number >= 0 && number < DialogSlotCount;
}

DialogSlot* SlotOf(WindowHandle window) {
    for (DialogSlot& slot : Slots()) {
        // An empty slot holds 0, so without the zero test a window of 0 would match the first free
        // slot.
        if (window != 0 && slot.Window == window) {
            return &slot;
        }
    }
    return nullptr;
}

void FillFace(WindowHandle dialog) {
    const Size size = ClientSize(dialog);
    FillRect(WindowSurface(dialog), {0, 0, size.Width, size.Height}, detail::DialogColour);
}

} // namespace

WindowHandle CreateDialogWindow(int number, Rect outer, std::string_view caption, std::uint32_t style,
                                WindowProcedure procedure) {
    if (!InRange(number)) {
        std::fprintf(stderr, "ruxo: dialog number %d is outside 0 to %d\n", number, DialogSlotCount - 1);
        return 0;
    }
    CloseDialog(number);
    TopWindowOptions options;
    options.Caption = caption;
    options.Outer = outer;
    options.Style = style | WindowStyle::Popup | WindowStyle::Caption;
    options.Procedure = procedure != nullptr ? procedure : DefaultDialogProcedure;
    // The handle is recorded once CreateTopWindow has returned; a message handled during creation
    // finds no slot and goes straight to DefaultWindowProcedure. A result of 0 leaves the slot
    // empty.
    Slots()[number] = {CreateTopWindow(options), false};
    return Slots()[number].Window;
}

void DefaultDialogProcedure(const Message& message) {
    DialogSlot* slot = SlotOf(message.Window);
    if (message.Kind == MessageKind::Paint && slot != nullptr) {
        if (slot->Filled) {
            // One Paint uses the flag up, so later repaints fill the face again.
            slot->Filled = false;
        } else {
            FillFace(message.Window);
        }
    } else if (message.Kind == MessageKind::Destroy && slot != nullptr) {
        *slot = {};
    }
    DefaultWindowProcedure(message);
}

WindowHandle CreateControl(int number, std::string_view text, int id, ControlClass controlClass,
                           std::uint32_t style, Rect bounds) {
    const WindowHandle dialog = DialogWindow(number);
    if (dialog == 0) {
        return 0;
    }
    return detail::CreateControlWindow(dialog, text, id, controlClass, style, bounds);
}

void ShowDialog(int number) {
    const WindowHandle dialog = DialogWindow(number);
    if (dialog == 0) {
        return;
    }
    ShowWindow(dialog, true);
    BringToFront(dialog);
    FillFace(dialog);
    Slots()[number].Filled = true;
    for (WindowHandle child = FirstChild(dialog); child != 0; child = NextSibling(child)) {
        if ((GetWindowStyle(child) & WindowStyle::TabStop) != 0 && detail::CanTakeFocus(child)) {
            SetFocus(child);
            detail::SelectAllText(child);
            return;
        }
    }
    // No control takes the focus; the dialog holds it so that its keys still reach it.
    if (detail::DialogOfWindow(FocusWindow()) != dialog) {
        SetFocus(dialog);
    }
}

void CloseDialog(int number) {
    if (!InRange(number)) {
        return;
    }
    const WindowHandle dialog = Slots()[number].Window;
    // Cleared before the window is destroyed, so code run by the destruction no longer finds this
    // dialog in the table.
    Slots()[number] = {};
    if (dialog != 0 && WindowExists(dialog)) {
        DestroyWindow(dialog);
    }
}

WindowHandle DialogWindow(int number) {
    if (!InRange(number)) {
        return 0;
    }
    DialogSlot& slot = Slots()[number];
    // A window can be destroyed without CloseDialog, and a program's own procedure need not pass
    // Destroy on, so the handle is checked at each lookup.
    if (slot.Window != 0 && !WindowExists(slot.Window)) {
        slot = {};
    }
    return slot.Window;
}

int DialogNumberOf(WindowHandle window) {
    for (int number = 0; number < DialogSlotCount; ++number) {
        if (window != 0 && DialogWindow(number) == window) {
            return number;
        }
    }
    return -1;
}

WindowHandle ControlHandle(int number, int id) {
    const WindowHandle dialog = DialogWindow(number);
    return dialog == 0 ? 0 : GetChildById(dialog, id);
}

} // namespace platform

namespace platform::detail {

// The window itself is tried first, then its parents; the result is 0 when none of them is in a
// slot.
WindowHandle DialogOfWindow(WindowHandle window) {
    while (window != 0 && DialogNumberOf(window) < 0) {
        window = GetParentWindow(window);
    }
    return window;
}

// Forgets the handles without destroying their windows.
void ResetDialogSlots() {
    Slots().fill({});
}

} // namespace platform::detail
