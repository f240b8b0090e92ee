// The classic strategies that come with the lab, in its own language.
#pragma once

#include <span>
#include <string_view>

namespace lab {

struct ShippedStrategy {
    std::string_view Name;
    std::string_view Text;
};

std::span<const ShippedStrategy> ShippedStrategies();

} // namespace lab
