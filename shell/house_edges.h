// The house edge of every bet of this table, worked out from the rules when the program is built.
#pragma once

#include "rules/table_state.h"

#include <span>
#include <string_view>

namespace shell {

struct HouseEdge {
    rules::BetSlot Slot;
    int Number;                       // the point, for the pass line odds; 0 for every other bet
    std::string_view Edge;            // "1/66 (1.515 %)", "0, a fair bet" ...
    std::string_view EdgeWhenWorking; // the same with Bets Work on Come checked
};

// Written by tools/house_edge, the same figures as the help's.
std::span<const HouseEdge> HouseEdges();

} // namespace shell
