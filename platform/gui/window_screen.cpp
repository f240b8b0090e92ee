// What each window shows: the screen rectangles no window above covers, the draw areas of the
// window surfaces, and the repaint of whatever a change on the screen uncovered.
#include "platform/gfx/detail/screen.h"
#include "platform/gui/detail/message_queue.h"
#include "platform/gui/detail/screen_painter.h"
#include "platform/gui/detail/window_manager.h"

#include <algorithm>
#include <map>
#include <vector>

namespace platform::detail {

// Works out which screen rectangles each window shows and repairs the screen after windows change.
// Code that changes the stacking order or bounds puts the change between BeginScreenChange and
// EndScreenChange: the first records what every top-level window and the desktop showed, the
// second compares that with the new state. The pictures of moved windows are then copied, the
// uncovered desktop is painted, and exposed windows get their frame and background at once and are
// marked for a Paint message. Calls may nest, but must be paired, as only the outermost pair does
// the work.
Rect ClientOf(const WindowRecord& record) {
    return LayoutFrame(record).Client;
}

// A child's Bounds are relative to its parent's client area, whose place depends in turn on the
// parent's own position, so the calculation climbs to the top-level window.
Rect ScreenOuter(const WindowRecord& record) {
    if (record.Parent == 0) {
        return record.Bounds;
    }
    const WindowRecord* parent = FindWindow(record.Parent);
    if (parent == nullptr) {
        return record.Bounds;
    }
    const Rect client = ClientOf(*parent);
    return Offset(record.Bounds, client.Left, client.Top);
}

// What a window's client surface may touch. Children draw within their parent's visible
// client area, so a control may paint a little outside itself as the old controls did.
Region ClientVisible(const WindowRecord& record) {
    if (!IsShown(record.Handle)) {
        return {};
    }
    if (record.Parent == 0) {
        return Clip(VisibleOuter(record.Handle), ClientOf(record));
    }
    const WindowRecord* parent = FindWindow(record.Parent);
    // The recursion ends at the top-level window, so a control nested several levels deep is also
    // limited only by that window's visible client area.
    return parent == nullptr ? Region{} : ClientVisible(*parent);
}

DrawArea ProvideDrawArea(WindowHandle window) {
    const WindowRecord* record = FindWindow(window);
    if (record == nullptr) {
        return {};
    }
    const Rect client = ClientOf(*record);
    // The origin is the window's own client corner, although the region it may draw in can reach
    // beyond its client area.
    return DrawArea{{client.Left, client.Top}, ClientVisible(*record)};
}

Region DesktopRegion() {
    Region desktop{{0, 0, ScreenWidth, ScreenHeight}};
    for (WindowHandle w : Manager().Order) {
        if (IsShown(w)) {
            desktop = Subtract(desktop, FindWindow(w)->Bounds);
        }
    }
    return desktop;
}

// Marks a parent before its children. A hidden window ends the descent, so nothing below it is
// marked.
void MarkTreeForPaint(WindowHandle window) {
    const WindowRecord* record = FindWindow(window);
    if (record == nullptr || !IsShown(window)) {
        return;
    }
    MarkForPaint(window);
    for (WindowHandle child : record->Children) {
        MarkTreeForPaint(child);
    }
}

void PaintChildFrames(const WindowRecord& record) {
    for (WindowHandle child : record.Children) {
        if (IsShown(child)) {
            PaintFrame(child);
            PaintChildFrames(*FindWindow(child));
        }
    }
}

// Clears an area of the parent's client, within what is visible of it, then redraws the frames of
// all the parent's children, since siblings may also reach into that area. The contents follow
// through the Paint messages.
void RepaintChildArea(const WindowRecord& child, Rect screenArea) {
    const WindowRecord* parent = FindWindow(child.Parent);
    if (parent == nullptr || !IsShown(parent->Handle)) {
        return;
    }
    ScreenPainter painter(Clip(ClientVisible(*parent), screenArea));
    painter.Fill(screenArea, look::WindowBackground);
    PaintChildFrames(*parent);
    MarkTreeForPaint(parent->Handle);
}

Region VisibleOuter(WindowHandle window) {
    const WindowRecord* record = FindWindow(window);
    if (record == nullptr || !IsShown(window)) {
        return {};
    }
    if (record->Parent != 0) {
        const WindowRecord* parent = FindWindow(record->Parent);
        // Siblings are not subtracted, so overlapping controls each count the shared pixels as
        // their own.
        return Clip(ClientVisible(*parent), ScreenOuter(*record));
    }
    Region region = Clip({record->Bounds}, {0, 0, ScreenWidth, ScreenHeight});
    const auto& order = Manager().Order;
    auto it = std::find(order.begin(), order.end(), window);
    // The walk starts just after the window's own entry and so meets only the windows above it. A
    // shown top-level window must therefore be in Order.
    for (++it; it != order.end(); ++it) {
        if (IsShown(*it)) {
            region = Subtract(region, FindWindow(*it)->Bounds);
        }
    }
    // The overlay covers every window, so its pixels are withheld from all of them, but
    // DesktopRegion does not take it into account.
    return Subtract(region, Manager().Overlay);
}

void SetOverlay(Rect overlay) {
    Manager().Overlay = overlay;
}

void BeginScreenChange() {
    WindowManager& m = Manager();
    // A nested call must not take a new snapshot, or the state from before the whole change would
    // be lost.
    if (m.ChangeDepth++ > 0) {
        return;
    }
    m.VisibleBefore.clear();
    m.BoundsBefore.clear();
    for (WindowHandle w : m.Order) {
        // Hidden windows are recorded too, with an empty region, so one shown during the change
        // later counts as wholly exposed.
        m.VisibleBefore[w] = VisibleOuter(w);
        m.BoundsBefore[w] = FindWindow(w)->Bounds;
    }
    m.DesktopBefore = DesktopRegion();
}

namespace {

// A window moved without changing size takes its picture along, as the old screen did: what
// showed of it before is copied to its new place and only the rest is painted again.
struct MovedPicture {
    WindowHandle Window = 0;
    Point Shift;
    Region Kept; // at the new place
};

// An empty rectangle before the change has no picture to take along, so it does not count as a
// move.
bool MovedWithoutResize(Rect before, Rect after) {
    return before != after && before.Width() == after.Width() && before.Height() == after.Height() &&
           !before.Empty();
}

void CopyMovedPictures(const std::vector<MovedPicture>& moves, const std::map<WindowHandle, Region>& before) {
    auto pixels = ScreenPixels();
    struct Block {
        Rect Target;
        std::vector<std::uint32_t> Pixels;
    };
    std::vector<Block> blocks;
    // Everything is read before anything is written: old and new places may overlap.
    for (const MovedPicture& move : moves) {
        for (const Rect& source : before.at(move.Window)) {
            // Targets are in new screen positions. With a shift of (5, 0), a source {10, 10, 50,
            // 40} becomes {15, 10, 55, 40}, and the read below subtracts the shift to get back to
            // column 10.
            for (const Rect& target : Clip(move.Kept, Offset(source, move.Shift.X, move.Shift.Y))) {
                Block block{target, {}};
                for (int y = target.Top; y < target.Bottom; ++y) {
                    const auto row = pixels.subspan(static_cast<std::size_t>(y - move.Shift.Y) * ScreenWidth +
                                                        target.Left - move.Shift.X,
                                                    target.Width());
                    block.Pixels.insert(block.Pixels.end(), row.begin(), row.end());
                }
                blocks.push_back(std::move(block));
            }
        }
    }
    for (const Block& block : blocks) {
        // The pixels are written straight to the screen and not through a surface, so the changed
        // area is reported here.
        MarkScreenChanged(block.Target);
        auto from = block.Pixels.begin();
        for (int y = block.Target.Top; y < block.Target.Bottom; ++y) {
            std::copy_n(from, block.Target.Width(),
                        pixels.begin() + static_cast<std::ptrdiff_t>(y) * ScreenWidth + block.Target.Left);
            from += block.Target.Width();
        }
    }
}

} // namespace

void EndScreenChange() {
    WindowManager& m = Manager();
    if (--m.ChangeDepth > 0) {
        return;
    }
    std::map<WindowHandle, Region> exposures;
    std::vector<MovedPicture> moves;
    for (WindowHandle w : m.Order) {
        const WindowRecord* record = FindWindow(w);
        const Region now = VisibleOuter(w);
        auto before = m.VisibleBefore.find(w);
        // A window missing from the snapshot was added during the change, so all that is visible
        // of it needs painting.
        if (before == m.VisibleBefore.end()) {
            exposures[w] = now;
            continue;
        }
        const Rect was = m.BoundsBefore[w];
        if (was == record->Bounds) {
            // A window that stayed in place needs painting only where something used to cover it.
            exposures[w] = Subtract(now, before->second);
        } else if (MovedWithoutResize(was, record->Bounds)) {
            const Point shift{record->Bounds.Left - was.Left, record->Bounds.Top - was.Top};
            Region shifted;
            for (const Rect& r : before->second) {
                shifted.push_back(Offset(r, shift.X, shift.Y));
            }
            moves.push_back({w, shift, Clip(now, record->Bounds)});
            // Parts that were covered before have no picture to copy. If a window 100 wide had its
            // right 20 columns covered and moves into the open, its left 80 are copied and the
            // other 20 are painted.
            exposures[w] = Subtract(now, shifted);
        } else {
            exposures[w] = now;
        }
    }
    // The copy must come before any painting, because the desktop or another window may be painted
    // over the old place.
    CopyMovedPictures(moves, m.VisibleBefore);

    const Region desktop = Subtract(DesktopRegion(), m.DesktopBefore);
    if (!desktop.empty()) {
        PaintDesktop(desktop);
    }
    for (WindowHandle w : std::vector<WindowHandle>(m.Order)) {
        const WindowRecord* record = FindWindow(w);
        const Region& exposed = exposures[w];
        if (exposed.empty()) {
            continue;
        }
        PaintFrame(w);
        // The background fill covers only the exposed part. It is left out for windows that paint
        // their whole client area themselves.
        if (!record->PaintsWholeClient) {
            ScreenPainter(Clip(exposed, ClientOf(*record))).Fill(ClientOf(*record), look::WindowBackground);
        }
        // Child frames come after the fill, which would otherwise wipe them out.
        PaintChildFrames(*record);
        MarkTreeForPaint(w);
    }
}

void RepaintWholeWindow(WindowHandle window) {
    BeginScreenChange();
    // Pretends the window had an empty rectangle before. Its size then seems to have changed, so
    // EndScreenChange treats everything visible of it as exposed. This works for top-level
    // windows, since only those in Order are compared.
    Manager().BoundsBefore[window] = Rect{};
    EndScreenChange();
}

} // namespace platform::detail
