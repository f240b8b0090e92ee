// The come and don't slots of each point number, shared by the line-bet resolvers.
#pragma once

#include "rules/bet_catalogue.h"
#include "rules/table_state.h"

#include <array>
#include <cstdint>

namespace rules {

struct NumberBets {
    int Number = 0;
    BetSlot Come = nullptr;
    BetSlot ComeOdds = nullptr;
    BetSlot Dont = nullptr;
    BetSlot DontOdds = nullptr;
    int ComeRegion = 0;
    int ComeOddsRegion = 0;
    int DontRegion = 0;
};

namespace number_rows {

constexpr NumberBets NumberBetsOf(int number) {
    NumberBets bets;
    bets.Number = number;
    for (const BetEntry& bet : BetCatalogue) {
        if (bet.Number != number) {
            continue;
        }
        if (bet.Kind == BetKind::MovedCome) {
            bets.Come = bet.Slot;
            bets.ComeRegion = bet.Regions[0];
            bets.ComeOdds = OddsOn(bet.Slot)->Slot;
            bets.ComeOddsRegion = OddsOn(bet.Slot)->Regions[0];
        } else if (bet.Kind == BetKind::MovedDont) {
            bets.Dont = bet.Slot;
            bets.DontRegion = bet.Regions[0];
            bets.DontOdds = OddsOn(bet.Slot)->Slot;
        }
    }
    return bets;
}

} // namespace number_rows

// The numbers 4, 5, 6, 8, 9 and 10 in this order.
inline constexpr std::array<NumberBets, 6> NumberTable = {
    number_rows::NumberBetsOf(4), number_rows::NumberBetsOf(5), number_rows::NumberBetsOf(6),
    number_rows::NumberBetsOf(8), number_rows::NumberBetsOf(9), number_rows::NumberBetsOf(10),
};

// The entry of a point number, or nullptr for 2, 3, 7, 11 and 12.
const NumberBets* FindNumber(std::int32_t total);

} // namespace rules
