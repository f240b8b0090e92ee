// The "static" control: left or centred text, wrapped when it has room for more lines.
#include "platform/controls/detail/control_drawing.h"
#include "platform/controls/detail/control_state.h"
#include "platform/gui/window.h"

#include <algorithm>

namespace platform::detail {

namespace {

// The piece of text from start to end, with the mnemonic mark when it falls inside.
MnemonicText PieceOf(const MnemonicText& text, std::size_t start, std::size_t end) {
    MnemonicText piece;
    piece.Plain = text.Plain.substr(start, end - start);
    if (text.MarkAt >= start && text.MarkAt < end) {
        piece.MarkAt = text.MarkAt - start;
    }
    return piece;
}

// A control one line high shows its text on that line. Where the text is a little wider than
// the control (our system font runs a few pixels wider than the old one), the blanks between
// words give up pixels, down to one each, until it fits; what still does not fit is cut off.
void DrawOneLine(SurfaceHandle surface, const MnemonicText& text, int width, bool centred, Colour colour) {
    const std::string& plain = text.Plain;
    const int blanks = static_cast<int>(std::count(plain.begin(), plain.end(), ' '));
    const int blankWidth = TextWidth(" ");
    const int natural = TextWidth(plain);
    const int shrink = std::min(std::max(0, natural - width), blanks * std::max(0, blankWidth - 1));
    int x = centred ? std::max(0, (width - (natural - shrink)) / 2) : 0;
    int blank = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= plain.size(); ++i) {
        if (i < plain.size() && plain[i] != ' ') {
            continue;
        }
        const MnemonicText word = PieceOf(text, start, i);
        DrawMnemonicText(surface, x, 0, word, colour);
        x += TextWidth(word.Plain);
        if (i < plain.size()) {
            x += blankWidth - shrink / blanks - (blank < shrink % blanks ? 1 : 0);
            ++blank;
        }
        start = i + 1;
    }
}

void PaintText(WindowHandle window, const ControlState& state) {
    const Size size = ClientSize(window);
    Canvas canvas(size);
    const SurfaceHandle surface = canvas.Surface();
    FillRect(surface, {0, 0, size.Width, size.Height}, DialogColour);
    const MnemonicText text = ParseMnemonic(GetWindowText(window));
    const Colour colour = IsWindowEnabled(window) ? InkColour : GreyTextColour;
    const bool centred = (state.Style & ControlTypeMask) == ControlStyle::StaticCentre;
    const int lineHeight = SystemFontMetrics().Height;
    if (size.Height < 2 * lineHeight) {
        DrawOneLine(surface, PieceOf(text, 0, std::min(text.Plain.find('\n'), text.Plain.size())), size.Width,
                    centred, colour);
    } else {
        int y = 0;
        for (const TextLine& line : WrapText(text.Plain, size.Width, TextWidth)) {
            const MnemonicText piece = PieceOf(text, line.Start, line.Start + line.Length);
            const int x = centred ? (size.Width - TextWidth(piece.Plain)) / 2 : 0;
            DrawMnemonicText(surface, x, y, piece, colour);
            y += lineHeight;
        }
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
    FillRect(canvas.Surface(), {0, 0, canvas.Extent().Width, canvas.Extent().Height}, DialogColour);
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
            PaintText(message.Window, *state);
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
