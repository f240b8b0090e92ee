// The texts and figures the dialogs show: alerts, winner lines, the results line and chart.
#include "dialogs/alert.h"
#include "dialogs/results_dialog.h"
#include "dialogs/session_dialog.h"
#include "dialogs/winner_dialog.h"
#include "rules/table_state.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Codes 1 to 4 select the alert. Heading and message are compared to the letter, including the bar
// and the double space in the last message.
TEST(AlertText, EveryAlertSaysWhyExactly) {
    rules::TableState.MinimumBet = 5;
    struct Case {
        int Code;
        const char* Heading;
        const char* Message;
    };
    const Case cases[] = {
        {1, "BET TOO SMALL", "The minimum bet on | this table is $5."},
        {2, "OUT OF CASH", "You've run out of money. | Go use the teller machine!"},
        {3, "CANNOT REMOVE BET", "Passline bet cannot be removed | while point is established."},
        {4, "INCREASE BET", "The offered bet is insufficient. |  Increase bet amount."},
    };
    for (const Case& c : cases) {
        const dialogs::AlertText text = dialogs::AlertTextOf(c.Code);
        EXPECT_EQ(text.Heading, c.Heading) << c.Code;
        EXPECT_EQ(text.Message, c.Message) << c.Code;
    }
    // The minimum is read when the alert is shown, not when the program started.
    rules::TableState.MinimumBet = 10;
    EXPECT_EQ(dialogs::AlertTextOf(1).Message, "The minimum bet on | this table is $10.");
}

// The arguments are the bet, the win and the roll, in that order, while the sentence names the
// roll first. The second case has three different numbers, so a swap would show. Negative bets get
// no special form.
TEST(WinnerText, MessageAndCaption) {
    EXPECT_EQ(dialogs::WinnerMessage(10, 10, 7), "You Rolled 7, Bet $10 And Won $10!");
    EXPECT_EQ(dialogs::WinnerMessage(5, 45, 6), "You Rolled 6, Bet $5 And Won $45!");
    EXPECT_EQ(dialogs::WinnerMessage(-3, 2147483647, 12), "You Rolled 12, Bet $-3 And Won $2147483647!");
    EXPECT_EQ(dialogs::WinnerCaption("Aces"), "A Winner on Aces");
}

// The start comes first, the current cash second. An even result counts as lost. The last case
// loses 100 + 2147483648 = 2147483748, which needs more than 32 bits; its cash is written as a
// subtraction because 2147483648 does not fit an int.
TEST(ResultsText, WonOrLost) {
    EXPECT_EQ(dialogs::ResultLine(1000, 1250), "You've Won $250");
    EXPECT_EQ(dialogs::ResultLine(1000, 940), "You've Lost $60");
    EXPECT_EQ(dialogs::ResultLine(500, 500), "You've Lost $0");
    EXPECT_EQ(dialogs::ResultLine(100, -2147483647 - 1), "You've Lost $2147483748");
}

// Keeps the order of the chart's labels, so the tests compare order as well as content.
std::vector<int> LabelValues(const dialogs::ResultsChart& chart) {
    std::vector<int> values;
    for (const auto& label : chart.Labels) {
        values.push_back(label.Value);
    }
    return values;
}

std::vector<int> LabelYs(const dialogs::ResultsChart& chart) {
    std::vector<int> ys;
    for (const auto& label : chart.Labels) {
        ys.push_back(label.Y);
    }
    return ys;
}

// With a largest count of 0 there is nothing to scale by, so labels and grid stay empty.
TEST(ResultsChart, NoRollDrawsNoScaleAndNoBars) {
    const dialogs::ResultsChart chart = dialogs::ChartOf({});
    EXPECT_EQ(chart.LargestCount, 0);
    EXPECT_TRUE(chart.Labels.empty());
    EXPECT_TRUE(chart.GridY.empty());
}

// Slot t of the histogram counts the total t + 2, so slot 5 is the seven. Count 0 lies at y 200
// and the largest count at y 50, leaving 150 pixels to share; a total that was not rolled keeps
// its bar top at 200. A label sits 8 pixels above its line.
TEST(ResultsChart, OneSeven) {
    std::array<std::int32_t, 11> histogram{};
    histogram[5] = 1;
    const dialogs::ResultsChart chart = dialogs::ChartOf(histogram);
    EXPECT_EQ(LabelValues(chart), std::vector<int>{0});
    EXPECT_EQ(LabelYs(chart), std::vector<int>{192});
    EXPECT_EQ(chart.GridY, (std::vector<int>{200, 50}));
    for (std::size_t t = 0; t < 11; ++t) {
        EXPECT_EQ(chart.BarTop[t], t == 5 ? 50 : 200) << t;
    }
}

