// The winner dialog: the player decides what happens to a winning bet and its win.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dialogs {

// "You Rolled 7, Bet $10 And Won $10!"
std::string WinnerMessage(std::int32_t betAmount, std::int32_t winAmount, std::int32_t rollTotal);
// "A Winner on Pass Line"
std::string WinnerCaption(std::string_view betName);

// Offers the win; returns what stays on the bet and pays the rest into Cash. "Same Bet (Take
// Winnings)" is chosen when the dialog opens. Returns only once every mouse button is up.
std::int32_t ShowWinner(std::string_view betName, std::int32_t betAmount, std::int32_t winAmount,
                        std::int32_t rollTotal);

} // namespace dialogs
