// The exact house edge of a bet of the catalogue, worked out by the same computation as the help's
// figures: every throw settled by the rules until the bet is decided.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lab {

// The part of a stake of amount the table keeps on average (negative: the player's advantage), for
// the bet made at point with Bets Work on Come as given. Odds and C and E are worked out for the
// amount itself, as their wins lose the fractions of a dollar; the rules' session figures ask it.
double ExactEdge(std::size_t betIndex, std::int32_t amount, int point, std::uint8_t betsWorkOnCome);

} // namespace lab
