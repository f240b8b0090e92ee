// The backend of the browser edition: a canvas in a web page, its input, sound and clipboard.
#pragma once

#include "platform/core/backend.h"

#include <cstdint>
#include <memory>
#include <span>

namespace platform::web {

// Takes over the page's canvas; the icon (0xAARRGGBB, size x size, none when empty) becomes
// the page's icon.
std::unique_ptr<Backend> CreateBackend(std::span<const std::uint32_t> icon, int iconSize);

} // namespace platform::web
