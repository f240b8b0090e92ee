// The results dialog: cash won or lost, points made and lost, and the chart of totals rolled.
#include "dialogs/results_dialog.h"

#include "dialogs/dialog_ids.h"
#include "dialogs/figure_window.h"
#include "dialogs/modal_frame.h"
#include "platform/gfx/graphics.h"
#include "platform/gui/message.h"
#include "platform/gui/window.h"
#include "rules/announcements.h"
#include "rules/table_state.h"

#include <algorithm>
#include <cstdlib>

namespace dialogs {
namespace {

using platform::ControlClass;
namespace Style = platform::ControlStyle;
namespace Window = platform::WindowStyle;
namespace Control = ResultsControl;
constexpr int Number = ResultsDialogNumber;
constexpr int ClosingControls[] = {Control::Ok};

// The y of count on a scale whose top, 150 pixels up from base, is the largest count.
int ScaleY(int base, std::int64_t count, int largest) {
    return static_cast<int>(base - static_cast<double>(count * 150) / largest);
}

void DrawChart(platform::SurfaceHandle canvas, const std::array<std::int32_t, 11>& histogram) {
    const std::vector<ChartText> texts = ChartTextsOf(histogram);
    // The frame goes between the captions and the numbers below it.
    for (std::size_t i = 0; i < 2; ++i) {
        platform::DrawText(canvas, texts[i].X, texts[i].Y, texts[i].Text);
    }
    platform::SelectBrush(canvas, platform::GetStockBrush(platform::StockBrush::Hollow));
    platform::DrawRectangle(canvas, {30, 35}, {262, 200});
    for (std::size_t i = 2; i < texts.size(); ++i) {
        platform::DrawText(canvas, texts[i].X, texts[i].Y, texts[i].Text);
    }

    const ResultsChart chart = ChartOf(histogram);
    if (chart.LargestCount <= 0) {
        return;
    }
    for (int y : chart.GridY) {
        platform::DrawLine(canvas, {30, y}, {262, y});
    }
    const platform::Colour red = platform::NearestPaletteColour({255, 0, 0});
    const platform::PenHandle pen = platform::CreatePen(red);
    const platform::BrushHandle brush = platform::CreateSolidBrush(red);
    platform::SelectPen(canvas, pen);
    platform::SelectBrush(canvas, brush);
    for (int t = 0; t < 11; ++t) {
        platform::DrawRectangle(canvas, {21 * t + 34, chart.BarTop[static_cast<std::size_t>(t)]},
                                {21 * t + 51, 200});
    }
    platform::SelectPen(canvas, platform::GetStockPen(platform::StockPen::Black));
    platform::SelectBrush(canvas, platform::GetStockBrush(platform::StockBrush::White));
    platform::DeletePen(pen);
    platform::DeleteBrush(brush);
}

// The chart drawn through the canvas control, from the figures as they stand.
void DrawChartOfTheTable() {
    const platform::SurfaceHandle canvas =
        platform::WindowSurface(platform::ControlHandle(Number, Control::Chart));
    DrawChart(canvas, rules::TableState.RollHistogram);
    platform::ReleaseWindowSurface(canvas);
}

// A repaint of the dialog fills it with its face colour, chart and all: the chart is drawn again
// after it, so that a window passing over the dialog does not take the chart away.
void ResultsProcedure(const platform::Message& message) {
    platform::DefaultDialogProcedure(message);
    if (message.Kind == platform::MessageKind::Paint) {
        DrawChartOfTheTable();
    }
}

} // namespace

std::string ResultLine(std::int32_t startingCash, std::int32_t cash) {
    const std::int64_t difference = static_cast<std::int64_t>(cash) - startingCash;
    return std::string("You've ") + (cash > startingCash ? "Won $" : "Lost $") +
           std::to_string(std::llabs(difference));
}

ResultsChart ChartOf(const std::array<std::int32_t, 11>& histogram) {
    ResultsChart chart;
    // The largest count is kept in 16 bits, as the table always did; counts stay far below that.
    const auto largestOf = [&](std::size_t first, std::size_t last) {
        return *std::max_element(histogram.begin() + static_cast<std::ptrdiff_t>(first),
                                 histogram.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    };
    chart.LargestCount = static_cast<std::int16_t>(std::max(largestOf(0, 5), largestOf(6, 10)));
    const int largest = chart.LargestCount;
    if (largest <= 0) {
        return chart;
    }
    const int labelStep = largest < 12 ? 2 : 5;
    for (int i = 0; i <= largest; i += labelStep) {
        chart.Labels.push_back({i, ScaleY(192, i, largest)});
    }
    const int gridStep = largest > 20 ? 5 : 1;
    for (int i = 0; i <= largest; i += gridStep) {
        chart.GridY.push_back(ScaleY(200, i, largest));
    }
    for (std::size_t t = 0; t < histogram.size(); ++t) {
        chart.BarTop[t] = ScaleY(200, histogram[t], largest);
    }
    return chart;
}

std::vector<ChartText> ChartTextsOf(const std::array<std::int32_t, 11>& histogram) {
    std::int64_t rolls = 0;
    for (std::int32_t count : histogram) {
        rolls += count;
    }
    // The total is a 32-bit count, as shown.
    rolls = static_cast<std::int32_t>(rolls);
    const platform::TextMetrics metrics = platform::SystemFontMetrics();
    const auto at = [&](int column, int row, std::string text) {
        return ChartText{column * metrics.AverageCharWidth, row * (metrics.Height + metrics.ExternalLeading),
                         std::move(text)};
    };
    std::vector<ChartText> texts = {at(5, 1, std::to_string(rolls) + " Times Rolled"),
                                    at(13, 14, "Number Rolled"),
                                    at(5, 13, "2   3    4   5    6   7   8   9  10  11 12")};
    // A chart with no roll has no scale: its labels are empty.
    for (const ResultsChart::Label& label : ChartOf(histogram).Labels) {
        texts.push_back({11, label.Y, std::to_string(label.Value)});
    }
    return texts;
}

void ShowResultsDialog() {
    const rules::TableRecord& table = rules::TableState;
    const std::string starting = "Starting Cash:  $" + std::to_string(table.StartingCash);
    const std::string current = "Current Cash: $" + std::to_string(table.Cash);
    const std::string result = ResultLine(table.StartingCash, table.Cash);
    const std::string made = "Points Made:  " + std::to_string(table.PointsMade);
    const std::string lost = "Points Lost:  " + std::to_string(table.PointsLost);
    const std::uint32_t text = Window::Visible | Style::StaticLeft;
    const ControlEntry controls[] = {
        FigureOkButton(Control::Ok, 350),
        {Control::StartingCash, ControlClass::Static, starting, text, 20, 20, 160, 20},
        {Control::CurrentCash, ControlClass::Static, current, text, 20, 40, 160, 20},
        {Control::Result, ControlClass::Static, result, text, 20, 60, 300, 20},
        {Control::PointsMade, ControlClass::Static, made, text, 180, 20, 160, 20},
        {Control::PointsLost, ControlClass::Static, lost, text, 180, 40, 160, 20},
        {Control::Chart, ControlClass::Static, "", Window::Visible | Style::StaticSimple, 10, 80, 290, 150},
    };
    // The chart in words, for whoever listens: the rolls and the count of each total.
    std::string chart;
    if (rules::AnyoneListening()) {
        chart = ChartTextsOf(table.RollHistogram).front().Text;
        for (std::size_t t = 0; t < table.RollHistogram.size(); ++t)
            chart += (t == 0 ? ". " : ", ") + std::to_string(t + 2) + ": " +
                     std::to_string(table.RollHistogram[t]);
    }
    DialogDescription dialog = FigureWindow(Number, "RUXO! Results", 420, controls, ClosingControls);
    dialog.Told = chart;
    dialog.Procedure = ResultsProcedure;
    dialog.Prepare = DrawChartOfTheTable;
    RunDialog(dialog);
}

} // namespace dialogs
