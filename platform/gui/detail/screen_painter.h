// Inside the platform layer: painting straight onto the screen within a region, for frames,
// captions, menus and the desktop, in the colours of the old look.
#pragma once

#include "platform/gfx/graphics.h"
#include "platform/gui/detail/look_colours.h"
#include "platform/gui/detail/window_manager.h"

#include <string_view>

namespace platform::detail {

// Draws in screen pixels, touching only the region it was made with.
class ScreenPainter {
public:
    explicit ScreenPainter(const Region& region);
    ~ScreenPainter();
    ScreenPainter(const ScreenPainter&) = delete;
    ScreenPainter& operator=(const ScreenPainter&) = delete;

    void Fill(Rect rect, Colour colour);
    void Line(Point from, Point to, Colour colour); // both ends included
    void Frame(Rect rect, Colour colour);           // one pixel inside rect
    // Text with a transparent background; with an '&' the next letter is underlined.
    void Text(int x, int y, std::string_view text, Colour colour, bool mnemonics);

private:
    SurfaceHandle Surface = 0;
    bool Empty = true;
};

// Width of a text whose '&' marks a mnemonic ("&&" stands for one '&').
int MnemonicTextWidth(std::string_view text);
// The lower-case mnemonic letter of a text, or 0.
char MenuMnemonic(std::string_view text);

} // namespace platform::detail
