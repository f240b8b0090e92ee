// Three charts, one above the other: the bankroll's bands over the rolls, the final bankrolls'
// histogram and the edges, each strategy in a colour of its own.
#include "lab/plots.h"

#include "lab/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lab {
namespace {

// Canvas units. Charts stacks the panels at tops 70, 370 and 670, a PanelHeight plus a Gap apart.
// The 90 units left of Left hold the vertical axis labels, and Gap has to hold one panel's tick
// labels and axis label as well as the next panel's title.
constexpr int Width = 900;
constexpr double Left = 90;
constexpr double Right = 870;
constexpr double PanelHeight = 230;
constexpr double Gap = 70;
constexpr double Top = 50;

constexpr Colour Ink{40, 40, 40};
constexpr Colour Grid{215, 215, 215};
constexpr Colour Palette[] = {{31, 119, 180}, {214, 39, 40},  {44, 160, 44}, {148, 103, 189},
                              {255, 127, 14}, {23, 190, 207}, {140, 86, 75}, {227, 119, 194}};

// A strategy's index alone picks its colour, so the legend and all three charts agree on it. The
// palette has eight entries and then repeats: index 8 gets the colour of index 0.
Colour ColourOf(std::size_t strategy, double opacity = 1.0) {
    Colour c = Palette[strategy % std::size(Palette)];
    c.Opacity = opacity;
    return c;
}

// The format must take exactly one double. Text beyond 63 characters is cut off.
std::string Text(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// How an axis labels its ticks, and the finest step those labels tell apart.
struct Scale {
    const char* Format;
    double FinestStep;
};

// FinestStep has to match the decimals in Format. With "%.0f" and a step of 0.5, the ticks 1.5 and
// 2 would both read "2".
constexpr Scale Whole{"%.0f", 1};
constexpr Scale Dollars{"$%.0f", 1};
constexpr Scale Hundredths{"%.2f", 0.01};

// Round steps between low and high: 1, 2 or 5 times a power of ten, and never finer than the
// labels show, so that no two ticks read alike.
std::vector<double> Ticks(double low, double high, double finestStep, int wanted = 6) {
    // An empty or reversed range is treated as one unit wide.
    const double span = high > low ? high - low : 1;
    // From 0 to 1000 with 6 wanted, rough is 166.7, power 100 and their ratio 1.67, so the step is
    // 200 and the ticks run 0, 200 .. 1000. The number wanted is an aim, not a promise.
    const double rough = std::max(span / wanted, finestStep);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double step =
        rough / power < 1.5
            ? power
            : (rough / power < 3.5 ? 2 * power : (rough / power < 7.5 ? 5 * power : 10 * power));
    std::vector<double> ticks;
    // The small allowance keeps a last tick that repeated addition has pushed a hair past high.
    for (double t = std::ceil(low / step) * step; t <= high + step * 1e-9; t += step) {
        // Values that should be zero may come out as a tiny negative or as minus zero, which would
        // be labelled "-0".
        ticks.push_back(std::abs(t) < step * 1e-9 ? 0 : t);
    }
    return ticks;
}

// Maps data values to canvas positions within one panel. Top is the panel's own upper edge and
// hides the page constant of that name. Y is flipped, since canvas y grows downwards: with Top 70
// and a range of 0 to 1, the value 0.5 lands at 70 + 230 - 115 = 185. Both mappings divide by the
// range, so callers widen X0 .. X1 and Y0 .. Y1 before using them.
struct Axes {
    double Top = 0;
    double X0 = 0;
    double X1 = 1;
    double Y0 = 0;
    double Y1 = 1;
    double X(double v) const { return Left + (v - X0) / (X1 - X0) * (Right - Left); }
    double Y(double v) const { return Top + PanelHeight - (v - Y0) / (Y1 - Y0) * PanelHeight; }
};

// Call this once the ranges are final and before adding any data, so that the grid lies beneath
// the curves and bars. A null yScale leaves out the horizontal grid and its labels, as Edges needs
// for its unnumbered rows.
void Frame(Canvas& canvas, const Axes& axes, const std::string& title, const std::string& xLabel,
           Scale xScale, const Scale* yScale) {
    DrawText(canvas, Left, axes.Top - 12, title, 15, Ink);
    for (double t : Ticks(axes.X0, axes.X1, xScale.FinestStep)) {
        DrawLine(canvas, {{axes.X(t), axes.Top}, {axes.X(t), axes.Top + PanelHeight}}, 1, Grid);
        DrawText(canvas, axes.X(t), axes.Top + PanelHeight + 16, Text(xScale.Format, t), 11, Ink,
                 TextAnchor::Middle);
    }
    if (yScale != nullptr) {
        for (double t : Ticks(axes.Y0, axes.Y1, yScale->FinestStep, 5)) {
            DrawLine(canvas, {{Left, axes.Y(t)}, {Right, axes.Y(t)}}, 1, Grid);
            DrawText(canvas, Left - 6, axes.Y(t) + 4, Text(yScale->Format, t), 11, Ink, TextAnchor::End);
        }
    }
    // Drawn after the grid, so that a grey line for a tick at the panel's border does not cover
    // the axes.
    DrawLine(canvas, {{Left, axes.Top}, {Left, axes.Top + PanelHeight}, {Right, axes.Top + PanelHeight}}, 1,
             Ink);
    DrawText(canvas, (Left + Right) / 2, axes.Top + PanelHeight + 34, xLabel, 12, Ink, TextAnchor::Middle);
}

// Works in two passes: the first finds a dollar range that holds every strategy's 5 to 95 percent
// band, the second draws with that common range.
void Bands(Canvas& canvas, const RunRecord& record, double top) {
    Axes axes{top, 0, static_cast<double>(record.Options.Table.Rolls), 0, 1};
    bool first = true;
    const double start = record.Options.Table.Bankroll;
    axes.Y0 = axes.Y1 = start;
    for (const Totals& totals : record.Results) {
        for (const Histogram& band : totals.Bands) {
            const double low = static_cast<double>(Percentile(band, totals.Sessions, 5) * totals.BinWidth);
            // A bin number stands for a span of dollars, so the upper limit is the bin's far edge.
            // With bins 10 wide, bin 12 gives 120 as a low and 130 as a high.
            const double high =
                static_cast<double>((Percentile(band, totals.Sessions, 95) + 1) * totals.BinWidth);
            axes.Y0 = first ? low : std::min(axes.Y0, low);
            axes.Y1 = first ? high : std::max(axes.Y1, high);
            first = false;
        }
    }
    // Each outline starts at the opening bankroll, so the range must include it. The extra dollar
    // keeps the range from being empty when no bankroll has moved.
    axes.Y0 = std::min(axes.Y0, start);
    axes.Y1 = std::max(axes.Y1, start + 1);
    Frame(canvas, axes, "Bankroll over the rolls: median, 25-75 and 5-95 percent of sessions", "rolls", Whole,
          &Dollars);
    for (std::size_t s = 0; s < record.Results.size(); ++s) {
        const Totals& totals = record.Results[s];
        const int checkpoints = static_cast<int>(totals.Bands.size());
        // The point for checkpoint k at percentile p, placed at the middle of its bin: bin 12 of
        // width 10 is drawn at 125. CheckpointRoll is given k + 1 because k counts from 0, while
        // roll 0 belongs to the starting point.
        const auto at = [&](int k, double p) {
            const Histogram& band = totals.Bands[static_cast<std::size_t>(k)];
            const double value = (static_cast<double>(Percentile(band, totals.Sessions, p)) + 0.5) *
                                 static_cast<double>(totals.BinWidth);
            const double roll =
                static_cast<double>(CheckpointRoll(k + 1, checkpoints, record.Options.Table.Rolls));
            return Point2{axes.X(roll), axes.Y(value)};
        };
        // The wide, faint band goes first and the narrow one over it, so the middle half of the
        // sessions looks darker.
        for (const auto& [low, high, opacity] : {std::tuple{5.0, 95.0, 0.15}, std::tuple{25.0, 75.0, 0.3}}) {
            // The outline runs from the start along the high percentile, then back along the low
            // one in reverse, which closes it without crossing itself. Two checkpoints give start,
            // high 0, high 1, low 1, low 0.
            std::vector<Point2> outline = {{axes.X(0), axes.Y(start)}};
            for (int k = 0; k < checkpoints; ++k) {
                outline.push_back(at(k, high));
            }
            for (int k = checkpoints - 1; k >= 0; --k) {
                outline.push_back(at(k, low));
            }
            canvas.Shapes.push_back({ShapeKind::Polygon, ColourOf(s, opacity), outline, 1, {}, {}});
        }
        std::vector<Point2> median = {{axes.X(0), axes.Y(start)}};
        for (int k = 0; k < checkpoints; ++k) {
            median.push_back(at(k, 50));
        }
        DrawLine(canvas, median, 2, ColourOf(s));
    }
}

// All strategies share one range and one set of bins, so their bars can be compared directly.
void FinalHistogram(Canvas& canvas, const RunRecord& record, double top) {
    Axes axes{top, 0, 1, 0, 1};
    bool first = true;
    for (const Totals& totals : record.Results) {
        // Leaving out the outer half percent at each end keeps a few extreme sessions from
        // squeezing the rest into a bar or two.
        const double low = static_cast<double>(Percentile(totals.Finals, totals.Sessions, 0.5));
        const double high = static_cast<double>(Percentile(totals.Finals, totals.Sessions, 99.5));
        axes.X0 = first ? low : std::min(axes.X0, low);
        axes.X1 = first ? high : std::max(axes.X1, high);
        first = false;
    }
    // At least a dollar wide, so that the bin width is never zero, even if every session ended on
    // the same sum.
    axes.X1 = std::max(axes.X1, axes.X0 + 1);
    constexpr int Bins = 40;
    const double width = (axes.X1 - axes.X0) / Bins;
    std::vector<std::vector<double>> shares;
    for (const Totals& totals : record.Results) {
        std::vector<double> share(Bins, 0.0);
        for (const auto& [value, count] : totals.Finals) {
            // Clamping gathers the tails into the end bars and catches the upper limit itself: for
            // 0 to 400 the bins are 10 wide, and 400 would fall in bin 40, one past the last.
            const int bin =
                std::clamp(static_cast<int>((static_cast<double>(value) - axes.X0) / width), 0, Bins - 1);
            share[static_cast<std::size_t>(bin)] +=
                static_cast<double>(count) / static_cast<double>(totals.Sessions);
        }
        // Y1 begins as a placeholder of 1, which no share could exceed. The first strategy
        // therefore starts from 0, and later ones can only raise the maximum.
        axes.Y1 = std::max(axes.Y1 == 1 && shares.empty() ? 0.0 : axes.Y1,
                           *std::max_element(share.begin(), share.end()));
        shares.push_back(share);
    }
    // Leaves 5 percent of headroom above the tallest bar. The fallback to 1 avoids a division by
    // zero when every share is zero.
    axes.Y1 = axes.Y1 > 0 ? axes.Y1 * 1.05 : 1;
    Frame(canvas, axes,
          "Final bankroll: share of sessions (the 1 percent at either end gathered in the end bars)",
          "final bankroll, dollars", Dollars, &Hundredths);
    for (std::size_t s = 0; s < shares.size(); ++s) {
        for (int b = 0; b < Bins; ++b) {
            const double x = axes.X(axes.X0 + b * width);
            const double h = axes.Y(0) - axes.Y(shares[s][static_cast<std::size_t>(b)]);
            // Strategies' bars stand in the same places, so they are translucent. A unit is taken
            // off each side to part neighbouring bins.
            FillRect(canvas, x + 1, axes.Y(0) - h, axes.X(axes.X0 + width) - axes.X(axes.X0) - 2, h,
                     ColourOf(s, 0.45));
        }
    }
}

// Each strategy gets a row one unit high, so the vertical range is simply their number.
void Edges(Canvas& canvas, const RunRecord& record, double top) {
    Axes axes{top, 0, 0, 0, static_cast<double>(record.Results.size())};
    bool first = true;
    for (const Totals& totals : record.Results) {
        const Summary summary = Summarise(totals);
        // Realised needs no look of its own, as it lies between Low and High. The fractions become
        // percent here and must be scaled alike when drawn.
        for (double v : {summary.Low, summary.High, summary.Exact}) {
            axes.X0 = first ? v * 100 : std::min(axes.X0, v * 100);
            axes.X1 = first ? v * 100 : std::max(axes.X1, v * 100);
            first = false;
        }
    }
    // The minimum keeps the range from being empty when all the edges coincide.
    const double pad = std::max((axes.X1 - axes.X0) * 0.15, 0.05);
    axes.X0 -= pad;
    axes.X1 += pad;
    Frame(canvas, axes, "House edge: realised with its 95 percent interval (bar), exact (diamond)",
          "part of the action the table keeps, percent", Hundredths, nullptr);
    for (std::size_t s = 0; s < record.Results.size(); ++s) {
        const Summary summary = Summarise(record.Results[s]);
        // Rows are centred on halves and counted from the top: of three strategies, the first sits
        // at 2.5 and the last at 0.5.
        const double y = axes.Y(static_cast<double>(record.Results.size() - s) - 0.5);
        DrawLine(canvas, {{axes.X(summary.Low * 100), y}, {axes.X(summary.High * 100), y}}, 4,
                 ColourOf(s, 0.6));
        FillRect(canvas, axes.X(summary.Realised * 100) - 1.5, y - 7, 3, 14, ColourOf(s));
        const double ex = axes.X(summary.Exact * 100);
        // Added after the bar and marker, and in ink, so that the exact edge shows even where it
        // meets the realised one.
        canvas.Shapes.push_back(
            {ShapeKind::Polygon, Ink, {{ex, y - 6}, {ex + 6, y}, {ex, y + 6}, {ex - 6, y}}, 1, {}, {}});
        DrawText(canvas, Left + 6, y - 9, record.Names[s], 11, ColourOf(s));
    }
}

// The white background must come first, as everything else is drawn over it. Names and Results are
// matched by index, so they need the same order and length.
Canvas Charts(const RunRecord& record) {
    Canvas canvas;
    canvas.Width = Width;
    canvas.Height = static_cast<int>(Top + 3 * PanelHeight + 2 * Gap + 80);
    FillRect(canvas, 0, 0, Width, canvas.Height, Colour{255, 255, 255});
    double legend = Left;
    for (std::size_t s = 0; s < record.Names.size(); ++s) {
        FillRect(canvas, legend, 14, 12, 12, ColourOf(s));
        DrawText(canvas, legend + 17, 25, record.Names[s], 13, Ink);
        // Text is not measured here: each character is allowed 8 units, so a name of ten moves the
        // next entry on by 110.
        legend += 30 + 8.0 * static_cast<double>(record.Names[s].size());
    }
    Bands(canvas, record, Top + 20);
    FinalHistogram(canvas, record, Top + 20 + PanelHeight + Gap);
    Edges(canvas, record, Top + 20 + 2 * (PanelHeight + Gap));
    return canvas;
}

} // namespace

std::string PlotsSvg(const RunRecord& record) {
    return CanvasSvg(Charts(record));
}

bool WritePlotsPng(const RunRecord& record, const std::string& path) {
    return WriteCanvasPng(Charts(record), 1.0, path);
}

} // namespace lab
