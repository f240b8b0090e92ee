// The non-client look: the black border, the caption bar with its title, the system menu
// box and the minimise box, painted straight onto the screen.
#include "platform/core/fatal.h"
#include "platform/gfx/detail/font.h"
#include "platform/gfx/detail/screen.h"
#include "platform/gui/detail/screen_painter.h"
#include "platform/gui/detail/window_manager.h"

#include <algorithm>
#include <string>

namespace platform::detail {

// Lays out, hit-tests and paints the parts of a window outside its client area. LayoutFrame
// derives all part rectangles from the window record, and both HitFrame and the painting code use
// them, so what is drawn and what can be clicked agree. Painting goes through a ScreenPainter, a
// temporary screen surface limited to a given region; with an empty region it creates no surface
// and draws nothing. PaintFrame takes the client area out of that region, so repainting a frame
// leaves the client pixels alone.
ScreenPainter::ScreenPainter(const Region& region) : Empty(region.empty()) {
    if (Empty) {
        return;
    }
    Surface = CreateScreenSurface();
    // The origin {0, 0} makes surface coordinates equal to screen pixels, so rectangles from
    // LayoutFrame can be passed in unchanged.
    SetScreenSurfaceArea(Surface, DrawArea{{0, 0}, region});
    SetBackgroundMode(Surface, BackgroundMode::Transparent);
}

ScreenPainter::~ScreenPainter() {
    if (Surface != 0) {
        DeleteSurface(Surface);
    }
}

void ScreenPainter::Fill(Rect rect, Colour colour) {
    if (!Empty) {
        FillRect(Surface, rect, colour);
    }
}

// Both end points are painted. Rectangles exclude their right and bottom edges, hence the + 1: a
// line from (5, 9) to (20, 9) fills {5, 9, 21, 10}.
void ScreenPainter::Line(Point from, Point to, Colour colour) {
    RUXO_ASSERT(from.X == to.X || from.Y == to.Y, "a frame line is horizontal or vertical");
    Fill({std::min(from.X, to.X), std::min(from.Y, to.Y), std::max(from.X, to.X) + 1,
          std::max(from.Y, to.Y) + 1},
         colour);
}

// The four one-pixel strips lie inside r, so the frame never grows past the rectangle it is given.
void ScreenPainter::Frame(Rect r, Colour colour) {
    Fill({r.Left, r.Top, r.Right, r.Top + 1}, colour);
    Fill({r.Left, r.Bottom - 1, r.Right, r.Bottom}, colour);
    Fill({r.Left, r.Top, r.Left + 1, r.Bottom}, colour);
    Fill({r.Right - 1, r.Top, r.Right, r.Bottom}, colour);
}

// With mnemonics on, the text is drawn in runs split at the markers: "E&xit" draws "E", then "x"
// with a line under it, then "it", with x moved on by the width of each run.
void ScreenPainter::Text(int x, int y, std::string_view text, Colour colour, bool mnemonics) {
    if (Empty) {
        return;
    }
    SetTextColour(Surface, colour);
    if (!mnemonics) {
        DrawText(Surface, x, y, text);
        return;
    }
    const int underlineY = y + SystemFont().Ascent + 1;
    std::string run;
    bool underlineNext = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] != '&') {
            // The text before the marker is drawn now, so that the next run holds the marked
            // character alone and its width is the underline's length.
            DrawText(Surface, x, y, run);
            x += TextWidth(run);
            run.clear();
            underlineNext = true;
            continue;
        }
        if (text[i] == '&') {
            ++i; // "&&" draws one '&'
        }
        run += text[i];
        if (underlineNext) {
            DrawText(Surface, x, y, run);
            const int width = TextWidth(run);
            Fill({x, underlineY, x + width, underlineY + 1}, colour);
            x += width;
            run.clear();
            underlineNext = false;
        }
    }
    DrawText(Surface, x, y, run);
}

// Measures the text as Text draws it with mnemonics on: "E&xit" is as wide as "Exit", and "&&"
// counts as one '&'.
int MnemonicTextWidth(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
        }
        plain += text[i];
    }
    return TextWidth(plain);
}

