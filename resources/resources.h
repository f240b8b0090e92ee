// The program's pictures, embedded at build time and found by name.
//
// Every bitmap is a 16-colour uncompressed device-independent bitmap without file header
// (40-byte header, 16-entry colour table, rows bottom-up): the sixteen of the table
// ("RUXOTAB", "RUXOLOGO", "1", "5", "25", "100", "BG", "ONE" ... "SIX", "ON", "OFF",
// "POINTRBG"), and the 32 x 32 program icon "ICON" with "ICONMASK", white where the icon
// is transparent and black over its picture.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace resources {

// The bytes of the named resource; empty when there is none of that name.
std::span<const std::uint8_t> FindResource(std::string_view name);

} // namespace resources
