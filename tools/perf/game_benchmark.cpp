// What the game's own work costs, measured in the process with Google Benchmark on the real table
// window: its start to the first picture, a full repaint, one frame of the dice presented (on the
// real backend also at the fractional scale of 1.6), a roll with sound off and on, the settlement
// of a full table.
// Runs on the headless backend, or with --sdl on the real one (which needs a display), where a
// roll with sound waits for the real timer ticks.
#include "platform/core/backend.h"
#include "platform/gui/detail/message_queue.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_backend.h"
#include "render/bitmap_set.h"
#include "render/dice_puck.h"
#include "render/table_repaint.h"
#include "rules/bet_catalogue.h"
#include "rules/dice.h"
#include "rules/settlement.h"
#include "rules/table_state.h"
#include "shell/program_reset.h"
#include "shell/table_services.h"
#include "shell/table_window_setup.h"
#include "table/table_window.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cstring>
#include <functional>
#include <vector>

namespace {

platform::headless::HeadlessBackend* Headless = nullptr;

// A winner dialog takes Enter as "Same Bet (Take Winnings)". Each time the program looks for
// input it finds one more Enter, so the dialogs of a settlement close as fast as they open.
void AnswerEveryDialog() {
    Headless->PressKey(platform::Key::Enter);
    Headless->Run(AnswerEveryDialog);
}

void OpenTable(bool sdl) {
    if (sdl) {
        platform::sdl::BackendOptions options;
        options.Title = table::TableCaption;
        platform::InstallBackend(platform::sdl::CreateBackend(options));
    } else {
        Headless = &platform::headless::InstallHeadlessBackend();
        Headless->Run(AnswerEveryDialog);
    }
    shell::InstallTableServices();
    rules::TableState = rules::TableRecord{};
    render::LoadBitmaps();
    shell::CreateTableWindow();
}

// Every slot of the ledger holds a bet, with the point on six.
void FillTable() {
    for (const rules::BetEntry& bet : rules::BetCatalogue)
        rules::TableState.Bets.*bet.Slot = 60;
    rules::TableState.Point = 6;
    rules::TableState.Cash = 1000;
}

void RepaintTable(benchmark::State& state) {
    FillTable();
    for (auto _ : state)
        render::RepaintTable();
}

// One frame of a tumble: the dice drawn anew and the change presented (at 2x on the real backend).
void DiceFrame(benchmark::State& state) {
    platform::Backend& backend = platform::CurrentBackend();
    int face = 0;
    for (auto _ : state) {
        face = face % 6 + 1;
        render::DrawDice(face, 7 - face);
        platform::detail::PresentChanges(backend);
    }
}

// One frame of the dice in a window of 1024 x 768, where the picture is shown at 1.6.
void DiceFrameFractional(benchmark::State& state) {
    platform::Backend& backend = platform::CurrentBackend();
    // The backend's only window is the first SDL makes.
    SDL_Window* window = SDL_GetWindowFromID(1);
    SDL_SetWindowSize(window, 1024, 768);
    for (int turn = 0; turn < 100; ++turn) {
        backend.Pump(std::chrono::milliseconds(10));
    }
    int width = 0;
    SDL_GetWindowSize(window, &width, nullptr);
    if (width != 1024) {
        state.SkipWithError("the window was not made 1024 x 768");
        return;
    }
    DiceFrame(state);
}

void Roll(benchmark::State& state, bool sound) {
    rules::TableState.SoundEnabled = sound ? 1 : 0;
    for (auto _ : state) {
        state.PauseTiming();
        rules::TableState.Bets = rules::BetLedger{};
        rules::TableState.Point = 0;
        state.ResumeTiming();
        rules::RollDice();
    }
}

// A hard six on a point of six pays most of the table through winner dialogs.
void SettleFullTable(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        FillTable();
        rules::TableState.DieFace1 = 2;
        rules::TableState.DieFace2 = 2;
        rules::TableState.DiceTotal = 6;
        state.ResumeTiming();
        rules::SettleRoll();
    }
}

// The game's own start on the headless backend, from the bitmaps to the first picture presented:
// what start-up costs beside the display's set-up. The screen's memory is no longer fresh here.
void StartToFirstPresent(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        shell::ResetProgram();
        Headless = &platform::headless::InstallHeadlessBackend();
        shell::InstallTableServices();
        rules::TableState = rules::TableRecord{};
        state.ResumeTiming();
        render::LoadBitmaps();
        shell::CreateTableWindow();
        platform::detail::PresentChanges(platform::CurrentBackend());
    }
    Headless->Run(AnswerEveryDialog);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> arguments;
    bool sdl = false;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--sdl") == 0)
            sdl = true;
        else
            arguments.push_back(argv[i]);
    }
    OpenTable(sdl);
    benchmark::RegisterBenchmark("RepaintTable", RepaintTable)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DiceFrame", DiceFrame)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RollSoundOff", Roll, false)->Unit(benchmark::kMillisecond);
    if (sdl) {
        benchmark::RegisterBenchmark("DiceFrameFractional", DiceFrameFractional)
            ->Unit(benchmark::kMillisecond);
        // Fifteen ticks of the 18.2 Hz timer: about 0.8 s of real time. The iteration count is
        // chosen by CPU time, which waiting hardly uses. On the headless backend the ticks pass
        // on the virtual clock, and each would take one more Enter into the queue for good.
        benchmark::RegisterBenchmark("RollSoundOn", Roll, true)->Unit(benchmark::kMillisecond)->Iterations(5);
    } else {
        benchmark::RegisterBenchmark("SettleFullTable", SettleFullTable)->Unit(benchmark::kMillisecond);
        // Last: it makes the table anew each time.
        benchmark::RegisterBenchmark("StartToFirstPresent", StartToFirstPresent)
            ->Unit(benchmark::kMillisecond);
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