// The first single '&' decides, and A to Z are returned in lower case. A doubled '&' is skipped as
// a pair, so "A&&B &C" gives 'c'. Text without a mnemonic gives 0.
char MenuMnemonic(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '&') {
            if (text[i + 1] != '&') {
                const char c = text[i + 1];
                return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            }
            ++i;
        }
    }
    return 0;
}

// Cuts the bars off the top of the window one after another and leaves the rest as the client
// area. Parts the window does not have keep their default rectangle. For a child, ScreenOuter lays
// out the parent first, so the result is in screen pixels at any depth.
FrameLayout LayoutFrame(const WindowRecord& record) {
    FrameLayout f;
    f.Outer = ScreenOuter(record);
    Rect inner = f.Outer;
    if ((record.Style & WindowStyle::Border) != 0) {
        inner = {inner.Left + BorderWidth, inner.Top + BorderWidth, inner.Right - BorderWidth,
                 inner.Bottom - BorderWidth};
    }
    int y = inner.Top;
    const bool topLevel = record.Parent == 0;
    // Caption includes the Border bit, so the whole mask must match. A plain != 0 test would give
    // a caption to a window that has only a border.
    if ((record.Style & WindowStyle::Caption) == WindowStyle::Caption) {
        f.Caption = {inner.Left, y, inner.Right, y + CaptionBarHeight};
        // The extra row is for the black line PaintFrame draws under the caption; the menu bar
        // below reserves one in the same way.
        y += CaptionBarHeight + 1;
        f.Title = f.Caption;
        if ((record.Style & WindowStyle::SystemMenu) != 0) {
            f.SystemBox = {f.Caption.Left, f.Caption.Top, f.Caption.Left + CaptionBarHeight,
                           f.Caption.Bottom};
            f.Title.Left = f.SystemBox.Right + 1;
        }
        // MinimizeBox and the controls' Group share the value 0x00020000. Without the top-level
        // test, a captioned child that starts a group would get a minimise box.
        if (topLevel && (record.Style & WindowStyle::MinimizeBox) != 0) {
            f.MinimizeBox = {f.Caption.Right - CaptionBarHeight, f.Caption.Top, f.Caption.Right,
                             f.Caption.Bottom};
            f.Title.Right = f.MinimizeBox.Left - 1;
        }
    }
    if (topLevel && record.MenuBar != 0) {
        f.MenuBar = {inner.Left, y, inner.Right, y + MenuBarHeight};
        y += MenuBarHeight + 1;
    }
    // When the bars are taller than the window, the client area gets height 0 instead of a
    // negative one.
    f.Client = {inner.Left, y, inner.Right, std::max(y, inner.Bottom)};
    return f;
}

// The two boxes lie inside the caption, so they must be tested before it. What matches no part,
// such as the separator lines, counts as Border.
FramePart HitFrame(const WindowRecord& record, Point screen) {
    const FrameLayout f = LayoutFrame(record);
    if (!f.Outer.Contains(screen)) {
        return FramePart::None;
    }
    if (f.Client.Contains(screen)) {
        return FramePart::Client;
    }
    if (f.SystemBox.Contains(screen)) {
        return FramePart::SystemBox;
    }
    if (f.MinimizeBox.Contains(screen)) {
        return FramePart::MinimizeBox;
    }
    if (f.Caption.Contains(screen)) {
        return FramePart::Caption;
    }
    if (f.MenuBar.Contains(screen)) {
        return FramePart::MenuBar;
    }
    return FramePart::Border;
}

