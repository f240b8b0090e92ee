// The house edge of every bet of this table, worked out from the rules when the program is built.
#pragma once

#include "rules/table_state.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace shell {

// One bet at one moment of the table: the point (0 on the come-out roll) and Bets Work on Come.
// A bet has a row for every moment it can be made at; a come or don't bet on a number for every
// moment, with the edge it was made with and the one it has from that moment on.
struct HouseEdge {
    rules::BetSlot Slot;
    int Point;
    std::uint8_t BetsWorkOnCome;
    std::string_view Edge;       // "1/66 (1.515 %)", "0, a fair bet" ...
    std::string_view FromHereOn; // a come or don't bet on a number as it stands; empty for others
};

// Written by tools/house_edge, the same figures as the help's.
std::span<const HouseEdge> HouseEdges();

} // namespace shell
