// Helpers shared by the resolvers: paying through the winner dialog and the win of a payout.
#pragma once

#include "rules/announcements.h"
#include "rules/bet_catalogue.h"
#include "rules/money.h"
#include "rules/session_figures.h"
#include "rules/table_services.h"
#include "rules/table_state.h"

#include <cstdint>
#include <optional>

namespace rules {

// Offers the win on the bet, under its winner name; the player's choice decides what stays in the
// slot (the dialog pays the rest into Cash).
inline void PayThroughWinner(BetSlot bet, std::int64_t win) {
    std::int32_t& slot = TableState.Bets.*bet;
    AnnounceWin(bet, win);
    NoteWinnerPaid(bet);
    slot = ShowWinner(BetOfSlot(bet).WinnerName, slot, SaturateMoney(win), TableState.DiceTotal);
}

// The bet loses: its money leaves the table.
inline void LoseBet(BetSlot bet) {
    std::int32_t& slot = TableState.Bets.*bet;
    AnnounceLoss(bet, slot);
    slot = 0;
}

// The win on a bet of amount for the dice total by the bet's payouts, or nullopt when it loses.
inline std::optional<std::int64_t> WinOn(const BetEntry& bet, std::int32_t total, std::int64_t amount) {
    for (const Payout& pay : bet.Pays) {
        if (total >= 0 && total < 16 && (pay.Totals >> total & 1u) != 0) {
            return pay.Times * amount / pay.Per;
        }
    }
    return std::nullopt;
}

} // namespace rules
