// Canvases, frames, bevels, focus rectangles, mnemonic text and pixel art for the controls.
#include "platform/controls/detail/control_drawing.h"

#include "platform/gfx/detail/font.h"

#include <algorithm>

namespace platform::detail {

// Gives the controls an off-screen canvas and the small shapes drawn on it. A Canvas owns a bitmap
// selected into a memory surface; painters draw on that surface and then call CopyTo to put the
// result on the window. The frame, bevel, focus rectangle and pixel art come down to filled
// rectangles whose right and bottom edges are exclusive. Sizes below 1 are raised to 1, so a
// control with no area still gets a bitmap.
Canvas::Canvas(Size size) : size_{std::max(size.Width, 1), std::max(size.Height, 1)} {
    bitmap_ = CreateBitmap(size_);
    surface_ = CreateMemorySurface();
    SelectBitmap(surface_, bitmap_);
    SetBackgroundMode(surface_, BackgroundMode::Transparent);
}

// The surface goes first, because the bitmap is still selected into it until then.
Canvas::~Canvas() {
    DeleteSurface(surface_);
    DeleteBitmap(bitmap_);
}

void Canvas::CopyTo(WindowHandle window, int x, int y) const {
    BlockTransfer(WindowSurface(window), x, y, size_.Width, size_.Height, surface_, 0, 0, RasterOp::Copy);
}

void FillPixel(SurfaceHandle surface, int x, int y, Colour colour) {
    FillRect(surface, {x, y, x + 1, y + 1}, colour);
}

void DrawFrame(SurfaceHandle surface, Rect rect, Colour colour) {
    // Without this check an empty rectangle would still leave marks: for {0, 0, 0, 5} the right
    // edge would be filled at column -1, outside the rectangle.
    if (rect.Empty()) {
        return;
    }
    FillRect(surface, {rect.Left, rect.Top, rect.Right, rect.Top + 1}, colour);
    FillRect(surface, {rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom}, colour);
    FillRect(surface, {rect.Left, rect.Top, rect.Left + 1, rect.Bottom}, colour);
    FillRect(surface, {rect.Right - 1, rect.Top, rect.Right, rect.Bottom}, colour);
}

// Draws one ring per step and shrinks rect by a pixel on each side, stopping early once nothing is
// left. With depth 2, {0, 0, 10, 10} is followed by {1, 1, 9, 9}. The top and left strips stop one
// pixel short, so the top right and bottom left corners keep the bottomRight colour.
void DrawBevel(SurfaceHandle surface, Rect rect, Colour topLeft, Colour bottomRight, int depth) {
    for (int i = 0; i < depth && !rect.Empty(); ++i) {
        FillRect(surface, {rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom}, bottomRight);
        FillRect(surface, {rect.Right - 1, rect.Top, rect.Right, rect.Bottom}, bottomRight);
        FillRect(surface, {rect.Left, rect.Top, rect.Right - 1, rect.Top + 1}, topLeft);
        FillRect(surface, {rect.Left, rect.Top, rect.Left + 1, rect.Bottom - 1}, topLeft);
        rect = {rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1};
    }
}

void DrawFocusRect(SurfaceHandle surface, Rect rect) {
    // The dots are counted from the left and top edges: Left = 10 and Right = 20 give columns 10,
    // 12 and so on to 18. Column 19 is dotted by the vertical loop.
    for (int x = rect.Left; x < rect.Right; x += 2) {
        FillPixel(surface, x, rect.Top, InkColour);
        FillPixel(surface, x, rect.Bottom - 1, InkColour);
    }
    for (int y = rect.Top; y < rect.Bottom; y += 2) {
        FillPixel(surface, rect.Left, y, InkColour);
        FillPixel(surface, rect.Right - 1, y, InkColour);
    }
}

void DrawMnemonicText(SurfaceHandle surface, int x, int y, const MnemonicText& text, Colour colour) {
    SetBackgroundMode(surface, BackgroundMode::Transparent);
    SetTextColour(surface, colour);
    DrawText(surface, x, y, text.Plain);
    // A MarkAt at or past the end of the text means there is no letter to underline.
    if (text.MarkAt < text.Plain.size()) {
        const std::string_view plain = text.Plain;
        // The width of the text before the letter gives the start of the line: for "Exit" with
        // MarkAt 1 it begins after "E" and is one pixel shorter than the "x" is wide.
        const int left = x + TextWidth(plain.substr(0, text.MarkAt));
        const int width = TextWidth(plain.substr(text.MarkAt, 1));
        const int underline = y + SystemFont().Ascent + 1;
        FillRect(surface, {left, underline, left + width - 1, underline + 1}, colour);
    }
}

void DrawArt(SurfaceHandle surface, int x, int y, std::initializer_list<std::string_view> rows,
             std::initializer_list<ArtColour> key) {
    int row = 0;
    for (const std::string_view line : rows) {
        for (std::size_t column = 0; column < line.size(); ++column) {
            // A character that matches no pair paints nothing, so what is already on the surface
            // shows through, as around the corners of a radio circle.
            for (const ArtColour& entry : key) {
                if (entry.Code == line[column]) {
                    FillPixel(surface, x + static_cast<int>(column), y + row, entry.Value);
                    break;
                }
            }
        }
        ++row;
    }
}

} // namespace platform::detail
