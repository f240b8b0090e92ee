// The figures of a stay at the table, counted as each roll is settled: the rolls, the money the
// decided bets staked (the action), the net result, what the table's exact edges expect of the
// same bets, and the last rolls. The game shows them in its Session window; the strategy lab
// counts its sessions with them.
#pragma once

#include "rules/bet_bits.h"
#include "rules/table_state.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace rules {

// The part of a decided stake the table keeps on average: the bet of catalogue index betIndex, of
// amount, made at point (0 on the come-out roll), with Bets Work on Come as given. Installed by
// the program from the house edge figures; without one nothing is expected.
using EdgeLookup = double (*)(std::size_t betIndex, std::int32_t amount, int point,
                              std::uint8_t betsWorkOnCome);
void InstallEdgeLookup(EdgeLookup lookup);

// A bet's figure is looked up as the bet it stands for: a come or don't bet on a number counts as
// the box it left, with the money it took there; odds on a number behind a bet on it.
struct EdgeQuestion {
    std::size_t BetIndex = 0;
    int Point = 0;
};
EdgeQuestion EdgeQuestionOf(std::size_t betIndex, int point);

inline constexpr int RecentRollCount = 20;

struct SessionRecord {
    std::uint32_t StartTicks = 0; // TicksSinceMidnight when the game began
    std::int64_t Rolls = 0;
    std::int64_t Decisions = 0;                         // bets won or lost
    std::int64_t Action = 0;                            // dollars staked by the bets decided
    std::int64_t Net = 0;                               // the change of cash and bets together
    double ExpectedLoss = 0;                            // each decided stake times its exact edge
    double SquaredDeviations = 0;                       // of each roll's result from what its bets expected
    std::array<std::uint8_t, RecentRollCount> Recent{}; // totals, the latest at RecentNext - 1
    int RecentNext = 0;
    // The last roll.
    std::int64_t RollNet = 0;
    BetBits WonOnRoll = 0; // paid through the winner dialog
    BetBits WonLast = 0;   // every bet the roll won
    BetBits LostLast = 0;
    std::array<std::uint8_t, BetSlotCount> MadeAt{}; // the point each standing bet went down on
};

// One per thread, beside the table.
extern thread_local constinit SessionRecord SessionFigures;

// A new game: the figures start again from now.
void StartSessionFigures();
// A bet that goes down on an empty slot notes the point it is made at.
void NoteBetMade(BetSlot slot, std::int32_t before);
// The winner dialog is about to pay the bet.
void NoteWinnerPaid(BetSlot slot);
// Counts the roll just settled from the table as it stood before it.
void CountSettledRoll(const BetLedger& before, std::int32_t cashBefore, int pointBefore);

} // namespace rules
