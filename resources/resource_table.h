// Inside the resources library: the table the generated source fills.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace resources::detail {

struct NamedResource {
    std::string_view Name;
    std::span<const std::uint8_t> Bytes;
};

extern const NamedResource ResourceTable[];
extern const std::size_t ResourceCount;

} // namespace resources::detail
