// One source row is widened once and the copy repeated for the rest of its square's rows.
#include "platform/sdl/scaled_copy.h"

#include <algorithm>
#include <cstring>

namespace platform::sdl {

Rect CopyScaled(std::span<const std::uint32_t> screen, Size screenSize, Rect block, int scale,
                const PixelTarget& target, Point origin) {
    if (target.Pixels == nullptr || scale < 1) {
        return {};
    }
    block = Intersect(block, Rect{0, 0, screenSize.Width, screenSize.Height});
    const Rect scaled{origin.X + block.Left * scale, origin.Y + block.Top * scale,
                      origin.X + block.Right * scale, origin.Y + block.Bottom * scale};
    const Rect written = Intersect(scaled, Rect{0, 0, target.Extent.Width, target.Extent.Height});
    if (written.Empty()) {
        return {};
    }
    const auto width = static_cast<std::size_t>(written.Width());
    for (int y = written.Top; y < written.Bottom; ++y) {
        std::uint32_t* row = target.Pixels + static_cast<std::ptrdiff_t>(y) * target.Pitch;
        // The rows of one square after its first are copies of the first.
        if (y > written.Top && (y - origin.Y) % scale != 0) {
            std::memcpy(row + written.Left, row - target.Pitch + written.Left, width * sizeof(std::uint32_t));
            continue;
        }
        const std::uint32_t* source =
            screen.data() + static_cast<std::ptrdiff_t>((y - origin.Y) / scale) * screenSize.Width;
        // A square cut by the target's edge first, then whole squares, then the cut one at the end.
        int sourceX = (written.Left - origin.X) / scale;
        int x = written.Left;
        const int firstEnd = std::min(written.Right, origin.X + (sourceX + 1) * scale);
        std::fill(row + x, row + firstEnd, source[sourceX]);
        x = firstEnd;
        ++sourceX;
        std::uint32_t* out = row + x;
        const int wholeSquares = (written.Right - x) / scale;
        if (scale == 2) {
            for (int i = 0; i < wholeSquares; ++i, out += 2) {
                out[0] = out[1] = source[sourceX + i];
            }
        } else {
            for (int i = 0; i < wholeSquares; ++i) {
                out = std::fill_n(out, scale, source[sourceX + i]);
            }
        }
        if (out < row + written.Right) {
            std::fill(out, row + written.Right, source[sourceX + wholeSquares]);
        }
    }
    return written;
}

} // namespace platform::sdl
