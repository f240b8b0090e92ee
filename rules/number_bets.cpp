// Settlement of the place bets, the big six and eight, and the hardways.
#include "rules/money.h"
#include "rules/region_ids.h"
#include "rules/resolver_helpers.h"
#include "rules/settlement.h"
#include "rules/table_services.h"
#include "rules/table_state.h"

#include <array>
#include <string_view>

namespace rules {

namespace {

struct PlaceBet {
    int Number;
    BetSlot Slot;
    std::string_view Name;
    int Region;
    int PlaceUnit; // the bet stays on the table in whole units of this
    int WinTimes;  // the win is WinTimes / WinPer of the bet
    int WinPer;
};

constexpr std::array<PlaceBet, 6> PlaceBets = {{
    {4, &BetLedger::Four, "Four", 6, 5, 9, 5},
    {5, &BetLedger::Five, "Five", 7, 5, 7, 5},
    {6, &BetLedger::Six, "Six", 8, 6, 7, 6},
    {8, &BetLedger::Eight, "Eight", 9, 6, 7, 6},
    {9, &BetLedger::Nine, "Nine", 10, 5, 7, 5},
    {10, &BetLedger::Ten, "Ten", 11, 5, 9, 5},
}};

struct Hardway {
    int Number;
    BetSlot Slot;
    std::string_view Name;
    int Region;
    int WinTimes;
};

// Kept as the house pays it: the hard eight pays 7 to 1, not the 9 to 1 of the hard six.
constexpr std::array<Hardway, 4> Hardways = {{
    {4, &BetLedger::HardFour, "Hard Four", 22, 7},
    {6, &BetLedger::HardSix, "Hard Six", 23, 9},
    {8, &BetLedger::HardEight, "Hard Eight", 24, 7},
    {10, &BetLedger::HardTen, "Hard Ten", 25, 7},
}};

} // namespace

void SettlePlaceBets() {
    if (!NumberBetsWork()) {
        return;
    }
    for (const PlaceBet& place : PlaceBets) {
        if (place.Number != TableState.DiceTotal) {
            continue;
        }
        std::int32_t& slot = TableState.Bets.*place.Slot;
        if (slot < 1) {
            return;
        }
        const std::int64_t bet = slot;
        PayThroughWinner(slot, place.Name, place.WinTimes * bet / place.WinPer);
        // What the player leaves stays in whole units; the odd dollars go to the cash.
        const std::int32_t kept = slot / place.PlaceUnit * place.PlaceUnit;
        TableState.Cash = AddMoney(TableState.Cash, slot - kept);
        slot = kept;
        RedrawRegionChips(place.Region);
        return;
    }
}

void SettleBigSixEight() {
    // The big six and eight work on every roll, the come-out included.
    BetLedger& bets = TableState.Bets;
    if (bets.BigSix >= 1 && TableState.DiceTotal == 6) {
        PayThroughWinner(bets.BigSix, "Big Six", bets.BigSix);
        RedrawRegionChips(BigSixRegion);
    }
    if (bets.BigEight >= 1 && TableState.DiceTotal == 8) {
        PayThroughWinner(bets.BigEight, "Big Eight", bets.BigEight);
        RedrawRegionChips(BigEightRegion);
    }
}

void SettleHardways() {
    if (!NumberBetsWork()) {
        return;
    }
    for (const Hardway& hard : Hardways) {
        std::int32_t& slot = TableState.Bets.*hard.Slot;
        if (slot == 0 || TableState.DiceTotal != hard.Number) {
            continue;
        }
        if (TableState.DieFace1 == TableState.DieFace2) {
            PayThroughWinner(slot, hard.Name, static_cast<std::int64_t>(hard.WinTimes) * slot);
        } else {
            slot = 0;
        }
        RedrawRegionChips(hard.Region);
    }
}

} // namespace rules
