// The program's pictures, embedded at build time and found by name.
#include "resources/resources.h"

#include "resources/resource_table.h"

namespace resources {

std::span<const std::uint8_t> FindResource(std::string_view name) {
    for (std::size_t i = 0; i < detail::ResourceCount; ++i) {
        if (detail::ResourceTable[i].Name == name) {
            return detail::ResourceTable[i].Bytes;
        }
    }
    return {};
}

} // namespace resources
