// Settlement of the field and the proposition bets, decided by the very next roll.
#include "rules/bet_catalogue.h"
#include "rules/resolver_helpers.h"
#include "rules/settlement.h"
#include "rules/table_services.h"
#include "rules/table_state.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace rules {

namespace {

// The order in which the propositions are settled, and so the order of their winner dialogs.
constexpr std::array<BetSlot, 8> OneRollOrder = {
    &BetLedger::Seven,  &BetLedger::Three, &BetLedger::Two,   &BetLedger::Eleven,
    &BetLedger::Twelve, &BetLedger::Horn,  &BetLedger::CAndE, &BetLedger::AnyCraps,
};

constexpr bool OrderHoldsEveryPropositionOnce() {
    std::size_t propositions = 0;
    for (const BetEntry& bet : BetCatalogue) {
        propositions += bet.Kind == BetKind::OneRoll ? 1 : 0;
    }
    for (std::size_t i = 0; i < OneRollOrder.size(); ++i) {
        if (!InCatalogue(OneRollOrder[i]) || BetOfSlot(OneRollOrder[i]).Kind != BetKind::OneRoll) {
            return false;
        }
        for (std::size_t j = i + 1; j < OneRollOrder.size(); ++j) {
            if (OneRollOrder[i] == OneRollOrder[j]) {
                return false;
            }
        }
    }
    return propositions == OneRollOrder.size();
}
static_assert(OrderHoldsEveryPropositionOnce(), "every one-roll bet is settled once");

// Pays the bet through the winner dialog or clears it, and redraws its region.
void SettleOnTheRoll(const BetEntry& bet) {
    std::int32_t& slot = TableState.Bets.*bet.Slot;
    const std::optional<std::int64_t> win = WinOn(bet, TableState.DiceTotal, slot);
    if (win) {
        PayThroughWinner(bet.Slot, *win);
    } else {
        LoseBet(bet.Slot);
    }
    RedrawRegionChips(bet.SettledRegion);
}

} // namespace

void SettleField() {
    const BetEntry& field = BetOfSlot(&BetLedger::Field);
    if (TableState.Bets.*field.Slot < 1) {
        return;
    }
    SettleOnTheRoll(field);
}

void SettleOneRollBets() {
    for (BetSlot slot : OneRollOrder) {
        if (TableState.Bets.*slot != 0) {
            SettleOnTheRoll(BetOfSlot(slot));
        }
    }
}

} // namespace rules