TEST(ResultsChart, ScaleSteps) {
    std::array<std::int32_t, 11> histogram{3, 12, 7, 0, 0, 9, 0, 0, 0, 0, 1};
    dialogs::ResultsChart chart = dialogs::ChartOf(histogram);
    EXPECT_EQ(chart.LargestCount, 12);
    EXPECT_EQ(LabelValues(chart), (std::vector<int>{0, 5, 10}));
    // 192 - 62.5 truncates to 129.
    EXPECT_EQ(LabelYs(chart), (std::vector<int>{192, 129, 67}));
    EXPECT_EQ(chart.GridY.size(), 13u);
    EXPECT_EQ(chart.GridY[5], 137);
    EXPECT_EQ(chart.BarTop[1], 50);
    EXPECT_EQ(chart.BarTop[2], 112); // 200 - 87.5

    // The largest count is found in both halves of the histogram.
    histogram = {};
    // At 21 the grid lines also go by fives. One roll is about 7.14 pixels, so count 5 lies at 200
    // - 35.7, cut to 164, and count 20 at 57.
    histogram[10] = 21;
    chart = dialogs::ChartOf(histogram);
    EXPECT_EQ(chart.LargestCount, 21);
    EXPECT_EQ(chart.GridY, (std::vector<int>{200, 164, 128, 92, 57}));
}

} // namespace

namespace {

// The luck compares the net result with the expected one: -60 + 17.255 = -42.745, divided by the
// root of 400, which is 20, gives 2.1 deviations below.
TEST(SessionText, TheFiguresReadAsThePlayerSeesThem) {
    rules::SessionRecord figures;
    figures.StartTicks = 1573040 - 100; // a stay that passes midnight
    figures.Rolls = 23;
    figures.Action = 1234;
    figures.Net = -60;
    figures.ExpectedLoss = 17.255;
    figures.SquaredDeviations = 400;
    // The recent rolls form a ring: RecentNext is the slot written next and, once the ring is
    // full, the oldest roll. Reading starts at slot 3 with a 5 and wraps round to the three
    // twelves in slots 0 to 2, the newest.
    for (int k = 0; k < rules::RecentRollCount; ++k) {
        figures.Recent[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(k < 3 ? 12 : 2 + k % 10);
    }
    figures.RecentNext = 3;
    // Three minutes after midnight in clock ticks of 1193180 / 65536, about 18.2, a second: 3277.
    // With the 100 ticks before midnight that makes 3377 ticks, or 185 whole seconds, shown as
    // 0:03:05.
    const std::vector<std::string> lines = dialogs::SessionLines(figures, 3 * 60 * 1193180 / 65536);
    const std::vector<std::string> expected = {
        "Time at Table:  0:03:05",
        "Rolls:  23",
        "Total Action:  $1234",
        "Net Result:  Lost $60",
        "Expected:  Lost $17.25",
        "Luck:  2.1 standard deviations below",
        "Last 20 Rolls:",
        "5  6  7  8  9  10  11  2  3  4",
        "5  6  7  8  9  10  11  12  12  12",
    };
    EXPECT_EQ(lines, expected);
}

// No deviation has been gathered, so the luck has nothing to divide by and gets a text of its own.
// The two lines of rolls stay in the list as empty strings, which keeps the positions of the lines
// fixed.
TEST(SessionText, BeforeTheFirstRollThereIsNothingToTell) {
    rules::SessionRecord figures;
    figures.StartTicks = 500;
    const std::vector<std::string> lines = dialogs::SessionLines(figures, 500);
    EXPECT_EQ(lines[0], "Time at Table:  0:00:00");
    EXPECT_EQ(lines[3], "Net Result:  Lost $0");
    EXPECT_EQ(lines[4], "Expected:  Lost $0.00");
    EXPECT_EQ(lines[5], "Luck:  none yet");
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8], "");
}

} // namespace
