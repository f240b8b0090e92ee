// The "edit" control: one line of text with caret, selection, mouse and clipboard.
#include "platform/controls/detail/control_drawing.h"
#include "platform/controls/detail/control_state.h"
#include "platform/core/backend.h"
#include "platform/gui/window.h"

#include <algorithm>

namespace platform::detail {

namespace {

// Runs a one-line text field by joining three things: the window text the program sees, the
// EditLine model that holds caret and selection, and the picture on screen. A message finds its
// ControlState, brings the model up to date where needed, changes it, and ends in Commit, which
// writes the text back, scrolls to the caret and repaints. Painting reads the window text again
// first, so a change to the model must be written back before it is painted. The model holds
// Latin-1, one byte per character, and text is converted where it meets the clipboard or typed
// input.
constexpr int TextMargin = 2; // between the edge (or the border the window has) and the text

Rect TextArea(WindowHandle edit) {
    const Size size = ClientSize(edit);
    // The right edge is held at TextMargin or more, so a very narrow field gets a width of 0 and
    // not a negative one: a client 3 wide gives max(2, 1) = 2.
    return {TextMargin, 0, std::max(TextMargin, size.Width - TextMargin), size.Height};
}

// The window text is what the program reads and writes; the model follows it when the
// program has changed it.
void FollowWindowText(WindowHandle edit, ControlState& state) {
    const std::string text = GetWindowText(edit);
    // SetText moves the caret to the end and drops the selection, so it must not run when the text
    // is unchanged; otherwise each repaint would lose the caret's place.
    if (text != state.Edit.Text()) {
        state.Edit.SetText(text);
    }
}

void Commit(WindowHandle edit, ControlState& state) {
    // Written back before PaintEdit, whose FollowWindowText would otherwise put the old window
    // text into the model and undo the edit. The comparison spares a SetWindowText when just the
    // caret or selection moved.
    if (GetWindowText(edit) != state.Edit.Text()) {
        SetWindowText(edit, state.Edit.Text());
    }
    state.Edit.KeepCaretVisible(TextArea(edit).Width(), TextWidth);
    PaintEdit(edit);
}

std::size_t OffsetAt(WindowHandle edit, const ControlState& state, Point position) {
    return state.Edit.OffsetAtX(position.X - TextArea(edit).Left, TextWidth);
}

void Copy(const EditLine& line) {
    // Without a selection the clipboard keeps what it had.
    if (line.HasSelection()) {
        CurrentBackend().SetClipboardText(Utf8FromLatin1(line.SelectedText()));
    }
}

// Editing keys; false for keys the control leaves alone.
bool HandleKey(ControlState& state, const Message& message) {
    EditLine& line = state.Edit;
    const bool shift = (message.Modifiers & Modifier::Shift) != 0;
    const bool control = (message.Modifiers & Modifier::Control) != 0;
    switch (message.KeyCode) {
    case Key::Left:
        line.MoveLeft(shift);
        return true;
    case Key::Right:
        line.MoveRight(shift);
        return true;
    case Key::Home:
        line.MoveHome(shift);
        return true;
    case Key::End:
        line.MoveEnd(shift);
        return true;
    case Key::Backspace:
        line.Backspace();
        return true;
    case Key::Delete:
        // Shift+Delete cuts, Control+Insert copies and Shift+Insert pastes, the older twins of
        // Control+X, C and V. Shift+Delete without a selection changes nothing.
        if (shift) {
            Copy(line);
            line.DeleteSelection();
        } else {
            line.Delete();
        }
        return true;
    case Key::Insert:
        if (control) {
            Copy(line);
        } else if (shift) {
            line.Insert(Latin1FromUtf8(CurrentBackend().ClipboardText()));
        }
        // Insert on its own is not handled, so the caller does not commit or repaint.
        return control || shift;
    default:
        break;
    }
    if (!control) {
        return false;
    }
    if (message.KeyCode == LetterKey('A')) {
        line.SelectAll();
    } else if (message.KeyCode == LetterKey('C')) {
        Copy(line);
    } else if (message.KeyCode == LetterKey('X')) {
        Copy(line);
        line.DeleteSelection();
    } else if (message.KeyCode == LetterKey('V')) {
        line.Insert(Latin1FromUtf8(CurrentBackend().ClipboardText()));
    } else {
        return false;
    }
    return true;
}

} // namespace

void PaintEdit(WindowHandle edit) {
    ControlState* state = FindControl(edit);
    if (state == nullptr || !IsWindowVisible(edit)) {
        return;
    }
    FollowWindowText(edit, *state);
    const Size size = ClientSize(edit);
    const Rect area = TextArea(edit);
    // The field is drawn on a canvas and copied to the window in one go at the end, so the steps
    // in between do not show.
    Canvas canvas(size);
    const SurfaceHandle surface = canvas.Surface();
    FillRect(surface, {0, 0, size.Width, size.Height}, WindowColour);

    const EditLine& line = state->Edit;
    const std::string_view all = line.Text();
    const std::size_t first = line.ScrollStart();
    // Only what fits in the field is drawn, however long the text.
    std::size_t last = first;
    // The width is tested before a character is added, so the last one may run past the edge. With
    // a width of 20 and characters 8 wide, run goes 8, 16, 24 and three are taken; the margin fill
    // below trims the third.
    for (int run = 0; last < all.size() && run <= area.Width(); ++last) {
        run += TextWidth(all.substr(last, 1));
    }
    // Offsets scrolled out of view are pulled to the nearest shown end: with 4 to 7 shown, a
    // selection of 0 to 10 is drawn as 4 to 7. One wholly out of view shrinks to nothing and is
    // skipped.
    const auto shown = [&](std::size_t offset) { return std::clamp(offset, first, last); };
    const auto xOf = [&](std::size_t offset) {
        return area.Left + TextWidth(all.substr(first, shown(offset) - first));
    };
    const int fontHeight = SystemFontMetrics().Height;
    const int y = (size.Height - fontHeight) / 2;
    const bool focused = FocusWindow() == edit;
    SetBackgroundMode(surface, BackgroundMode::Transparent);
    SetTextColour(surface, IsWindowEnabled(edit) ? InkColour : GreyTextColour);
    DrawText(surface, area.Left, y, all.substr(first, last - first));
    // The selection shows only while the control has the focus, as on the old platform.
    if (focused && line.HasSelection() && shown(line.SelectionEnd()) > shown(line.SelectionStart())) {
        const std::size_t start = shown(line.SelectionStart());
        const std::size_t end = shown(line.SelectionEnd());
        const int left = xOf(start);
        FillRect(surface, {left, y, xOf(end), y + fontHeight}, SelectionColour);
        SetTextColour(surface, HighlightColour);
        DrawText(surface, left, y, all.substr(start, end - start));
    }
    if (focused) {
        const int caret = xOf(line.Caret());
        // At the start of a selection the caret lies on the coloured band and takes the highlight
        // colour to stand out; at the end it comes just after the band.
        const bool onSelection = line.HasSelection() && line.Caret() == line.SelectionStart();
        FillRect(surface, {caret, y, caret + 1, y + fontHeight}, onSelection ? HighlightColour : InkColour);
    }
    // Text running past the field stops at the margin.
    FillRect(surface, {area.Right, 0, size.Width, size.Height}, WindowColour);
    canvas.CopyTo(edit);
}

void SelectAllText(WindowHandle edit) {
    ControlState* state = FindControl(edit);
    if (state == nullptr || state->Kind != ControlKind::Edit) {
        return;
    }
    FollowWindowText(edit, *state);
    state->Edit.SelectAll();
    Commit(edit, *state);
}

void EditProcedure(const Message& message) {
    const WindowHandle edit = message.Window;
    ControlState* state = FindControl(edit);
    if (state == nullptr) {
        DefaultWindowProcedure(message);
        return;
    }
    const bool shift = (message.Modifiers & Modifier::Shift) != 0;
    switch (message.Kind) {
    case MessageKind::Paint:
        PaintEdit(edit);
        break;
    case MessageKind::ButtonDown:
        if (message.ChangedButton == Button::Left) {
            FollowWindowText(edit, *state);
            SetFocus(edit);
            // With the capture, moves and the release still arrive when the pointer leaves the
            // field during a drag.
            SetCapture(edit);
            state->Tracking = true;
            // Without Shift this sets both caret and anchor; with Shift the anchor stays and the
            // selection reaches to the click.
            state->Edit.MoveTo(OffsetAt(edit, *state, message.Position), shift);
            Commit(edit, *state);
        }
        break;
    case MessageKind::DoubleClick:
        if (message.ChangedButton == Button::Left) {
            SetFocus(edit);
            SelectAllText(edit);
        }
        break;
    case MessageKind::PointerMove:
        if (state->Tracking && (message.Buttons & Button::Left) != 0) {
            // Extending keeps the anchor set by the press, so the selection can shrink and flip as
            // the pointer passes back over it.
            state->Edit.MoveTo(OffsetAt(edit, *state, message.Position), true);
            Commit(edit, *state);
        }
        break;
    case MessageKind::ButtonUp:
        if (state->Tracking && message.ChangedButton == Button::Left) {
            state->Tracking = false;
            // The capture may have gone to another window since the press, and then it is not this
            // control's to release.
            if (CaptureWindow() == edit) {
                ReleaseCapture();
            }
        }
        break;
    case MessageKind::KeyDown:
        FollowWindowText(edit, *state);
        if (HandleKey(*state, message)) {
            Commit(edit, *state);
        }
        break;
    case MessageKind::Character:
        // Control shortcuts are dealt with as KeyDown, so a character that comes with Control or
        // Alt must not be typed as well.
        if ((message.Modifiers & (Modifier::Control | Modifier::Alt)) == 0) {
            FollowWindowText(edit, *state);
            state->Edit.Insert(Latin1FromUtf8(message.Text));
            Commit(edit, *state);
        }
        break;
    case MessageKind::FocusGained:
    case MessageKind::FocusLost:
        PaintEdit(edit);
        break;
    case MessageKind::Destroy:
        ForgetControl(edit);
        break;
    default:
        DefaultWindowProcedure(message);
        break;
    }
}

} // namespace platform::detail
