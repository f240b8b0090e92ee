// The risk of ruin of a flat pass line bet against the exact figure, worked out by dynamic
// programming over the bankroll and the point roll by roll.
#include "lab/results.h"
#include "tests/lab/lab_fixture.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int Stake = 10;
constexpr int Bankroll = 60;
constexpr int Rolls = 150;

// Ways of rolling each total in 36.
constexpr std::array<int, 13> Ways = {0, 0, 1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1};

// The chance that a session meets a come-out without $10 to bet within its rolls. The pass line is
// taken down with every win, so the cash between decisions is all there is.
double ExactRiskOfRuin() {
    // A decision wins at most one stake: two more than that is room for a win's arithmetic.
    const int units = Bankroll / Stake + Rolls + 3;
    // Phase 0 is the come-out; 4 .. 10 the point, the stake on the line.
    std::vector<std::array<double, 11>> chance(static_cast<std::size_t>(units), std::array<double, 11>{});
    chance[Bankroll / Stake][0] = 1;
    double ruined = 0;
    for (int roll = 0; roll < Rolls; ++roll) {
        std::vector<std::array<double, 11>> next(static_cast<std::size_t>(units), std::array<double, 11>{});
        for (int cash = 0; cash + 2 < units; ++cash) {
            const auto c = static_cast<std::size_t>(cash);
            if (cash == 0) {
                ruined += chance[c][0];
            } else {
                for (int total = 2; total <= 12; ++total) {
                    const double p = chance[c][0] * Ways[static_cast<std::size_t>(total)] / 36.0;
                    if (total == 7 || total == 11) {
                        next[c + 1][0] += p;
                    } else if (total == 2 || total == 3 || total == 12) {
                        next[c - 1][0] += p;
                    } else {
                        next[c - 1][static_cast<std::size_t>(total)] += p;
                    }
                }
            }
            for (int point : {4, 5, 6, 8, 9, 10}) {
                const double here = chance[c][static_cast<std::size_t>(point)];
                const double made = here * Ways[static_cast<std::size_t>(point)] / 36.0;
                const double out = here * 6 / 36.0;
                next[c + 2][0] += made;
                next[c][0] += out;
                next[c][static_cast<std::size_t>(point)] += here - made - out;
            }
        }
        chance = next;
    }
    return ruined;
}

TEST(RiskOfRuinTest, FlatPassLineMeetsTheExactFigure) {
    const double exact = ExactRiskOfRuin();
    const lab::RunOptions options = lab_test::Options(20000, Rolls, Bankroll);
    const lab::Totals totals =
        lab_test::Run({"on come-out: bet Pass Line $10\nwinner Pass Line: back"}, options)[0];
    const double sessions = static_cast<double>(totals.Sessions);
    const double risk = static_cast<double>(totals.Ruined) / sessions;
    const double standardError = std::sqrt(exact * (1 - exact) / sessions);
    EXPECT_GT(exact, 0.2);
    EXPECT_LT(exact, 0.8);
    EXPECT_LE(std::abs(risk - exact), 3 * standardError) << "lab " << risk << ", exact " << exact;
}

} // namespace
