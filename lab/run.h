// A run: sessions spread over threads, every strategy playing each session on the same dice.
#pragma once

#include "lab/results.h"
#include "lab/session.h"
#include "lab/strategy.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lab {

struct RunOptions {
    std::int64_t Sessions = 1000;
    std::int64_t FirstSession = 0;
    std::uint64_t Seed = 1;
    int Jobs = 0; // 0: every core
    TableSettings Table;
};

// Told now and then how many sessions are done and how many rolls they took.
using ProgressReport = std::function<void(std::int64_t sessions, std::int64_t rolls)>;

// The totals of each strategy, in the order given; the same whatever the number of jobs.
std::vector<Totals> RunSessions(const std::vector<Strategy>& strategies, const RunOptions& options,
                                const ProgressReport& progress);

} // namespace lab
