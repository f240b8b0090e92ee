// What a bet returns on average, found by letting the rules engine settle every throw of the dice.
#pragma once

#include "rules/table_state.h"
#include "tools/house_edge/fraction.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace house_edge {

struct TableSetup {
    std::vector<std::pair<rules::BetSlot, std::int32_t>> Bets;
    int Point = 0;
    std::uint8_t BetsWorkOnCome = 0;
};

// The expected money that comes back to the player from the bets of setup until every one of them
// is decided, each win taken down together with its bet. The table's states after each of the 36
// throws are followed until no bet is left, and the resulting linear equations are solved exactly.
Fraction ExpectedReturn(const TableSetup& setup);

} // namespace house_edge
