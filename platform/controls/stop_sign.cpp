// The stop sign drawn in the message box, made from an octagon and a hand of pixel art.
#include "platform/controls/detail/control_drawing.h"

#include <cstdlib>

namespace platform::detail {

namespace {

constexpr Colour SignRed{255, 0, 0};

// Whether the pixel lies inside the octagon shrunk by inset pixels on every side. Doubled
// coordinates put the centre between pixels 15 and 16.
bool InsideOctagon(int x, int y, int inset) {
    const int dx = std::abs(2 * x - (StopSignSize - 1));
    const int dy = std::abs(2 * y - (StopSignSize - 1));
    const int edge = StopSignSize - 1 - 2 * inset;
    constexpr int corner = 44; // cuts each corner back by nine pixels
    return dx <= edge && dy <= edge && dx + dy <= corner - 3 * inset;
}

} // namespace

void DrawStopSign(SurfaceHandle surface, int x, int y) {
    for (int row = 0; row < StopSignSize; ++row) {
        for (int column = 0; column < StopSignSize; ++column) {
            if (!InsideOctagon(column, row, 0)) {
                continue;
            }
            const Colour colour = !InsideOctagon(column, row, 1)   ? InkColour
                                  : !InsideOctagon(column, row, 3) ? HighlightColour
                                                                   : SignRed;
            FillPixel(surface, x + column, y + row, colour);
        }
    }
    DrawArt(surface, x + 8, y + 6,
            {
                ".......KK.......",
                "....KK.WWK.K....",
                "...KWWKWWKKWK...",
                "...KWWKWWKWWK...",
                "...KWWKWWKWWK.K.",
                "...KWWKWWKWWKWWK",
                "...KWWKWWKWWKWWK",
                "...KWWKWWKWWKWWK",
                ".KKKWWWWWWWWWWWK",
                "KWWKWWWWWWWWWWWK",
                "KWWWKWWWWWWWWWWK",
                ".KWWWWWWWWWWWWWK",
                "..KWWWWWWWWWWWK.",
                "...KWWWWWWWWWWK.",
                "....KWWWWWWWWK..",
                ".....KWWWWWWWK..",
                "......KWWWWWK...",
                "......KKKKKKK...",
            },
            {{'K', InkColour}, {'W', HighlightColour}});
}

} // namespace platform::detail
