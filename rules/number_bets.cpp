// Settlement of the place bets, the big six and eight, and the hardways.
#include "rules/bet_catalogue.h"
#include "rules/money.h"
#include "rules/resolver_helpers.h"
#include "rules/settlement.h"
#include "rules/table_services.h"
#include "rules/table_state.h"

namespace rules {

void SettlePlaceBets() {
    if (!NumberBetsWork()) {
        return;
    }
    for (std::size_t index : BetsOfKind<BetKind::Place>) {
        const BetEntry& place = BetCatalogue[index];
        if (place.Number != TableState.DiceTotal) {
            continue;
        }
        std::int32_t& slot = TableState.Bets.*place.Slot;
        if (slot < 1) {
            return;
        }
        PayThroughWinner(place.Slot, *WinOn(place, TableState.DiceTotal, slot));
        // What the player leaves stays in whole units; the odd dollars go to the cash.
        const std::int32_t kept = slot / place.PlaceUnit * place.PlaceUnit;
        TableState.Cash = AddMoney(TableState.Cash, slot - kept);
        slot = kept;
        RedrawRegionChips(place.SettledRegion);
        return;
    }
}

void SettleBigSixEight() {
    // The big six and eight work on every roll, the come-out included.
    for (std::size_t index : BetsOfKind<BetKind::BigNumber>) {
        const BetEntry& big = BetCatalogue[index];
        if (big.Number != TableState.DiceTotal) {
            continue;
        }
        const std::int32_t slot = TableState.Bets.*big.Slot;
        if (slot >= 1) {
            PayThroughWinner(big.Slot, *WinOn(big, TableState.DiceTotal, slot));
            RedrawRegionChips(big.SettledRegion);
        }
    }
}

void SettleHardways() {
    if (!NumberBetsWork()) {
        return;
    }
    for (std::size_t index : BetsOfKind<BetKind::Hardway>) {
        const BetEntry& hard = BetCatalogue[index];
        std::int32_t& slot = TableState.Bets.*hard.Slot;
        if (slot == 0 || TableState.DiceTotal != hard.Number) {
            continue;
        }
        if (TableState.DieFace1 == TableState.DieFace2) {
            PayThroughWinner(hard.Slot, *WinOn(hard, TableState.DiceTotal, slot));
        } else {
            LoseBet(hard.Slot);
        }
        RedrawRegionChips(hard.SettledRegion);
    }
}

} // namespace rules
