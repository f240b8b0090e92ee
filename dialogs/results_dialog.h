// The results dialog: cash won or lost, points made and lost, and the chart of totals rolled.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dialogs {

// "You've Won $250" or "You've Lost $60"; equal amounts count as lost.
std::string ResultLine(std::int32_t startingCash, std::int32_t cash);

// Where the chart puts its scale and bars, in the canvas's pixels.
struct ResultsChart {
    int LargestCount = 0; // 0 or less: no roll yet, only the frame and the captions are drawn
    struct Label {
        int Value;
        int Y;
    };
    std::vector<Label> Labels;
    std::vector<int> GridY;
    std::array<int, 11> BarTop{}; // bar t spans x 21t + 34 to 21t + 51 and reaches down to y 200
};
ResultsChart ChartOf(const std::array<std::int32_t, 11>& histogram);

// A text of the chart at its place in the canvas: the number of rolls, the axis captions and the
// scale, in the order they are drawn.
struct ChartText {
    int X;
    int Y;
    std::string Text;
};
std::vector<ChartText> ChartTextsOf(const std::array<std::int32_t, 11>& histogram);

// Shows the results of the game so far; changes nothing.
void ShowResultsDialog();

} // namespace dialogs
