// Blowing up a block of the virtual screen into the window's pixels, each pixel a square.
#pragma once

#include "platform/core/geometry.h"

#include <cstdint>
#include <span>

namespace platform::sdl {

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

} // namespace platform::sdl
