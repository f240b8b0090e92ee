// How the help viewer's word wrapping grows with the text: one word of up to a megabyte, and a
// paragraph of ordinary words of the same length, laid out at the viewer's width in the system font.
#include "platform/gfx/detail/text_layout.h"
#include "platform/gfx/graphics.h"
#include "platform/help/detail/help_document.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace platform;

constexpr int ViewerTextWidth = 277; // about the help viewer's text column, in pixels

void WrapOneLongWord(benchmark::State& state) {
    const std::string word(static_cast<std::size_t>(state.range(0)), 'w');
    for (auto _ : state) {
        benchmark::DoNotOptimize(detail::WrapText(word, ViewerTextWidth, TextWidth));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(WrapOneLongWord)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 20)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void WrapOrdinaryWords(benchmark::State& state) {
    std::string text;
    while (text.size() < static_cast<std::size_t>(state.range(0))) {
        text += "a bet on the pass line ";
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(detail::WrapText(text, ViewerTextWidth, TextWidth));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(WrapOrdinaryWords)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 20)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// A whole help file at the viewer's size limit: about twenty paragraphs of one 50 000-letter word.
void LayOutLongWordHelpFile(benchmark::State& state) {
    std::string file = "# Words\n";
    while (file.size() < detail::MaxHelpFileBytes - 60000) {
        file += std::string(50000, 'w') + "\n\n";
    }
    const detail::HelpDocument document = detail::ParseHelpText(file);
    for (auto _ : state) {
        benchmark::DoNotOptimize(detail::LayoutHelp(document, ViewerTextWidth, TextWidth));
    }
}
BENCHMARK(LayOutLongWordHelpFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
