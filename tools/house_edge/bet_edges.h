// The house edge of one bet of the table, for the moment it goes down or as it stands.
#pragma once

#include "rules/table_state.h"
#include "tools/house_edge/fraction.h"

#include <array>
#include <cstdint>
#include <string>

namespace house_edge {

// Where the table stands: the point (0 on the come-out roll) and Bets Work on Come.
struct TableMoment {
    int Point = 0;
    std::uint8_t BetsWorkOnCome = 0;
};

// Every moment a bet can meet: the come-out roll and each point, with and without Bets Work on Come.
std::array<TableMoment, 14> AllMoments();

// The amount the figures are worked out for: the smallest on which every win is whole dollars.
std::int32_t StakeOf(rules::BetSlot slot);

// Whether a bet can be put on the slot at that moment: the don't pass only on the come-out roll,
// the don't come and the pass line odds only with a point, come and don't bets on a number never
// (they get there by moving).
bool MadeAt(rules::BetSlot slot, TableMoment when);

// The part of the stake the table keeps on average from the bet put down at that moment and
// followed until it is decided; odds are counted without the bet they back. For a come or don't
// bet on a number this is its edge from that moment on.
Fraction EdgeOf(rules::BetSlot slot, TableMoment when);
// The same for a stake of another amount, whose wins may lose their fractions of a dollar.
Fraction EdgeOfStake(rules::BetSlot slot, TableMoment when, std::int32_t stake);

// "1/66 (1.515 %)", "0, a fair bet", "6259/31951 (19.589 %) in the player's favour".
std::string EdgeText(Fraction edge);

} // namespace house_edge
