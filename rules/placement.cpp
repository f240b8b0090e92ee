// The placement rules of the flat, place, horn and odds bets.
#include "rules/placement.h"

#include "rules/bet_catalogue.h"
#include "rules/money.h"
#include "rules/session_figures.h"
#include "rules/table_services.h"
#include "rules/table_state.h"

#include <cstdint>

namespace rules {

namespace {

std::int32_t& SlotOf(BetSlot slot) {
    return TableState.Bets.*slot;
}

// Moves amount from Cash onto the slot.
void Stake(std::int32_t& slot, std::int64_t amount) {
    slot = AddMoney(slot, amount);
    TableState.Cash = AddMoney(TableState.Cash, -amount);
}

void GiveBack(std::int32_t& slot) {
    TableState.Cash = AddMoney(TableState.Cash, slot);
    slot = 0;
}

void ApplyFlatRule(const BetEntry& bet) {
    std::int32_t& slot = SlotOf(bet.Slot);
    const bool passLine = bet.Slot == &BetLedger::PassLine;
    if (TableState.TakeBack == 0) {
        Stake(slot, TableState.BetAmount);
    } else if (passLine && TableState.Point != 0) {
        ShowAlert(CannotRemoveBetAlert);
    } else {
        GiveBack(slot);
        RestoreRegion();
        // Big Six and Big Eight share one square: restoring it erased the other bet's chips too.
        if (bet.SharesSquareWith != nullptr && SlotOf(bet.SharesSquareWith) >= 1) {
            RedrawRegionChips(RegionOf(bet.SharesSquareWith));
        }
    }
    if (passLine) {
        UpdateOddsItem(TableState.Bets.PassLine, PassLineOddsItem);
    }
}

// Whole units of the offer, counted in units of countedIn and at least one.
std::int64_t WholeUnits(std::int32_t offer, int countedIn) {
    const std::int64_t units = offer / countedIn;
    return units < 1 ? 1 : units;
}

void ApplyPlaceRule(const BetEntry& bet) {
    std::int32_t& slot = SlotOf(bet.Slot);
    if (TableState.TakeBack != 0) {
        GiveBack(slot);
        RestoreRegion();
        return;
    }
    // House practice: the offer is counted in fives even on six and eight, where each five
    // becomes a unit of six.
    Stake(slot, WholeUnits(TableState.BetAmount, 5) * bet.PlaceUnit);
}

void ApplyHornRule(const BetEntry& bet) {
    std::int32_t& slot = SlotOf(bet.Slot);
    if (TableState.TakeBack != 0) {
        GiveBack(slot);
        RestoreRegion();
        return;
    }
    const std::int64_t stake = WholeUnits(TableState.BetAmount, 4) * 4;
    if (stake < TableState.MinimumBet) {
        ShowAlert(IncreaseBetAlert);
        return;
    }
    Stake(slot, stake);
}

void ApplyOddsRule(const BetEntry& bet) {
    std::int32_t& odds = SlotOf(bet.Slot);
    std::int32_t& base = SlotOf(bet.Base);
    if (TableState.TakeBack != 0) {
        GiveBack(odds);
        RestoreRegion();
        // A come or don't bet on a number leaves the table together with its odds, and with it
        // the chance of an odds bet from the menu.
        if (bet.Slot != &BetLedger::PassLineOdds) {
            GiveBack(base);
            UpdateOddsItem(base, bet.MenuItem);
        }
        return;
    }
    const std::int64_t cap = static_cast<std::int64_t>(TableState.OddsMultiple) * base;
    if (odds < cap) {
        const std::int64_t room = cap - odds;
        Stake(odds, TableState.BetAmount <= room ? TableState.BetAmount : room);
    }
    // House practice: odds of exactly 4 behind the pass line or a six or eight become 5, even
    // above the cap.
    if (bet.FourToFive && odds == 4) {
        Stake(odds, 1);
    }
}

} // namespace

void ApplyBetRule() {
    const BetEntry* bet = FindBet(TableState.RegionId);
    if (bet == nullptr) {
        return;
    }
    const std::int32_t before = TableState.Bets.*bet->Slot;
    switch (bet->Family) {
    case RuleFamily::None:
        return;
    case RuleFamily::Flat:
        ApplyFlatRule(*bet);
        break;
    case RuleFamily::Place:
        ApplyPlaceRule(*bet);
        break;
    case RuleFamily::Horn:
        ApplyHornRule(*bet);
        break;
    case RuleFamily::Odds:
        ApplyOddsRule(*bet);
        break;
    }
    NoteBetMade(bet->Slot, before);
}

} // namespace rules
