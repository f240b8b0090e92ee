// Rectangle arithmetic and the nearest of the sixteen standard colours.
#include "platform/core/geometry.h"

#include <algorithm>

namespace platform {

Rect Intersect(Rect a, Rect b) {
    Rect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
           std::min(a.Bottom, b.Bottom)};
    if (r.Empty()) {
        return Rect{};
    }
    return r;
}

Rect Union(Rect a, Rect b) {
    if (a.Empty()) {
        return b.Empty() ? Rect{} : b;
    }
    if (b.Empty()) {
        return a;
    }
    return Rect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                std::max(a.Bottom, b.Bottom)};
}

Rect Offset(Rect r, int dx, int dy) {
    return Rect{r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

// Squared distance in RGB space; on a tie the lower index wins, so the result is stable.
int NearestPaletteIndex(Colour c) {
    int best = 0;
    int bestDistance = -1;
    for (int i = 0; i < static_cast<int>(StandardPalette.size()); ++i) {
        const Colour p = StandardPalette[i];
        const int dr = int{c.Red} - p.Red;
        const int dg = int{c.Green} - p.Green;
        const int db = int{c.Blue} - p.Blue;
        const int distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

Colour NearestPaletteColour(Colour c) {
    return StandardPalette[NearestPaletteIndex(c)];
}

} // namespace platform
