// The exact house edge of each bet of the catalogue, worked out by the same computation as the
// help's figures: every throw settled by the rules until the bet is decided.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lab {

// The part of a decided stake of amount the table keeps on average (negative: the player's
// advantage). Bets on their numbers count as the come or don't bet that moved there; odds depend
// on their amount and number (the point, for the pass line's), as a win is paid in whole dollars;
// point is the one the bet went down on, or for the pass line's odds the one they back.
double ExactEdge(std::size_t betIndex, std::int32_t amount, int point, std::uint8_t betsWorkOnCome);

} // namespace lab
