// Threads take sessions in small batches; the sums they keep add exactly, so the order in which
// sessions finish changes nothing.
#include "lab/run.h"

#include "lab/table_events.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace lab {

namespace {

// Taking several sessions at once means fewer updates of the shared counters, while a small batch
// still keeps the threads evenly busy to the end.
constexpr std::int64_t Batch = 16;

// The atomics are used without the lock. Running changes under Lock, because the waiting thread's
// condition depends on it.
struct Shared {
    std::atomic<std::int64_t> Next{0};
    std::atomic<std::int64_t> Done{0};
    std::atomic<std::int64_t> Rolls{0};
    std::mutex Lock;
    std::condition_variable Finished;
    int Running = 0;
};

void Work(const std::vector<Strategy>& strategies, const RunOptions& options, Shared& shared,
          std::vector<Totals>& totals) {
    SessionResult result;
    std::int64_t rolls = 0;
    for (;;) {
        // Each thread gets a different start. Next may run past Sessions, so the end is cut to
        // fit: 40 sessions go out as 0-15, 16-31 and 32-39.
        const std::int64_t first = shared.Next.fetch_add(Batch);
        if (first >= options.Sessions) {
            break;
        }
        const std::int64_t last = std::min(first + Batch, options.Sessions);
        for (std::int64_t s = first; s < last; ++s) {
            // The dice depend on the seed and the session's number, not on the thread, and each
            // strategy is handed the same stream. FirstSession shifts the numbers, so separate
            // runs can cover different sessions of one seed.
            const DiceStream dice =
                StreamOf(options.Seed, static_cast<std::uint64_t>(options.FirstSession + s));
            for (std::size_t i = 0; i < strategies.size(); ++i) {
                PlaySession(strategies[i], options.Table, dice, result);
                AddSession(totals[i], result);
                rolls += result.Rolls;
            }
        }
        shared.Rolls += rolls;
        rolls = 0;
        shared.Done += last - first;
    }
}

} // namespace

std::vector<Totals> RunSessions(const std::vector<Strategy>& strategies, const RunOptions& options,
                                const ProgressReport& progress) {
    InstallLabServices();
    int jobs = options.Jobs > 0 ? options.Jobs : static_cast<int>(std::thread::hardware_concurrency());
    // No more threads than batches: 40 sessions need at most 3. At least one always runs, which
    // also covers hardware_concurrency returning 0 when it cannot tell.
    jobs = std::max(1, std::min<int>(jobs, static_cast<int>((options.Sessions + Batch - 1) / Batch)));
    Shared shared;
    shared.Running = jobs;
    // Each thread adds to its own totals, so no lock is needed while playing. The vector is full
    // size before the threads start, and their references into it stay valid.
    std::vector<std::vector<Totals>> partial(
        static_cast<std::size_t>(jobs), std::vector<Totals>(strategies.size(), EmptyTotals(options.Table)));
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j) {
        threads.emplace_back([&, j] {
            Work(strategies, options, shared, partial[static_cast<std::size_t>(j)]);
            // Holding the lock keeps the last decrement from slipping in between the waiter's
            // check and its sleep.
            const std::lock_guard<std::mutex> hold(shared.Lock);
            --shared.Running;
            shared.Finished.notify_all();
        });
    }
    {
        // Waits, without spinning, for the threads, reporting progress four times a second.
        std::unique_lock<std::mutex> hold(shared.Lock);
        // False means the time ran out with threads still running. The progress call is made on
        // the calling thread with Lock held, so threads that finish meanwhile wait for it to
        // return.
        while (!shared.Finished.wait_for(hold, std::chrono::milliseconds(250),
                                         [&] { return shared.Running == 0; })) {
            if (progress) {
                progress(shared.Done.load(), shared.Rolls.load());
            }
        }
    }
    // The threads use shared and partial by reference, so they must have ended before the parts
    // are read and these locals go away.
    for (std::thread& thread : threads) {
        thread.join();
    }
    std::vector<Totals> totals(strategies.size(), EmptyTotals(options.Table));
    for (const std::vector<Totals>& part : partial) {
        for (std::size_t i = 0; i < part.size(); ++i) {
            Combine(totals[i], part[i]);
        }
    }
    return totals;
}

} // namespace lab
