// The program icon as pixels, for the real window and for the desktop's icon file.
#pragma once

#include <cstdint>
#include <vector>

namespace shell {

inline constexpr int ProgramIconSize = 32;

// ProgramIconSize x ProgramIconSize pixels, 0xAARRGGBB, top row first: opaque where the icon's
// mask is black, clear elsewhere. Empty when the icon resources cannot be read. Made once.
const std::vector<std::uint32_t>& ProgramIconPixels();

} // namespace shell
