// Inside the platform layer: the plain colours of the old look, which frames, menus and
// controls all draw with.
#pragma once

#include "platform/core/geometry.h"

namespace platform::detail::look {

inline constexpr Colour Black{0, 0, 0};
inline constexpr Colour White{255, 255, 255};
inline constexpr Colour Grey{128, 128, 128};
inline constexpr Colour Silver{192, 192, 192};
inline constexpr Colour Navy{0, 0, 128};
inline constexpr Colour WindowBackground = White;
inline constexpr Colour Desktop = Silver;
inline constexpr Colour SelectionBar = Navy;

} // namespace platform::detail::look
