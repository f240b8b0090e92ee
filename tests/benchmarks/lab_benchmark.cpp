// The strategy lab's rolls a second on one core: each shipped strategy played on the rules
// engine, beside a bare loop that draws the same dice and settles only a pass line bet with 2x
// odds, the floor any simulator of it is measured against.
#include "lab/dice_stream.h"
#include "lab/session.h"
#include "lab/shipped_strategies.h"
#include "lab/strategy_parser.h"
#include "lab/table_events.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>

namespace {

constexpr std::int64_t RollsPerSession = 1000;

// Pass line $10 with $20 odds, the wins paid at the table's prices, nothing else.
void BareLoopPassOdds(benchmark::State& state) {
    lab::DiceStream dice = lab::StreamOf(1, 0);
    std::int64_t bankroll = 0;
    int point = 0;
    for (auto _ : state) {
        const int pair = lab::NextThrow(dice);
        const int total = pair / 6 + pair % 6 + 2;
        if (point == 0) {
            if (total == 7 || total == 11) {
                bankroll += 10;
            } else if (total == 2 || total == 3 || total == 12) {
                bankroll -= 10;
            } else {
                point = total;
            }
        } else if (total == point) {
            const int against = point == 4 || point == 10 ? 2 : (point == 5 || point == 9 ? 3 : 6);
            const int forOne = point == 4 || point == 10 ? 1 : (point == 5 || point == 9 ? 2 : 5);
            bankroll += 10 + 20 * against / forOne;
            point = 0;
        } else if (total == 7) {
            bankroll -= 30;
            point = 0;
        }
        benchmark::DoNotOptimize(bankroll);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BareLoopPassOdds);

void PlayShipped(benchmark::State& state, std::string_view text) {
    lab::InstallLabServices();
    lab::Strategy strategy;
    lab::ParseError error;
    if (!lab::ParseStrategy(text, strategy, error)) {
        state.SkipWithError(error.Message.c_str());
        return;
    }
    lab::TableSettings settings;
    settings.Rolls = RollsPerSession;
    lab::SessionResult result;
    std::int64_t rolls = 0;
    std::uint64_t session = 0;
    for (auto _ : state) {
        lab::PlaySession(strategy, settings, lab::StreamOf(1, session++), result);
        rolls += result.Rolls;
    }
    state.SetItemsProcessed(rolls);
}

const bool Registered = [] {
    for (const lab::ShippedStrategy& shipped : lab::ShippedStrategies()) {
        benchmark::RegisterBenchmark(("Lab/" + std::string(shipped.Name)).c_str(), PlayShipped, shipped.Text);
    }
    return true;
}();

} // namespace
