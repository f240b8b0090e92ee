// Whole-dollar amounts: every sum and payout is formed in 64 bits and stored clamped to 32 bits.
#pragma once

#include <cstdint>
#include <limits>

namespace rules {

// A long parlay can pass the 32-bit range in a few wins; clamping keeps Cash and the slots from
// wrapping into nonsense.
constexpr std::int32_t SaturateMoney(std::int64_t amount) {
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(amount < lowest ? lowest : (amount > highest ? highest : amount));
}

// a + b, clamped to the 32-bit range.
constexpr std::int32_t AddMoney(std::int32_t a, std::int64_t b) {
    return SaturateMoney(static_cast<std::int64_t>(a) + b);
}

} // namespace rules
