// How much a repaint and a roll cost on the headless backend: the real table window, drawn and
// rolled the way the game does it, without the platform waiting for anything.
#include "platform/headless/headless_backend.h"
#include "render/bitmap_set.h"
#include "render/table_repaint.h"
#include "rules/dice.h"
#include "rules/table_state.h"
#include "shell/menu_bar.h"
#include "shell/table_window.h"

#include <benchmark/benchmark.h>

namespace {

void OpenTable() {
    static bool open = false;
    if (open)
        return;
    open = true;
    platform::headless::InstallHeadlessBackend();
    rules::TableState = rules::TableRecord{};
    render::LoadBitmaps();
    shell::CreateTableWindow();
}

// Bets the settlement pays or takes without a winner dialog: moved bets and their odds.
void PutMovedBets() {
    auto& bets = rules::TableState.Bets;
    bets = rules::BetLedger{};
    for (std::int32_t* slot :
         {&bets.ComeFour, &bets.ComeFive, &bets.ComeSix, &bets.ComeEight, &bets.ComeNine, &bets.ComeTen,
          &bets.DontFour, &bets.DontFive, &bets.DontSix, &bets.DontEight, &bets.DontNine, &bets.DontTen})
        *slot = 137;
    for (std::int32_t* slot : {&bets.ComeFourOdds, &bets.ComeSixOdds, &bets.ComeTenOdds, &bets.DontFiveOdds,
                               &bets.DontEightOdds, &bets.DontNineOdds})
        *slot = 99;
    rules::TableState.Point = 6;
}

void RepaintTable(benchmark::State& state) {
    OpenTable();
    PutMovedBets();
    for (auto _ : state)
        render::RepaintTable();
}
BENCHMARK(RepaintTable)->Unit(benchmark::kMicrosecond);

void RollWithoutSound(benchmark::State& state) {
    OpenTable();
    rules::TableState.SoundEnabled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PutMovedBets();
        state.ResumeTiming();
        rules::RollDice();
    }
}
BENCHMARK(RollWithoutSound)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
