// The "button" control: push buttons, check boxes, radio buttons and group boxes, drawn and
// tracked under the mouse.
#include "platform/controls/detail/control_drawing.h"
#include "platform/controls/detail/control_state.h"
#include "platform/gui/window.h"

namespace platform::detail {

namespace {

// Draws the button kinds and turns mouse and focus messages into presses and clicks.
// ButtonProcedure looks up the button's ControlState, changes its Pressed and Tracking flags and
// calls PaintButton, which picks a painter by Kind. The painters only read the state, so a flag
// has to be set before the repaint that should show it. A press starts at button down, follows the
// pointer while the window holds the capture, and ends at button up, which calls ClickButton if
// the pointer is still inside.
constexpr int CheckBoxSize = 13;
constexpr int RadioSize = 12;
constexpr int TextGap = 5; // between a check box or radio circle and its text

bool HasFocus(WindowHandle window) {
    return FocusWindow() == window;
}

// A push button shows the heavier border while it has the focus, and a default push button
// shows it while the focus is on no other push button of the dialog.
bool ShowsDefault(WindowHandle button, const ControlState& state) {
    // The answer depends on the focus at the moment of painting and is not stored, so a focus
    // change shows only after a repaint. With the focus on a check box, the default push button
    // keeps its heavy border; with it on a sibling push button, that one has the border instead.
    const WindowHandle focus = FocusWindow();
    if (focus == button) {
        return true;
    }
    // The parents are compared so that a focused push button in another dialog does not take the
    // border away from this one.
    const bool otherPushFocused =
        KindOfControl(focus) == ControlKind::PushButton && GetParentWindow(focus) == GetParentWindow(button);
    return (state.Style & ControlTypeMask) == ControlStyle::DefaultPushButton && !otherPushFocused;
}

Colour TextColourOf(WindowHandle window) {
    return IsWindowEnabled(window) ? InkColour : GreyTextColour;
}

void PaintPushButton(WindowHandle button, const ControlState& state) {
    const Size size = ClientSize(button);
    Canvas canvas(size);
    const SurfaceHandle surface = canvas.Surface();
    const int w = size.Width;
    const int h = size.Height;
    FillRect(surface, {0, 0, w, h}, FaceColour);
    // The outline leaves out its corner pixels, which rounds the button off against the dialog.
    for (const Point corner : {Point{0, 0}, Point{w - 1, 0}, Point{0, h - 1}, Point{w - 1, h - 1}}) {
        FillPixel(surface, corner.X, corner.Y, DialogColour);
    }
    // Each edge stops one pixel short of the corners, because a full-length edge would paint over
    // the corner pixels just set to the dialog colour.
    FillRect(surface, {1, 0, w - 1, 1}, InkColour);
    FillRect(surface, {1, h - 1, w - 1, h}, InkColour);
    FillRect(surface, {0, 1, 1, h - 1}, InkColour);
    FillRect(surface, {w - 1, 1, w, h - 1}, InkColour);
    Rect inner{1, 1, w - 1, h - 1};
    // The heavier border is a second ink frame just inside the outline. The bevel then moves in by
    // one pixel, so it is drawn within the border and not over it.
    if (ShowsDefault(button, state)) {
        DrawFrame(surface, inner, InkColour);
        inner = {2, 2, w - 2, h - 2};
    }
    int shift = 0;
    // A pressed face has a single shadow line along the top and left and no highlight. The text
    // and its focus rectangle move one pixel right and down with it through shift.
    if (state.Pressed) {
        FillRect(surface, {inner.Left, inner.Top, inner.Right, inner.Top + 1}, ShadowColour);
        FillRect(surface, {inner.Left, inner.Top, inner.Left + 1, inner.Bottom}, ShadowColour);
        shift = 1;
    } else {
        // The shadow is two pixels deep and the highlight one. The highlight stops two pixels
        // short of the right and bottom, so the strips never overlap: with inner {1, 1, 79, 23}
        // the shadow takes columns 77 and 78, and the top highlight runs from column 1 to 76.
        FillRect(surface, {inner.Left, inner.Bottom - 2, inner.Right, inner.Bottom}, ShadowColour);
        FillRect(surface, {inner.Right - 2, inner.Top, inner.Right, inner.Bottom}, ShadowColour);
        FillRect(surface, {inner.Left, inner.Top, inner.Right - 2, inner.Top + 1}, HighlightColour);
        FillRect(surface, {inner.Left, inner.Top, inner.Left + 1, inner.Bottom - 2}, HighlightColour);
    }
    const MnemonicText text = ParseMnemonic(GetWindowText(button));
    const int textWidth = TextWidth(text.Plain);
    const int fontHeight = SystemFontMetrics().Height;
    // Centres the text: a 30-pixel text on an 80-pixel button starts at x = 25, or at 26 while
    // pressed.
    const int x = (w - textWidth) / 2 + shift;
    const int y = (h - fontHeight) / 2 + shift;
    DrawMnemonicText(surface, x, y, text, TextColourOf(button));
    if (HasFocus(button)) {
        // The rectangle sits two pixels outside the text at the sides and one above and below, but
        // is held inside the bevel. A caption wider than the button therefore cannot push it onto
        // the highlight or the shadow.
        const Rect around{std::max(x - 2, inner.Left + 1), std::max(y - 1, inner.Top + 1),
                          std::min(x + textWidth + 2, inner.Right - 2),
                          std::min(y + fontHeight + 1, inner.Bottom - 2)};
        DrawFocusRect(surface, around);
    }
    canvas.CopyTo(button);
}

// The text beside a check box or radio circle, with the focus shown around it.
void DrawLabel(SurfaceHandle surface, WindowHandle button, int x, Size size) {
    const MnemonicText text = ParseMnemonic(GetWindowText(button));
    const int fontHeight = SystemFontMetrics().Height;
    const int y = (size.Height - fontHeight) / 2;
    DrawMnemonicText(surface, x, y, text, TextColourOf(button));
    if (HasFocus(button)) {
        // The rectangle starts two pixels left of the text, which still leaves part of TextGap
        // free beside the mark. Its right side is cut at the control's width when the text is
        // longer than the control.
        DrawFocusRect(surface,
                      {x - 2, y, std::min(x + TextWidth(text.Plain) + 2, size.Width), y + fontHeight});
    }
}

// A check box or radio button: its mark, drawn with its top at the given y down the left side,
// and its text beside it.
template <typename DrawMark>
void PaintMarked(WindowHandle button, int markSize, DrawMark drawMark) {
    const Size size = ClientSize(button);
    Canvas canvas(size);
    const SurfaceHandle surface = canvas.Surface();
    FillRect(surface, {0, 0, size.Width, size.Height}, DialogColour);
    // Centres the mark vertically, rounding down: a 13-pixel box in a control 20 pixels high gets
    // top = 3.
    drawMark(surface, (size.Height - markSize) / 2);
    DrawLabel(surface, button, markSize + TextGap, size);
    canvas.CopyTo(button);
}

void PaintCheckBox(WindowHandle button, const ControlState& state) {
    PaintMarked(button, CheckBoxSize, [&](SurfaceHandle surface, int top) {
        const Rect box{0, top, CheckBoxSize, top + CheckBoxSize};
        // The inside turns to the face colour while pressed, which is the only sign of a held
        // button here; the check mark itself changes only when the click goes through.
        FillRect(surface, box, state.Pressed ? FaceColour : WindowColour);
        DrawFrame(surface, box, InkColour);
        if (state.Check != 0) {
            // The old check box is crossed, not ticked.
            for (int i = 2; i < CheckBoxSize - 2; ++i) {
                FillPixel(surface, i, top + i, InkColour);
                FillPixel(surface, CheckBoxSize - 1 - i, top + i, InkColour);
            }
        }
    });
}

void PaintRadioButton(WindowHandle button, const ControlState& state) {
    PaintMarked(button, RadioSize, [&](SurfaceHandle surface, int top) {
        DrawArt(surface, 0, top,
                {
                    "....KKKK....",
                    "..KKWWWWKK..",
                    ".KWWWWWWWWK.",
                    ".KWWWWWWWWK.",
                    "KWWWWWWWWWWK",
                    "KWWWWWWWWWWK",
                    "KWWWWWWWWWWK",
                    "KWWWWWWWWWWK",
                    ".KWWWWWWWWK.",
                    ".KWWWWWWWWK.",
                    "..KKWWWWKK..",
                    "....KKKK....",
                },
                {{'K', InkColour}, {'W', state.Pressed ? FaceColour : WindowColour}});
        if (state.Check != 0) {
            // The dot is 6 pixels wide, so an offset of 3 centres it in the 12-pixel circle, with
            // 3 pixels left on each side.
            DrawArt(surface, 3, top + 3, {".KKKK.", "KKKKKK", "KKKKKK", "KKKKKK", "KKKKKK", ".KKKK."},
                    {{'K', InkColour}});
        }
    });
}

// A frame with its caption set into the top line; the inside is left as it is, because the
// controls it frames show through it.
void PaintGroupBox(WindowHandle box) {
    const Size size = ClientSize(box);
    const SurfaceHandle surface = WindowSurface(box);
    const MnemonicText text = ParseMnemonic(GetWindowText(box));
    const int fontHeight = SystemFontMetrics().Height;
    // The frame's top edge runs through the middle of the caption's height, so the caption has to
    // be drawn after the frame to cover that part of it.
    const int line = fontHeight / 2;
    DrawFrame(surface, {0, line, size.Width, size.Height}, InkColour);
    if (!text.Plain.empty()) {
        constexpr int textLeft = 8;
        // Leaves 8 pixels free on both sides. In a box 100 pixels wide the text gets at most 84,
        // the canvas is 88 wide and covers x = 6 to 93; a longer caption is cut off at the canvas
        // edge.
        const int textWidth = std::min(TextWidth(text.Plain), size.Width - 2 * textLeft);
        Canvas canvas({textWidth + 4, fontHeight});
        // The dialog colour behind the text, two pixels wider on each side, is what makes the gap
        // in the frame line.
        FillRect(canvas.Surface(), {0, 0, textWidth + 4, fontHeight}, DialogColour);
        DrawMnemonicText(canvas.Surface(), 2, 0, text, TextColourOf(box));
        canvas.CopyTo(box, textLeft - 2, 0);
    }
}

// The default look of the push buttons follows the focus, so they all repaint when it moves.
void RepaintPushButtons(WindowHandle parent) {
    for (WindowHandle child = FirstChild(parent); child != 0; child = NextSibling(child)) {
        if (KindOfControl(child) == ControlKind::PushButton) {
            PaintButton(child);
        }
    }
}

bool IsLeft(const Message& message) {
    return message.ChangedButton == Button::Left;
}

// Tests against a rectangle that starts at (0, 0), so the message's position must be relative to
// the window's client area.
bool Inside(const Message& message) {
    const Size size = ClientSize(message.Window);
    return Rect{0, 0, size.Width, size.Height}.Contains(message.Position);
}

} // namespace

// Looks the state up afresh and does nothing for an unknown or hidden window, so callers may ask
// for a repaint without checking either.
void PaintButton(WindowHandle button) {
    const ControlState* state = FindControl(button);
    if (state == nullptr || !IsWindowVisible(button)) {
        return;
    }
    switch (state->Kind) {
    case ControlKind::PushButton:
        PaintPushButton(button, *state);
        break;
    case ControlKind::CheckBox:
        PaintCheckBox(button, *state);
        break;
    case ControlKind::RadioButton:
        PaintRadioButton(button, *state);
        break;
    case ControlKind::GroupBox:
        PaintGroupBox(button);
        break;
    default:
        break;
    }
}

void ButtonProcedure(const Message& message) {
    const WindowHandle button = message.Window;
    ControlState* state = FindControl(button);
    if (state == nullptr) {
        DefaultWindowProcedure(message);
        return;
    }
    switch (message.Kind) {
    case MessageKind::Paint:
        PaintButton(button);
        break;
    case MessageKind::ButtonDown:
    // A double click counts as a press too, so the release after it clicks once more and a check
    // box toggles on both clicks of a fast pair.
    case MessageKind::DoubleClick:
        if (IsLeft(message) && state->Kind != ControlKind::GroupBox) {
            SetFocus(button);
            // With the capture, moves and the release still arrive here when the pointer has left
            // the button, which the tracking below relies on.
            SetCapture(button);
            state->Tracking = true;
            state->Pressed = true;
            PaintButton(button);
        }
        break;
    case MessageKind::PointerMove:
        if (state->Tracking) {
            // Dragging off the button lifts it and dragging back pushes it in again, with Tracking
            // set throughout. It repaints only when the look changes, not on each move.
            const bool pressed = Inside(message) && (message.Buttons & Button::Left) != 0;
            if (pressed != state->Pressed) {
                state->Pressed = pressed;
                PaintButton(button);
            }
        }
        break;
    case MessageKind::ButtonUp:
        if (state->Tracking && IsLeft(message)) {
            state->Tracking = false;
            if (CaptureWindow() == button) {
                ReleaseCapture();
            }
            // The result is taken before Pressed is cleared, because it depends on it. The button
            // is drawn raised before the click is carried out, and a release outside ends the
            // press without a click.
            const bool released = state->Pressed && Inside(message);
            state->Pressed = false;
            PaintButton(button);
            if (released) {
                ClickButton(button);
            }
        }
        break;
    case MessageKind::FocusGained:
    case MessageKind::FocusLost:
        // The button repaints itself first because RepaintPushButtons skips check boxes and radio
        // buttons, whose focus rectangle has to change as well.
        PaintButton(button);
        RepaintPushButtons(GetParentWindow(button));
        break;
    case MessageKind::Destroy:
        // This erases the entry that state points to, so state must not be used after it.
        ForgetControl(button);
        break;
    default:
        DefaultWindowProcedure(message);
        break;
    }
}

} // namespace platform::detail
