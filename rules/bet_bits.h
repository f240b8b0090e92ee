// Sets of bets as the bits of one word, bit i for BetCatalogue[i]: the bets of a kind, the bets
// that stand in a ledger and the bets whose slots differ between two.
#pragma once

#include "rules/bet_catalogue.h"
#include "rules/bet_ledger.h"

#include <cstdint>

namespace rules {

using BetBits = std::uint64_t;
static_assert(BetSlotCount <= 64, "a bet set has a bit for every slot");

constexpr BetBits BitOf(BetSlot slot) {
    return BetBits{1} << IndexOfSlot(slot);
}

template <BetKind Kind>
inline constexpr BetBits BitsOfKind = [] {
    BetBits bits = 0;
    for (std::size_t index : BetsOfKind<Kind>) {
        bits |= BetBits{1} << index;
    }
    return bits;
}();

// The bets with money on them.
BetBits StandingBets(const BetLedger& bets);
// The bets whose slots hold different amounts in the two ledgers.
BetBits ChangedBets(const BetLedger& a, const BetLedger& b);

} // namespace rules
