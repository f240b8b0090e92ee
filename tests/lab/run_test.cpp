// Runs are the same whatever the number of jobs, and shards merged are the whole run.
#include "lab/run_file.h"
#include "lab/shipped_strategies.h"
#include "tests/lab/lab_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Plays strategies through the lab and compares whole runs by their JSON text, so a difference in
// any written figure fails. RunFile makes that text from the options, and the shard test reads
// such texts back, combines their totals and writes them again. The later tests play small
// strategies written in place and check the totals for the cash limit, ruin, goals and refusals.
std::string ShippedText(std::string_view name) {
    for (const lab::ShippedStrategy& shipped : lab::ShippedStrategies()) {
        if (shipped.Name == name) {
            return std::string(shipped.Text);
        }
    }
    // The failure does not end the test: the caller goes on with an empty text, which parses as a
    // strategy without rules.
    ADD_FAILURE() << "no shipped strategy " << name;
    return {};
}

const std::vector<std::string>& Texts() {
    static const std::vector<std::string> texts = {ShippedText("pass-odds"), ShippedText("field-parlay"),
                                                   ShippedText("martingale")};
    return texts;
}

// The count must not exceed the three texts, because the range is cut by iterator without a check.
// A count of 1 plays pass-odds alone.
std::string RunFile(const lab::RunOptions& options, std::size_t strategies = 3) {
    const std::vector<std::string> texts(Texts().begin(), Texts().begin() + static_cast<long>(strategies));
    lab::RunRecord record;
    record.Options = options;
    record.SourceHash = lab::SourceHashOf(texts);
    record.Results = lab_test::Run(texts, options);
    for (const std::string& text : texts) {
        record.Names.push_back(lab_test::Parsed(text).Name);
    }
    return lab::RunJson(record);
}

TEST(RunTest, EveryNumberOfJobsGivesTheSameFile) {
    for (lab::DiceKind dice : {lab::DiceKind::Fast, lab::DiceKind::Game}) {
        lab::RunOptions options = lab_test::Options(150, 300, 500);
        options.Table.Dice = dice;
        options.Jobs = 1;
        const std::string one = RunFile(options);
        options.Jobs = 2;
        EXPECT_EQ(RunFile(options), one);
        // Zero jobs is accepted as well and must give the same text as one.
        options.Jobs = 0;
        EXPECT_EQ(RunFile(options), one);
        // Shows that the comparison can fail: another seed must give another text.
        options.Seed = 2;
        EXPECT_NE(RunFile(options), one);
    }
}

TEST(RunTest, ShardsMergedAreTheWholeRun) {
    const std::string whole = RunFile(lab_test::Options(120, 200, 300));
    lab::RunRecord merged;
    std::string error;
    // Sessions 0 to 49 and 50 to 119 are played apart, together the 120 of the whole run. The
    // shard from 0 must come first, since it becomes the base the other is added to.
    for (auto [first, sessions] : {std::pair<std::int64_t, std::int64_t>{0, 50}, {50, 70}}) {
        lab::RunOptions options = lab_test::Options(sessions, 200, 300);
        options.FirstSession = first;
        lab::RunRecord shard;
        ASSERT_TRUE(lab::ReadRunJson(RunFile(options), shard, error)) << error;
        if (first == 0) {
            merged = shard;
            continue;
        }
        // The shards differ in first session and session count, 0 and 50 against 50 and 70, and
        // must still count as the same run.
        ASSERT_TRUE(lab::SameRun(merged, shard));
        merged.Options.Sessions += shard.Options.Sessions;
        // Results are paired by index, so both shards must hold the strategies in the same order.
        for (std::size_t i = 0; i < merged.Results.size(); ++i) {
            lab::Combine(merged.Results[i], shard.Results[i]);
        }
    }
    EXPECT_EQ(lab::RunJson(merged), whole);
}

TEST(RunTest, OneStrategyStandsAtTheTopAndTheFileReadsBack) {
    const std::string text = RunFile(lab_test::Options(40, 100, 200), 1);
    for (const char* key :
         {"\"rolls\"", "\"sessions\"", "\"decisions\"", "\"action\"", "\"net\"", "\"realised\"", "\"exact\"",
          "\"standard_error\"", "\"ci95\"", "\"p1\"", "\"p99\"", "\"risk_of_ruin\"", "\"reached_goal\"",
          "\"max_drawdown\"", "\"refused_bets\"", "\"run_hash\""}) {
        EXPECT_NE(text.find(key), std::string::npos) << key;
    }
    EXPECT_EQ(text.find("\"strategies\""), std::string::npos);
    lab::RunRecord record;
    std::string error;
    ASSERT_TRUE(lab::ReadRunJson(text, record, error)) << error;
    // Writing the record that was read gives the same text, so reading loses nothing the file
    // holds.
    EXPECT_EQ(lab::RunJson(record), text);
    // The first text is well-formed and refused for what it holds; the second breaks off inside an
    // array.
    EXPECT_FALSE(lab::ReadRunJson("{\"rules_version\": \"0\"}", record, error));
    EXPECT_FALSE(lab::ReadRunJson("[1, 2", record, error));
}

// A $5 table: a $5 horn is one unit of $4, too little.
lab::RunOptions MinimumOfFive() {
    lab::RunOptions options = lab_test::Options(10, 10, 100);
    options.Table.Minimum = 5;
    return options;
}

TEST(RunTest, ASessionThatMeetsTheTablesCashLimitIsReported) {
    // Two field wins let ride take a billion past the 32-bit slot.
    const lab::Totals capped = lab_test::Run({"on roll: bet Field $1000000000\nwinner Field: parlay"},
                                             lab_test::Options(20, 30, 2'000'000'000))[0];
    EXPECT_GT(capped.CashLimit, 0);
    const lab::Totals flat = lab_test::Run({"on roll: bet Field $5"}, lab_test::Options(20, 30, 1000))[0];
    EXPECT_EQ(flat.CashLimit, 0);
}

TEST(RunTest, SessionRulesStopSessionsAndRefusalsAreCounted) {
    // $30 a come-out from $50: the second loss in a row leaves too little to bet.
    const lab::Totals broke = lab_test::Run({"on come-out: bet Pass Line $30\nwinner Pass Line: back"},
                                            lab_test::Options(200, 100, 50))[0];
    EXPECT_GT(broke.Ruined, 0);
    // Holds only if a session ends at the first bet it cannot pay for; a ruined session that
    // played on would add more refusals.
    EXPECT_EQ(broke.Refused, broke.Ruined);
    const lab::Totals goal = lab_test::Run({"on roll: bet Field $5\nstop at win 20\nstop at loss 20"},
                                           lab_test::Options(200, 1000, 100))[0];
    EXPECT_GT(goal.ReachedGoal, 0);
    EXPECT_LT(goal.Rolls, 200 * 1000);
    // From $100, a limit of 20 either way ends a session at 120 or more, or at 80 or less. The
    // bounds are open because a win can step past the goal. The check also needs 1000 rolls to be
    // enough for every session to reach a limit.
    for (const auto& [final, count] : goal.Finals) {
        EXPECT_TRUE(final >= 120 || final <= 80) << final;
    }
    const lab::Totals refused =
        lab_test::Run({"on roll: bet Pass Line Odds $5, bet Horn $5"}, MinimumOfFive())[0];
    // Both bets are refused on every roll, 10 sessions by 10 rolls by 2 bets, so these refusals
    // must not end a session as ruin does.
    EXPECT_EQ(refused.Refused, 10 * 10 * 2);
    EXPECT_EQ(refused.Action, 0);
}

} // namespace
