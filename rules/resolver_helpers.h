// Helpers shared by the resolvers: paying through the winner dialog, and whether number bets work.
#pragma once

#include "rules/money.h"
#include "rules/table_services.h"
#include "rules/table_state.h"

#include <cstdint>
#include <string_view>

namespace rules {

// Offers the win on the bet in slot; the player's choice decides what stays in the slot (the
// dialog pays the rest into Cash).
inline void PayThroughWinner(std::int32_t& slot, std::string_view betName, std::int64_t win) {
    slot = ShowWinner(betName, slot, SaturateMoney(win), TableState.DiceTotal);
}

// Whether bets that are off on the come-out roll act on this roll.
inline bool NumberBetsWork() {
    return TableState.Point != 0 || TableState.BetsWorkOnCome == 1;
}

} // namespace rules
