// The come and don't slots of each point number, shared by the line-bet resolvers.
#pragma once

#include "rules/table_state.h"

#include <array>
#include <cstdint>

namespace rules {

struct NumberBets {
    int Number;
    BetSlot Come;
    BetSlot ComeOdds;
    BetSlot Dont;
    BetSlot DontOdds;
    int ComeRegion;
    int ComeOddsRegion;
    int DontRegion;
};

// The numbers 4, 5, 6, 8, 9 and 10 in this order.
extern const std::array<NumberBets, 6> NumberTable;

// The entry of a point number, or nullptr for 2, 3, 7, 11 and 12.
const NumberBets* FindNumber(std::int32_t total);

} // namespace rules
