// One session: a strategy played on this thread's table from a fresh bankroll until it stops.
#pragma once

#include "lab/dice_stream.h"
#include "lab/strategy.h"

#include <cstdint>
#include <vector>

namespace lab {

struct TableSettings {
    std::int32_t Bankroll = 1000;
    std::int32_t Minimum = 1;
    std::uint8_t OddsMultiple = 2;
    std::uint8_t BetsWorkOnCome = 0;
    DiceKind Dice = DiceKind::Fast;
    std::int64_t Rolls = 1000; // the most rolls of a session
    int Checkpoints = 0;       // bankrolls noted at evenly spaced rolls
};

struct SessionResult {
    std::int64_t Rolls = 0;
    std::int64_t Decisions = 0;
    std::int64_t Action = 0; // dollars of the bets decided
    std::int64_t Net = 0;
    std::int64_t Final = 0; // cash and the bets still standing
    std::int64_t MaxDrawdown = 0;
    std::int64_t Refused = 0;
    bool Ruined = false; // a bet could not be made for want of cash
    bool ReachedGoal = false;
    bool HitCashLimit = false;
    double ExpectedLoss = 0;             // each decided stake times its exact edge
    std::vector<std::int64_t> Bankrolls; // at each checkpoint
};

// The roll after which checkpoint k (1 ..) of a session of rolls is noted.
std::int64_t CheckpointRoll(int k, int checkpoints, std::int64_t rolls);

// Plays one session of the strategy with the dice of the stream.
void PlaySession(const Strategy& strategy, const TableSettings& settings, const DiceStream& dice,
                 SessionResult& result);

} // namespace lab
