// Settlement of the field and the proposition bets, decided by the very next roll.
#include "rules/region_ids.h"
#include "rules/resolver_helpers.h"
#include "rules/settlement.h"
#include "rules/table_services.h"
#include "rules/table_state.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace rules {

namespace {

// The win on bet b for the total t, or -1 when the bet loses.
using WinRule = std::int64_t (*)(std::int32_t t, std::int64_t b);

struct OneRollBet {
    BetSlot Slot;
    std::string_view Name;
    int Region; // of the bets with two regions, the one redrawn
    WinRule Win;
};

constexpr std::int64_t Loses = -1;

constexpr std::array<OneRollBet, 8> OneRollBets = {{
    {&BetLedger::Seven, "Seven", 12, [](std::int32_t t, std::int64_t b) { return t == 7 ? 4 * b : Loses; }},
    {&BetLedger::Three, "Three", 17, [](std::int32_t t, std::int64_t b) { return t == 3 ? 15 * b : Loses; }},
    {&BetLedger::Two, "Aces", 19, [](std::int32_t t, std::int64_t b) { return t == 2 ? 30 * b : Loses; }},
    {&BetLedger::Eleven, "Eleven", 13,
     [](std::int32_t t, std::int64_t b) { return t == 11 ? 15 * b : Loses; }},
    {&BetLedger::Twelve, "Twelve", 16,
     [](std::int32_t t, std::int64_t b) { return t == 12 ? 30 * b : Loses; }},
    // The horn and C and E win on the whole bet; no part of it is taken when they win.
    {&BetLedger::Horn, "Horn", 20,
     [](std::int32_t t, std::int64_t b) {
         if (t == 3 || t == 11) {
             return 15 * b / 4;
         }
         return t == 2 || t == 12 ? 15 * b / 2 : Loses;
     }},
    {&BetLedger::CAndE, "C and E", 28,
     [](std::int32_t t, std::int64_t b) {
         if (t == 2 || t == 3 || t == 12) {
             return 3 * b;
         }
         return t == 11 ? 15 * b / 2 : Loses;
     }},
    {&BetLedger::AnyCraps, "Any Craps", 21,
     [](std::int32_t t, std::int64_t b) { return t == 2 || t == 3 || t == 12 ? 7 * b : Loses; }},
}};

} // namespace

void SettleField() {
    std::int32_t& field = TableState.Bets.Field;
    if (field < 1) {
        return;
    }
    const std::int32_t total = TableState.DiceTotal;
    const std::int64_t bet = field;
    if (total >= 5 && total <= 8) {
        field = 0;
    } else if (total == 2) {
        PayThroughWinner(field, "Field", 2 * bet);
    } else if (total == 12) {
        PayThroughWinner(field, "Field", 3 * bet);
    } else {
        PayThroughWinner(field, "Field", bet);
    }
    RedrawRegionChips(FieldRegion);
}

void SettleOneRollBets() {
    for (const OneRollBet& bet : OneRollBets) {
        std::int32_t& slot = TableState.Bets.*bet.Slot;
        if (slot == 0) {
            continue;
        }
        const std::int64_t win = bet.Win(TableState.DiceTotal, slot);
        if (win == Loses) {
            slot = 0;
        } else {
            PayThroughWinner(slot, bet.Name, win);
        }
        RedrawRegionChips(bet.Region);
    }
}

} // namespace rules
