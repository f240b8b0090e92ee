// The results of many sessions, kept in sums that add exactly: shards of a run combine into the
// very figures the whole run gives.
#pragma once

#include "lab/session.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace lab {

// Counts of values: a final bankroll in dollars, or a band's bin.
using Histogram = std::map<std::int64_t, std::int64_t>;

struct Totals {
    std::int64_t Sessions = 0;
    std::int64_t Rolls = 0;
    std::int64_t Decisions = 0;
    std::int64_t Action = 0;
    std::int64_t Net = 0;
    std::int64_t Refused = 0;
    std::int64_t Ruined = 0;
    std::int64_t ReachedGoal = 0;
    std::int64_t CashLimit = 0;
    std::int64_t MaxDrawdown = 0;
    __int128 NetSquares = 0;
    __int128 ActionSquares = 0;
    __int128 NetTimesAction = 0;
    __int128 ExpectedMicros = 0; // the exact expected loss in millionths of a dollar
    Histogram Finals;
    std::int64_t BinWidth = 1;    // dollars a bin of the bands spans
    std::vector<Histogram> Bands; // the bankrolls' bins at each checkpoint
};

// The percentiles reported of the final bankroll.
inline constexpr std::array<int, 7> ReportedPercentiles = {1, 5, 25, 50, 75, 95, 99};

struct Summary {
    double Realised = 0;      // the part of the action lost
    double Exact = 0;         // the exact expected loss over the same bets, as a part of the action
    double StandardError = 0; // of Realised, the sessions taken as independent draws
    double Low = 0;
    double High = 0;
    std::array<std::int64_t, ReportedPercentiles.size()> Percentiles{};
};

Totals EmptyTotals(const TableSettings& settings);
void AddSession(Totals& totals, const SessionResult& session);
void Combine(Totals& totals, const Totals& more);
Summary Summarise(const Totals& totals);

// The value at percentile (0 .. 100, nearest rank) of a histogram of count entries.
std::int64_t Percentile(const Histogram& histogram, std::int64_t count, double percent);

} // namespace lab
