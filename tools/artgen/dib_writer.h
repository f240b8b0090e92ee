// Encodes a canvas as a 16-colour uncompressed device-independent bitmap.
#pragma once

#include "tools/artgen/canvas.h"

#include <cstdint>
#include <vector>

namespace artgen {

// The bitmap as a resource holds it: 40-byte header, 16-entry colour table, rows bottom-up.
std::vector<std::uint8_t> EncodeDib(const Canvas& canvas);
// The same with the 14-byte file header in front, for viewing the picture with other tools.
std::vector<std::uint8_t> EncodeBmpFile(const Canvas& canvas);

} // namespace artgen
