// Inside the platform layer: the colours and shapes controls, message boxes and the help
// viewer are drawn with, in the look of the old platform.
#pragma once

#include "platform/core/geometry.h"
#include "platform/gfx/detail/text_layout.h"
#include "platform/gfx/graphics.h"
#include "platform/gui/detail/look_colours.h"

#include <initializer_list>
#include <string_view>

namespace platform::detail {

// What each colour of the look does on a control. Push buttons have a face of their own; the
// dialog, the message box and the controls without a face (text, group boxes, check boxes and
// radio buttons) show the window colour, as the old platform's default colours had it.
inline constexpr Colour FaceColour = look::Silver;
inline constexpr Colour DialogColour = look::WindowBackground;
inline constexpr Colour ShadowColour = look::Grey;
inline constexpr Colour HighlightColour = look::White; // the lit edge of a raised face
inline constexpr Colour InkColour = look::Black;
inline constexpr Colour WindowColour = look::WindowBackground;
inline constexpr Colour SelectionColour = look::SelectionBar;
inline constexpr Colour GreyTextColour = look::Grey;

// A bitmap of a control's size to draw into, copied onto the window in one piece, so that
// what is drawn never reaches past the control and the screen never shows half a control.
class Canvas {
public:
    explicit Canvas(Size size);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    SurfaceHandle Surface() const { return surface_; }
    Size Extent() const { return size_; }
    // Copies the canvas to (x, y) of the window's client area.
    void CopyTo(WindowHandle window, int x = 0, int y = 0) const;

private:
    Size size_;
    BitmapHandle bitmap_ = 0;
    SurfaceHandle surface_ = 0;
};

void FillPixel(SurfaceHandle surface, int x, int y, Colour colour);
void DrawFrame(SurfaceHandle surface, Rect rect, Colour colour); // one pixel inside rect
// Highlight along the top and left, shadow along the bottom and right, depth pixels deep.
void DrawBevel(SurfaceHandle surface, Rect rect, Colour topLeft, Colour bottomRight, int depth);
// Every other pixel along the inside of rect, as the keyboard focus is shown.
void DrawFocusRect(SurfaceHandle surface, Rect rect);

// Transparent text with its mnemonic letter underlined.
void DrawMnemonicText(SurfaceHandle surface, int x, int y, const MnemonicText& text, Colour colour);

// Pixel art: one string a row, one character a pixel, coloured by the first matching pair in
// the key ('.' and characters missing from the key are left alone).
struct ArtColour {
    char Code;
    Colour Value;
};
void DrawArt(SurfaceHandle surface, int x, int y, std::initializer_list<std::string_view> rows,
             std::initializer_list<ArtColour> key);

// The stop sign of the message box: a red octagon with a white rim and a white hand.
inline constexpr int StopSignSize = 32;
void DrawStopSign(SurfaceHandle surface, int x, int y);

} // namespace platform::detail
