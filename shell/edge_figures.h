// The house edges the Session window counts with: the help's figures, built into the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace shell {

// The value of a figure as the table of house edges writes it: "7/495 (1.414 %)" is 7/495,
// "0, a fair bet" 0, and a figure "in the player's favour" is negative.
double EdgeValue(std::string_view figure);
// The edge of the bet of catalogue index made at point with Bets Work on Come as given; amounts
// count as the figures' own. The rules' session figures ask it.
double EdgeFigure(std::size_t betIndex, std::int32_t amount, int point, std::uint8_t betsWorkOnCome);

} // namespace shell
