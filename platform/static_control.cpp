// The "static" control: left or centred wrapped text, or one line drawn without erasing.
#include "platform/detail/control_drawing.h"
#include "platform/detail/control_state.h"
#include "platform/window.h"

#include <algorithm>

namespace platform::detail {

namespace {

void PaintWrapped(WindowHandle window, const ControlState& state) {
    const Size size = ClientSize(window);
    Canvas canvas(size);
    const SurfaceHandle surface = canvas.Surface();
    FillRect(surface, {0, 0, size.Width, size.Height}, FaceColour);
    const MnemonicText text = ParseMnemonic(GetWindowText(window));
    const Colour colour = IsWindowEnabled(window) ? InkColour : GreyTextColour;
    const bool centred = (state.Style & ControlTypeMask) == ControlStyle::StaticCentre;
    const int lineHeight = SystemFontMetrics().Height;
    int y = 0;
    for (const TextLine& line : WrapText(text.Plain, size.Width, TextWidth)) {
        MnemonicText piece;
        piece.Plain = text.Plain.substr(line.Start, line.Length);
        if (text.MarkAt >= line.Start && text.MarkAt < line.Start + line.Length) {
            piece.MarkAt = text.MarkAt - line.Start;
        }
        const int x = centred ? (size.Width - TextWidth(piece.Plain)) / 2 : 0;
        DrawMnemonicText(surface, x, y, piece, colour);
        y += lineHeight;
    }
    canvas.CopyTo(window);
}

// One line at the top left, its character cells filled and nothing else touched, so that
// whatever was drawn into the control (a chart, a logo) stays when the control repaints.
void PaintSimple(WindowHandle window) {
    const MnemonicText text = ParseMnemonic(GetWindowText(window));
    if (text.Plain.empty()) {
        return;
    }
    const Size size = ClientSize(window);
    Canvas canvas(
        {std::min(TextWidth(text.Plain), size.Width), std::min(SystemFontMetrics().Height, size.Height)});
    FillRect(canvas.Surface(), {0, 0, canvas.Extent().Width, canvas.Extent().Height}, FaceColour);
    DrawMnemonicText(canvas.Surface(), 0, 0, text, InkColour);
    canvas.CopyTo(window);
}

} // namespace

void StaticProcedure(const Message& message) {
    const ControlState* state = FindControl(message.Window);
    if (state == nullptr) {
        DefaultWindowProcedure(message);
        return;
    }
    switch (message.Kind) {
    case MessageKind::Paint:
        if ((state->Style & ControlTypeMask) == ControlStyle::StaticSimple) {
            PaintSimple(message.Window);
        } else {
            PaintWrapped(message.Window, *state);
        }
        break;
    case MessageKind::Destroy:
        ForgetControl(message.Window);
        break;
    default:
        DefaultWindowProcedure(message);
        break;
    }
}

} // namespace platform::detail
