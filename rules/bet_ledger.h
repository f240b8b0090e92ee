// The bet ledger: one slot per bet that can stand on the layout, and the names of its slots.
#pragma once

#include <cstdint>

namespace rules {

// One signed 32-bit slot per bet that can stand on the layout; 0 means no bet, never negative.
// Declared in the order of the region table.
struct BetLedger {
    std::int32_t PassLine = 0;
    std::int32_t Field = 0;
    std::int32_t DontPass = 0;
    std::int32_t DontCome = 0;
    std::int32_t Come = 0;
    std::int32_t Four = 0;
    std::int32_t Five = 0;
    std::int32_t Six = 0;
    std::int32_t Eight = 0;
    std::int32_t Nine = 0;
    std::int32_t Ten = 0;
    std::int32_t Seven = 0;
    std::int32_t Eleven = 0;
    std::int32_t Twelve = 0;
    std::int32_t Three = 0;
    std::int32_t Two = 0;
    std::int32_t Horn = 0;
    std::int32_t AnyCraps = 0;
    std::int32_t HardFour = 0;
    std::int32_t HardSix = 0;
    std::int32_t HardEight = 0;
    std::int32_t HardTen = 0;
    std::int32_t BigEight = 0;
    std::int32_t BigSix = 0;
    std::int32_t CAndE = 0;
    // Don't pass and don't come bets that have moved to their number.
    std::int32_t DontFour = 0;
    std::int32_t DontFive = 0;
    std::int32_t DontSix = 0;
    std::int32_t DontEight = 0;
    std::int32_t DontNine = 0;
    std::int32_t DontTen = 0;
    std::int32_t PassLineOdds = 0;
    // Come bets that have moved to their number.
    std::int32_t ComeFour = 0;
    std::int32_t ComeFive = 0;
    std::int32_t ComeSix = 0;
    std::int32_t ComeEight = 0;
    std::int32_t ComeNine = 0;
    std::int32_t ComeTen = 0;
    std::int32_t DontFourOdds = 0;
    std::int32_t DontFiveOdds = 0;
    std::int32_t DontSixOdds = 0;
    std::int32_t DontEightOdds = 0;
    std::int32_t DontNineOdds = 0;
    std::int32_t DontTenOdds = 0;
    std::int32_t ComeFourOdds = 0;
    std::int32_t ComeFiveOdds = 0;
    std::int32_t ComeSixOdds = 0;
    std::int32_t ComeEightOdds = 0;
    std::int32_t ComeNineOdds = 0;
    std::int32_t ComeTenOdds = 0;

    bool operator==(const BetLedger&) const = default;
};

// Names one slot of the ledger, for tables of bets.
using BetSlot = std::int32_t BetLedger::*;

constexpr int BetSlotCount = 50;

} // namespace rules
