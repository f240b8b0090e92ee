// Blowing up a block of the virtual screen into the window's pixels: at a whole scale each pixel
// a square, at a fractional one each pixel a block of whole window pixels, blended only where
// a window pixel straddles two of them.
#pragma once

#include "platform/core/geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// Where the scaled pixels go: 32-bit pixels, Pitch of them a row.
struct PixelTarget {
    std::uint32_t* Pixels = nullptr;
    int Pitch = 0;
    Size Extent;
};

// Copies block (screen pixels, clipped to the screen) of the screen, scale x scale window pixels
// for each, to origin + scale * its place in the target; whatever falls outside the target is
// left out. Returns the target rectangle written.
Rect CopyScaled(std::span<const std::uint32_t> screen, Size screenSize, Rect block, int scale,
                const PixelTarget& target, Point origin);

// Which screen pixels each window pixel of one axis shows: the first, and how much of it (of 256)
// next to the following one, by how much of the window pixel each covers.
struct AxisCoverage {
    std::vector<int> First;
    std::vector<std::uint16_t> Weight; // 256: the first alone
};
// For a screen length shown over a window length at least as long.
AxisCoverage CoverAxis(int screenLength, int windowLength);

// Copies the window pixels that show block (screen pixels) when the whole screen is shown over
// picture (window pixels, at least the screen's size); whatever falls outside the target is
// left out. The coverages are those of the picture's width and height. Returns the target
// rectangle written.
Rect CopyFractional(std::span<const std::uint32_t> screen, Size screenSize, Rect block, Rect picture,
                    const AxisCoverage& columns, const AxisCoverage& rows, const PixelTarget& target);

} // namespace platform
