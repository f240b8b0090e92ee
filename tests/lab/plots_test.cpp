// The charts' axes: every tick of an axis reads differently, however short the run.
#include "lab/plots.h"
#include "tests/lab/lab_fixture.h"

#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

struct ChartCase {
    const char* Name;
    const char* Text;
    std::int64_t Sessions;
    std::int64_t Rolls;
    std::int32_t Bankroll;
};

// A tick label is 11 pixels high: under the panel (centred) for the x axis, left of it (ending
// at the axis) for the y axis. Each axis is keyed by its label's row, or by its panel.
std::map<std::string, std::vector<std::string>> TickLabels(const std::string& svg) {
    static const std::regex label(
        R"re(<text x="([0-9.]+)" y="([0-9.]+)" font-size="11\.0" text-anchor="(middle|end)"[^>]*>([^<]*)</text>)re");
    std::map<std::string, std::vector<std::string>> axes;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), label); it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        const bool xAxis = match[3] == "middle";
        const std::string key =
            xAxis ? "x at " + match[2].str()
                  : "y of panel " + std::to_string(static_cast<int>(std::stod(match[2]) - 20) / 300);
        axes[key].push_back(match[4]);
    }
    return axes;
}

TEST(PlotsTest, NoTwoTicksOfAnAxisReadAlike) {
    const ChartCase cases[] = {
        {"one roll of one session", "on come-out: bet Pass Line $10", 1, 1, 1000},
        {"three rolls from $5", "on roll: bet Field $5\nwinner Field: parlay", 500, 3, 5},
        {"a usual run", "on come-out: bet Pass Line $10", 300, 200, 1000},
        {"a wide spread of shares", "on roll: bet Twelve $1", 400, 400, 400},
    };
    for (const ChartCase& chart : cases) {
        SCOPED_TRACE(chart.Name);
        lab::RunRecord record;
        record.Options = lab_test::Options(chart.Sessions, chart.Rolls, chart.Bankroll);
        record.Results = lab_test::Run({chart.Text}, record.Options);
        record.Names = {"a"};
        const std::map<std::string, std::vector<std::string>> axes = TickLabels(lab::PlotsSvg(record));
        EXPECT_EQ(axes.size(), 5u) << "three x axes and two y axes";
        for (const auto& [axis, labels] : axes) {
            EXPECT_GE(labels.size(), 2u) << axis;
            for (std::size_t i = 1; i < labels.size(); ++i) {
                EXPECT_NE(labels[i], labels[i - 1]) << axis << " reads " << labels[i] << " twice";
            }
        }
    }
}

} // namespace