namespace {

// A horizontal bar with a shadow: the system menu box of the old look.
void PaintSystemBox(ScreenPainter& painter, Rect box) {
    painter.Fill(box, look::Silver);
    const int left = box.Left + 3;
    // Centres the 4-pixel bar vertically: in a box 18 high it starts 7 rows down.
    const int top = box.Top + (box.Height() - 4) / 2;
    const Rect bar{left, top, left + 12, top + 4};
    painter.Fill(bar, look::White);
    painter.Frame(bar, look::Black);
    // The two grey strips are set off by one pixel to the right and down, which makes them the
    // bar's shadow.
    painter.Fill({bar.Left + 1, bar.Bottom, bar.Right + 1, bar.Bottom + 1}, look::Grey);
    painter.Fill({bar.Right, bar.Top + 1, bar.Right + 1, bar.Bottom}, look::Grey);
}

// The raised look has white top and left edges and grey ones, two pixels thick, at the bottom and
// right. The pressed look keeps only thin grey top and left edges and moves the arrow by one pixel
// both ways.
void PaintMinimizeBox(ScreenPainter& painter, Rect box, bool pressed) {
    painter.Fill(box, look::Silver);
    if (pressed) {
        painter.Fill({box.Left, box.Top, box.Right, box.Top + 1}, look::Grey);
        painter.Fill({box.Left, box.Top, box.Left + 1, box.Bottom}, look::Grey);
    } else {
        painter.Fill({box.Left, box.Top, box.Right - 1, box.Top + 1}, look::White);
        painter.Fill({box.Left, box.Top, box.Left + 1, box.Bottom - 1}, look::White);
        painter.Fill({box.Left + 1, box.Bottom - 2, box.Right, box.Bottom}, look::Grey);
        painter.Fill({box.Right - 2, box.Top + 1, box.Right, box.Bottom}, look::Grey);
    }
    const int shift = pressed ? 1 : 0;
    const int centre = box.Left + box.Width() / 2 - 1 + shift;
    const int top = box.Top + box.Height() / 2 - 2 + shift;
    for (int row = 0; row < 4; ++row) {
        // Each row loses a pixel on both sides, giving widths of 7, 5, 3 and 1: an arrow pointing
        // down.
        painter.Fill({centre - 3 + row, top + row, centre + 4 - row, top + row + 1}, look::Black);
    }
}

} // namespace

void PaintCaptionBoxes(WindowHandle window, bool minimizePressed) {
    const WindowRecord* record = FindWindow(window);
    if (record == nullptr || !IsShown(window)) {
        return;
    }
    const FrameLayout f = LayoutFrame(*record);
    // Clipping to the visible part of the box leaves the rest of the caption, and whatever covers
    // the window, untouched while the button changes its look.
    ScreenPainter painter(Clip(VisibleOuter(window), f.MinimizeBox));
    PaintMinimizeBox(painter, f.MinimizeBox, minimizePressed);
}

void PaintFrame(WindowHandle window) {
    const WindowRecord* record = FindWindow(window);
    if (record == nullptr || !IsShown(window)) {
        return;
    }
    const FrameLayout f = LayoutFrame(*record);
    // Nothing remains here when the window is fully covered or has no frame parts, and the
    // painting is skipped.
    const Region outside = Subtract(VisibleOuter(window), f.Client);
    if (outside.empty()) {
        return;
    }
    ScreenPainter painter(outside);
    if ((record->Style & WindowStyle::Border) != 0) {
        painter.Frame(f.Outer, look::Black);
    }
    if (!f.Caption.Empty()) {
        const bool active = IsFrameActive(window);
        painter.Fill(f.Caption, active ? look::Navy : look::White);
        painter.Line({f.Caption.Left, f.Caption.Bottom}, {f.Caption.Right - 1, f.Caption.Bottom},
                     look::Black);
        if (!f.SystemBox.Empty()) {
            PaintSystemBox(painter, f.SystemBox);
            painter.Line({f.SystemBox.Right, f.Caption.Top}, {f.SystemBox.Right, f.Caption.Bottom - 1},
                         look::Black);
        }
        if (!f.MinimizeBox.Empty()) {
            PaintMinimizeBox(painter, f.MinimizeBox, false);
            painter.Line({f.MinimizeBox.Left - 1, f.Caption.Top},
                         {f.MinimizeBox.Left - 1, f.Caption.Bottom - 1}, look::Black);
        }
        // A second painter limited to the title area stops a long caption from running over the
        // boxes.
        ScreenPainter title(Clip(outside, f.Title));
        const int width = TextWidth(record->Text);
        // A title too long to centre starts at the left edge so that its beginning shows: in a
        // width of 100, text 60 wide is indented by 20 and text 140 wide by 0.
        const int x = f.Title.Left + std::max(0, (f.Title.Width() - width) / 2);
        const int y = f.Title.Top + (f.Title.Height() - SystemFont().Height) / 2;
        // Mnemonics are off, so an '&' in a window title is drawn as it stands.
        title.Text(x, y, record->Text, active ? look::White : look::Black, false);
    }
    if (!f.MenuBar.Empty()) {
        PaintMenuBar(window);
    }
}

} // namespace platform::detail
