// Every bet of the catalogue played alone: its realised edge lies within four standard errors of
// the exact edge the house edge computation gives, with Bets Work on Come off and on.
#include "lab/results.h"
#include "rules/bet_catalogue.h"
#include "tests/lab/lab_fixture.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <tuple>

namespace {

using rules::BetEntry;
using rules::BetKind;

// Rolls a case plays; RUXO_LAB_EDGE_ROLLS=10000000 gives the long check of an optimised build.
std::int64_t RollsPerCase() {
    const char* rolls = std::getenv("RUXO_LAB_EDGE_ROLLS");
    return rolls != nullptr ? std::atoll(rolls) : 200'000;
}

// A strategy that plays the bet alone, and for odds the bet they back. Odd amounts, so that the
// whole-dollar payouts of odds and C and E cost what the exact figure says they cost.
std::string StrategyFor(const BetEntry& bet) {
    const std::string name(bet.BetName);
    if (bet.Slot == &rules::BetLedger::PassLine || bet.Slot == &rules::BetLedger::DontPass) {
        return "on come-out: bet " + name + " $10";
    }
    if (bet.Kind == BetKind::Place) {
        return "on roll: bet " + name + " 2 units";
    }
    if (bet.Slot == &rules::BetLedger::Horn) {
        return "on roll: bet Horn $8";
    }
    if (bet.Slot == &rules::BetLedger::CAndE) {
        return "on roll: bet C and E $3";
    }
    if (bet.Slot == &rules::BetLedger::PassLineOdds) {
        return "on come-out: bet Pass Line $5\non roll if point > 0: bet Pass Line Odds $7";
    }
    if (bet.Kind == BetKind::Odds) {
        const rules::BetEntry& base = rules::BetOfSlot(bet.Base);
        const std::string box = base.Kind == BetKind::MovedCome ? "Come" : "Don't Come";
        return "on roll: bet " + box + " $5\non roll if on " + std::string(base.BetName) + " > 0: bet " +
               name + " $7";
    }
    return "on roll: bet " + name + " $5";
}

class ExactEdgeTest : public testing::TestWithParam<std::tuple<std::size_t, int>> {};

TEST_P(ExactEdgeTest, RealisedEdgeMeetsTheExactOne) {
    const auto [index, working] = GetParam();
    const BetEntry& bet = rules::BetCatalogue[index];
    lab::RunOptions options = lab_test::Options(RollsPerCase() / 1000, 1000, 1'000'000);
    options.Table.BetsWorkOnCome = static_cast<std::uint8_t>(working);
    const std::string text = StrategyFor(bet);
    const lab::Totals totals = lab_test::Run({text}, options)[0];
    const lab::Summary summary = lab::Summarise(totals);
    ASSERT_GT(totals.Action, 0) << text;
    EXPECT_EQ(totals.Ruined, 0);
    EXPECT_LE(std::abs(summary.Realised - summary.Exact), 4 * summary.StandardError)
        << text << "\nrealised " << summary.Realised << ", exact " << summary.Exact << ", standard error "
        << summary.StandardError;
}

std::vector<std::tuple<std::size_t, int>> Cases() {
    std::vector<std::tuple<std::size_t, int>> cases;
    for (std::size_t i = 0; i < rules::BetCatalogue.size(); ++i) {
        if (rules::BetCatalogue[i].Family != rules::RuleFamily::None) {
            cases.emplace_back(i, 0);
            cases.emplace_back(i, 1);
        }
    }
    return cases;
}

std::string CaseName(const testing::TestParamInfo<std::tuple<std::size_t, int>>& info) {
    return std::string(rules::BetCatalogue[std::get<0>(info.param)].FieldName) +
           (std::get<1>(info.param) != 0 ? "_Working" : "_Off");
}

INSTANTIATE_TEST_SUITE_P(EveryBet, ExactEdgeTest, testing::ValuesIn(Cases()), CaseName);

} // namespace
