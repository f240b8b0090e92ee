// One source row is widened once and the copy repeated for the rest of its square's rows; at a
// fractional scale each source row is widened once and neighbouring rows blended where needed.
#include "platform/gfx/scaled_copy.h"

#include <algorithm>
#include <cstring>

namespace platform {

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

namespace {

// weight of 256 parts a, the rest b, each channel rounded.
std::uint32_t Blend(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    const std::uint32_t rest = 256 - weight;
    const std::uint32_t redBlue = ((a & 0xFF00FFu) * weight + (b & 0xFF00FFu) * rest + 0x800080u) >> 8;
    const std::uint32_t green = ((a & 0xFF00u) * weight + (b & 0xFF00u) * rest + 0x8000u) >> 8;
    return (redBlue & 0xFF00FFu) | (green & 0xFF00u);
}

// The screen's row widened over the columns [from, to) of the picture.
void WidenRow(const std::uint32_t* source, const AxisCoverage& columns, int from, int to,
              std::uint32_t* out) {
    for (int c = from; c < to; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const int first = columns.First[i];
        const std::uint32_t weight = columns.Weight[i];
        *out++ = weight == 256 ? source[first] : Blend(source[first], source[first + 1], weight);
    }
}

// The first window pixel that shows screen pixel index, and the end of the last one.
int WindowStart(int index, int screenLength, int windowLength) {
    return static_cast<int>(static_cast<long long>(index) * windowLength / screenLength);
}

int WindowEnd(int index, int screenLength, int windowLength) {
    const long long end = static_cast<long long>(index) * windowLength;
    return static_cast<int>((end + screenLength - 1) / screenLength);
}

} // namespace

AxisCoverage CoverAxis(int screenLength, int windowLength) {
    AxisCoverage cover;
    cover.First.resize(static_cast<std::size_t>(std::max(0, windowLength)));
    cover.Weight.resize(cover.First.size());
    // Window pixel w covers [w, w + 1) * screenLength / windowLength of the screen, measured here
    // in parts of 1 / windowLength: never more than two screen pixels, as the window is longer.
    for (int w = 0; w < windowLength; ++w) {
        const long long start = static_cast<long long>(w) * screenLength;
        const long long end = start + screenLength;
        const auto first = static_cast<int>(start / windowLength);
        const long long boundary = static_cast<long long>(first + 1) * windowLength;
        const auto i = static_cast<std::size_t>(w);
        cover.First[i] = first;
        cover.Weight[i] =
            end <= boundary || first + 1 >= screenLength
                ? std::uint16_t{256}
                : static_cast<std::uint16_t>(((boundary - start) * 256 + screenLength / 2) / screenLength);
    }
    // Below twice the screen's size a screen pixel can fall between two window pixels it shares
    // with its neighbours: the one it has more of shows it alone, so that every screen pixel keeps
    // a whole window pixel and the edge to that neighbour stays sharp.
    for (std::size_t w = 0; w + 1 < cover.First.size(); ++w) {
        const bool bothShared = cover.Weight[w] != 256 && cover.Weight[w + 1] != 256;
        if (bothShared && cover.First[w] + 1 == cover.First[w + 1]) {
            const int shareLeft = 256 - cover.Weight[w]; // of the pixel between, in the left one
            const int shareRight = cover.Weight[w + 1];
            if (shareLeft >= shareRight) {
                cover.First[w] = cover.First[w + 1];
                cover.Weight[w] = 256;
            } else {
                cover.Weight[w + 1] = 256;
            }
        }
    }
    return cover;
}

Rect CopyFractional(std::span<const std::uint32_t> screen, Size screenSize, Rect block, Rect picture,
                    const AxisCoverage& columns, const AxisCoverage& rows, const PixelTarget& target) {
    const auto width = picture.Width();
    const auto height = picture.Height();
    if (target.Pixels == nullptr || width < screenSize.Width || height < screenSize.Height ||
        columns.First.size() != static_cast<std::size_t>(width) ||
        rows.First.size() != static_cast<std::size_t>(height)) {
        return {};
    }
    block = Intersect(block, Rect{0, 0, screenSize.Width, screenSize.Height});
    if (block.Empty()) {
        return {};
    }
    // Picture pixels that show any of the block, cut to the target.
    const Rect shown{
        WindowStart(block.Left, screenSize.Width, width), WindowStart(block.Top, screenSize.Height, height),
        WindowEnd(block.Right, screenSize.Width, width), WindowEnd(block.Bottom, screenSize.Height, height)};
    const Rect written = Intersect(Offset(shown, picture.Left, picture.Top),
                                   Rect{0, 0, target.Extent.Width, target.Extent.Height});
    if (written.Empty()) {
        return {};
    }
    const int from = written.Left - picture.Left;
    const int to = written.Right - picture.Left;
    const auto span = static_cast<std::size_t>(to - from);
    // The two screen rows last widened, so that each is widened once.
    thread_local std::vector<std::uint32_t> widened[2];
    int widenedRow[2] = {-1, -1};
    auto widen = [&](int row) -> const std::uint32_t* {
        for (int k = 0; k < 2; ++k) {
            if (widenedRow[k] == row) {
                return widened[k].data();
            }
        }
        const int k = widenedRow[0] < widenedRow[1] ? 0 : 1;
        widened[k].resize(span);
        WidenRow(screen.data() + static_cast<std::ptrdiff_t>(row) * screenSize.Width, columns, from, to,
                 widened[k].data());
        widenedRow[k] = row;
        return widened[k].data();
    };
    for (int y = written.Top; y < written.Bottom; ++y) {
        const auto i = static_cast<std::size_t>(y - picture.Top);
        const int first = rows.First[i];
        const std::uint32_t weight = rows.Weight[i];
        std::uint32_t* out = target.Pixels + static_cast<std::ptrdiff_t>(y) * target.Pitch + written.Left;
        const std::uint32_t* upper = widen(first);
        if (weight == 256) {
            std::copy_n(upper, span, out);
            continue;
        }
        const std::uint32_t* lower = widen(first + 1);
        upper = widen(first); // still there: the two rows are the two kept
        for (std::size_t x = 0; x < span; ++x) {
            out[x] = Blend(upper[x], lower[x], weight);
        }
    }
    return written;
}

} // namespace platform
