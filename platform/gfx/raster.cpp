// Block transfers with their three raster operations, bitmap drawing, capture and pixel reads.
#include "platform/gfx/detail/graphics_store.h"

#include <cstring>
#include <vector>

namespace platform {
namespace {

// Painting a black source pixel leaves the destination as it was, and And with a white one keeps
// its colour bits, which allows masked drawing in two steps. For example, 0x00FF00 painted over
// 0xFF0000 gives 0xFFFF00, while And gives 0.
void CombineRow(std::uint32_t* destination, const std::uint32_t* source, int count, RasterOp op) {
    switch (op) {
    case RasterOp::Copy:
        std::memmove(destination, source, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
        return;
    case RasterOp::Paint:
        for (int i = 0; i < count; ++i) {
            destination[i] |= source[i];
        }
        return;
    case RasterOp::And:
        for (int i = 0; i < count; ++i) {
            destination[i] &= source[i];
        }
        return;
    }
}

// Copies the w x h block at surface point (sx, sy) of source to surface point (x, y) of
// destination. Only pixels that exist in the source and lie in a clip of the destination change.
void Transfer(const detail::DrawTarget& destination, int x, int y, int w, int h,
              const detail::DrawTarget& source, int sx, int sy, RasterOp op) {
    if (destination.Pixels == nullptr || (source.Pixels == nullptr && source.Packed == nullptr) || w <= 0 ||
        h <= 0) {
        return;
    }
    // The sums are made in 64 bits so that extreme coordinates do not overflow before ClampedRect
    // brings them into range.
    const std::int64_t left = std::int64_t{x} + destination.Origin.X;
    const std::int64_t top = std::int64_t{y} + destination.Origin.Y;
    // Storage offset from a destination pixel to its source pixel.
    const std::int64_t dx = std::int64_t{sx} + source.Origin.X - left;
    const std::int64_t dy = std::int64_t{sy} + source.Origin.Y - top;
    const Rect block = detail::ClampedRect(left, top, left + w, top + h);
    // The source's extent moved into destination coordinates, so one intersection limits both
    // sides. With zero origins, a source 10 wide, x = 100, w = 20 and sx = 4, dx is -96, the block
    // spans 100 to 120 and the source 96 to 106: columns 100 up to 106 are copied, starting from
    // source column 4.
    const Rect sourceArea = detail::ClampedRect(source.Bounds.Left - dx, source.Bounds.Top - dy,
                                                source.Bounds.Right - dx, source.Bounds.Bottom - dy);
    const Rect area = Intersect(block, sourceArea);
    if (area.Empty()) {
        return;
    }
    // Narrowing waits for the empty test: an offset too large for an int puts the source extent
    // beyond the clamp limit, where it collapses and leaves the area empty.
    const int shiftX = static_cast<int>(dx);
    const int shiftY = static_cast<int>(dy);

    // A transfer within one storage reads a snapshot, so overlapping blocks move intact.
    const std::uint32_t* sourcePixels = source.Pixels;
    int sourceStride = source.Stride;
    int originX = 0;
    int originY = 0;
    std::vector<std::uint32_t> snapshot;
    if (source.Packed != nullptr) {
        // With the origins set to minus the shift, r.Left - originX below is the source column.
        // The buffer holds one row, as rows are expanded one at a time.
        originX = -shiftX;
        originY = -shiftY;
        snapshot.resize(static_cast<std::size_t>(area.Width()));
    } else if (source.Pixels == destination.Pixels) {
        snapshot.resize(static_cast<std::size_t>(area.Width()) * static_cast<std::size_t>(area.Height()));
        for (int row = 0; row < area.Height(); ++row) {
            std::memcpy(snapshot.data() + static_cast<std::ptrdiff_t>(row) * area.Width(),
                        source.Pixels + static_cast<std::ptrdiff_t>(area.Top + row + shiftY) * source.Stride +
                            area.Left + shiftX,
                        static_cast<std::size_t>(area.Width()) * sizeof(std::uint32_t));
        }
        // From here the copy stands in for the source. It begins at the area's corner, so the
        // origins are area.Left and area.Top and not the shifts.
        sourcePixels = snapshot.data();
        sourceStride = area.Width();
        originX = area.Left;
        originY = area.Top;
    } else {
        originX = -shiftX;
        originY = -shiftY;
    }

    Rect drawn;
    for (const Rect& clip : destination.Clips) {
        const Rect r = Intersect(area, clip);
        for (int row = r.Top; row < r.Bottom; ++row) {
            std::uint32_t* to =
                destination.Pixels + static_cast<std::ptrdiff_t>(row) * destination.Stride + r.Left;
            if (source.Packed != nullptr) {
                // A packed row is expanded where it goes, or into the row buffer to be combined.
                std::uint32_t* expanded = op == RasterOp::Copy ? to : snapshot.data();
                // A packed source's bounds start at 0, so Bottom is the image height that
                // ExpandPacked takes.
                detail::ExpandPacked(*source.Packed, source.Bounds.Bottom, r.Left - originX, row - originY,
                                     r.Width(), expanded);
                if (op != RasterOp::Copy) {
                    CombineRow(to, expanded, r.Width(), op);
                }
                continue;
            }
            CombineRow(to,
                       sourcePixels + static_cast<std::ptrdiff_t>(row - originY) * sourceStride +
                           (r.Left - originX),
                       r.Width(), op);
        }
        drawn = Union(drawn, r);
    }
    if (destination.OnScreen) {
        detail::MarkScreenChanged(drawn);
    }
}

} // namespace

void BlockTransfer(SurfaceHandle destination, int x, int y, int w, int h, SurfaceHandle source, int sx,
                   int sy, RasterOp op) {
    Transfer(detail::ResolveTarget(destination), x, y, w, h, detail::ResolveSource(source), sx, sy, op);
}

void DrawBitmap(SurfaceHandle destination, int x, int y, BitmapHandle bitmap, RasterOp op) {
    const Size size = BitmapSize(bitmap);
    Transfer(detail::ResolveTarget(destination), x, y, size.Width, size.Height, detail::BitmapSource(bitmap),
             0, 0, op);
}

// The rectangle is in window coordinates. Parts of it beyond the screen keep the black that
// CreateBitmap fills in, since Transfer skips pixels the source lacks.
BitmapHandle CopyWindowToBitmap(WindowHandle window, Rect rect) {
    const detail::DrawTarget screen = detail::WindowTarget(window);
    const std::int64_t width = std::int64_t{rect.Right} - rect.Left;
    const std::int64_t height = std::int64_t{rect.Bottom} - rect.Top;
    if (screen.Pixels == nullptr || width <= 0 || height <= 0 || width > detail::MaxBitmapSide ||
        height > detail::MaxBitmapSide) {
        return 0;
    }
    const Size size{static_cast<int>(width), static_cast<int>(height)};
    // May be 0 when the sides are acceptable but the pixel count is not; BitmapTarget then gives
    // an empty target, Transfer returns at once and the 0 is passed on.
    const BitmapHandle bitmap = CreateBitmap(size);
    Transfer(detail::BitmapTarget(bitmap), 0, 0, size.Width, size.Height, screen, rect.Left, rect.Top,
             RasterOp::Copy);
    return bitmap;
}

Colour GetPixel(SurfaceHandle surface, Point p) {
    // A memory surface reads its bitmap straight, which leaves a packed one packed.
    const detail::SurfaceState* state = detail::FindSurface(surface);
    if (state != nullptr && state->Type == detail::SurfaceState::Kind::Memory) {
        return detail::UnpackColour(detail::BitmapPixel(state->Selected, p).value_or(0));
    }
    // The target form limits reads to the visible parts, so a hidden or outside point gives black.
    // So does a surface that cannot be resolved: it has no clips, and its null Pixels is not
    // touched.
    const detail::DrawTarget target = detail::ResolveTarget(surface);
    const std::int64_t x = std::int64_t{p.X} + target.Origin.X;
    const std::int64_t y = std::int64_t{p.Y} + target.Origin.Y;
    for (const Rect& clip : target.Clips) {
        if (x >= clip.Left && x < clip.Right && y >= clip.Top && y < clip.Bottom) {
            return detail::UnpackColour(target.Pixels[y * target.Stride + x]);
        }
    }
    return Colour{0, 0, 0};
}

} // namespace platform
