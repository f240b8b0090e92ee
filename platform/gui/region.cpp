// Region arithmetic on lists of disjoint rectangles: what stays of a window once others cover it.
#include "platform/gui/detail/window_manager.h"

namespace platform::detail {

Region Subtract(const Region& region, Rect cut) {
    Region out;
    for (const Rect& r : region) {
        const Rect overlap = Intersect(r, cut);
        if (overlap.Empty()) {
            out.push_back(r);
            continue;
        }
        // Bands above and below the overlap span the whole width; the sides only its height.
        if (r.Top < overlap.Top) {
            out.push_back({r.Left, r.Top, r.Right, overlap.Top});
        }
        if (overlap.Bottom < r.Bottom) {
            out.push_back({r.Left, overlap.Bottom, r.Right, r.Bottom});
        }
        if (r.Left < overlap.Left) {
            out.push_back({r.Left, overlap.Top, overlap.Left, overlap.Bottom});
        }
        if (overlap.Right < r.Right) {
            out.push_back({overlap.Right, overlap.Top, r.Right, overlap.Bottom});
        }
    }
    return out;
}

Region Subtract(const Region& region, const Region& cut) {
    Region out = region;
    for (const Rect& c : cut) {
        out = Subtract(out, c);
    }
    return out;
}

Region Clip(const Region& region, Rect bounds) {
    Region out;
    for (const Rect& r : region) {
        const Rect inside = Intersect(r, bounds);
        if (!inside.Empty()) {
            out.push_back(inside);
        }
    }
    return out;
}

} // namespace platform::detail
