// The strategy language: what it accepts, what it refuses and where it says the fault is.
#include "lab/shipped_strategies.h"
#include "lab/strategy_parser.h"
#include "rules/bet_catalogue.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using lab::ParseError;
using lab::ParseStrategy;
using lab::Strategy;

// Feeds short texts to the strategy parser and checks the strategy or the fault that comes back.
// Tables of cases drive the first checks: accepted texts are judged by how many rules and winner
// choices they yield, refused ones by line, column and exact message. The other tests cover the
// kept settings, overlong expressions, the names of the bets and the shipped strategies. Each text
// is parsed into a fresh Strategy and ParseError, so nothing carries over from one case to the
// next.
struct GoodCase {
    const char* Text;
    std::size_t Rules;
    std::size_t Winners;
};

// The counts are of rules, not actions: three bets after one "on point set:" make one rule. Lines
// with let, name, summary or stop add to neither count.
TEST(StrategyLanguageTest, GoodFilesParse) {
    const GoodCase cases[] = {
        {"", 0, 0},
        {"# only a comment\n\n   \n", 0, 0},
        {"name x\nsummary Pass line $10 with 2x odds, even at 3.5 % \non come-out: bet Pass Line $10\n", 1,
         0},
        {"ON COME-OUT ROLL: BET PASS LINE 10", 1, 0},
        {"on point set: bet Pass Line Odds max, bet Place Six 2 units, bet Six $12", 1, 0},
        {"let stake = 10\non bet lost Pass Line: set stake = stake * 2\non bet won any: set stake = 10", 2,
         0},
        {"on roll if point > 0 and (count Come Numbers < 2 or cash >= $500): bet Come $10", 1, 0},
        {"on roll if -profit / 2 != rolls - 1 or wins == losses: stop", 1, 0},
        {"on seven-out: take down Field\non point made: bet Don't Odds 1 unit", 2, 0},
        {"winner Field: parlay if wins < 2\nwinner any: back\nwinner C and E: same", 0, 3},
        {"stop at win 200\nstop at loss 300\nstop after 50 rolls\nstop after 3 shooters", 0, 0},
        {"on roll if on Don't 6 > 0: bet Don't 6 Odds $7, bet Come 4 Odds $5  # behind the bets", 1, 0},
        {"\xEF\xBB\xBFon come-out: bet Pass Line $10\r\non roll: bet Field $5\r\n", 2, 0},
    };
    for (const GoodCase& c : cases) {
        Strategy strategy;
        ParseError error;
        EXPECT_TRUE(ParseStrategy(c.Text, strategy, error))
            << c.Text << "\n"
            << error.Line << ":" << error.Column << ": " << error.Message;
        EXPECT_EQ(strategy.Rules.size(), c.Rules) << c.Text;
        EXPECT_EQ(strategy.Winners.size(), c.Winners) << c.Text;
    }
}

TEST(StrategyLanguageTest, NameSummaryAndSessionRulesAreKept) {
    Strategy strategy;
    ParseError error;
    ASSERT_TRUE(
        ParseStrategy("name  my way \nsummary Field, then more\nstop at win 200\nstop after 9 shooters\n",
                      strategy, error));
    // The text has two spaces before the name and one after it; both ends are trimmed, while the
    // space inside the name stays.
    EXPECT_EQ(strategy.Name, "my way");
    // A summary is free text to the end of its line, so its comma and the word "then" are kept and
    // not parsed.
    EXPECT_EQ(strategy.Summary, "Field, then more");
    EXPECT_EQ(strategy.WinGoal, 200);
    EXPECT_EQ(strategy.MostShooters, 9);
    // The text has no "stop at loss" line, so the limit stays at 0.
    EXPECT_EQ(strategy.LossLimit, 0);
}

// Line and Column count from 1. The place is the start of the offending word, or just past the end
// when something is missing: "on roll: bet Field" has 18 characters, so the missing amount is
// reported at column 19.
struct BadCase {
    const char* Text;
    int Line;
    int Column;
    const char* Message;
};

// Messages quote bet names in lower case, whatever the text used. A byte order mark takes up no
// column, so "Feild" stands at 14 with or without it. A character of several bytes is quoted
// whole, not by its first byte.
TEST(StrategyLanguageTest, BadFilesSayWhereAndWhat) {
    const BadCase cases[] = {
        {"bet Pass Line 10", 1, 1, "expected 'on', 'winner', 'stop', 'let', 'name' or 'summary'"},
        {"\non come out: bet Field 5", 2, 4,
         "expected an event: come-out, point set, roll, point made, seven-out, "
         "bet won or bet lost"},
        {"on roll bet Field 5", 1, 9, "expected ':'"},
        {"on roll: bet Feild 5", 1, 14, "unknown bet 'feild'"},
        {"on come-out: bet Pass Lime $10", 1, 18, "unknown bet 'pass lime'"},
        {"on bet won Pass Lime if wins > 1: stop", 1, 12, "unknown bet 'pass lime'"},
        {"winner Big Seven: parlay", 1, 8, "unknown bet 'big seven'"},
        {"on roll: bet Field", 1, 19, "expected an amount"},
        {"on roll: bet Field $2.50", 1, 20, "amounts are whole dollars"},
        {"on roll: bet Come Six 5", 1, 14, "the table moves bets onto 'come six' itself; they cannot be bet"},
        {"on roll: bet Field max", 1, 20, "'max' is the most the table allows behind a bet: odds only"},
        {"on roll: bet Field stake", 1, 20, "unknown name 'stake'"},
        {"on roll: set stake = 1", 1, 14, "unknown variable 'stake'; define it with let"},
        {"let x = 1\nlet x = 2", 2, 5, "variable 'x' is already defined"},
        {"let cash = 1", 1, 5, "'cash' is the table's own value"},
        {"let on = 1", 1, 5, "'on' is a word of the language, not a variable's name"},
        {"on point: bet Field 5", 1, 9, "expected 'set' or 'made' after 'point'"},
        {"on bet pushed Field: stop", 1, 8, "expected 'won' or 'lost' after 'bet'"},
        {"on roll if (point > 0: stop", 1, 22, "expected ')'"},
        {"on roll if point > : stop", 1, 20, "unexpected ':'"},
        {"on roll: bet Field 5 6", 1, 22, "unexpected '6' at the end of the rule"},
        {"on roll: dance", 1, 10, "expected an action: bet, take down, set or stop"},
        {"on roll: take Field", 1, 15, "expected 'down' after 'take'"},
        {"winner Field parlay", 1, 14, "expected ':'"},
        {"winner Field: ride", 1, 15, "expected the winner's choice: parlay, same or back"},
        {"stop at 200", 1, 9, "expected 'win' or 'loss' after 'stop at'"},
        {"stop after 0 rolls", 1, 12, "expected a whole number of at least 1"},
        {"stop after 5 days", 1, 14, "expected 'rolls' or 'shooters'"},
        {"on roll: bet Field 99999999999999999999", 1, 20, "number too large"},
        {"on roll: bet Field 5 ; stop", 1, 22, "unexpected character ';'"},
        {"on roll if point ! 4: stop", 1, 18, "unexpected character '!'"},
        {"on roll: bet Field \xE2\x82\xAC"
         "5",
         1, 20, "unexpected character '\xE2\x82\xAC'"},
        {"\xEF\xBB\xBFon roll: bet Feild 5", 1, 14, "unknown bet 'feild'"},
    };
    for (const BadCase& c : cases) {
        Strategy strategy;
        ParseError error;
        // Ends the test when a text is accepted, because the place and message compared below only
        // mean something after a refusal.
        ASSERT_FALSE(ParseStrategy(c.Text, strategy, error)) << c.Text;
        EXPECT_EQ(error.Line, c.Line) << c.Text;
        EXPECT_EQ(error.Column, c.Column) << c.Text;
        EXPECT_EQ(error.Message, c.Message) << c.Text;
    }
}

TEST(StrategyLanguageTest, DeepExpressionsAreRefusedBeforeTheyReachTheStack) {
    // A flat chain of 5000 additions has no brackets to nest, yet it must meet the same limit as
    // the nested forms.
    std::string sum = "1";
    for (int i = 0; i < 5000; ++i) {
        sum += "+1";
    }
    // Three ways to grow an expression: open brackets, repeated minus signs and a long sum. The
    // brackets are never closed, so the expected message also shows that the limit is met before
    // the missing ')' is noticed.
    for (const std::string& deep : {std::string(5000, '(') + "1", std::string(5000, '-') + "1", sum}) {
        Strategy strategy;
        ParseError error;
        ASSERT_FALSE(ParseStrategy("on roll if " + deep + ": stop", strategy, error));
        EXPECT_EQ(error.Message, "expression too long or nested too deeply");
    }
}

TEST(StrategyLanguageTest, EveryBetOnTheLayoutCanBeNamed) {
    for (const rules::BetEntry& bet : rules::BetCatalogue) {
        // Reading a bet's amount is allowed even for the moved come bets, which a bet action
        // refuses, so one form of rule serves the whole catalogue. Names that hold a word of the
        // language, as C and E holds "and", must still be read as one name.
        const std::string text = "on roll if on " + std::string(bet.BetName) + " >= 0: stop";
        Strategy strategy;
        ParseError error;
        EXPECT_TRUE(ParseStrategy(text, strategy, error)) << text << ": " << error.Message;
    }
}

TEST(StrategyLanguageTest, ShippedStrategiesParseAndNameThemselves) {
    // Without a least number, an empty list would pass the loop below unchecked.
    EXPECT_GE(lab::ShippedStrategies().size(), 12u);
    for (const lab::ShippedStrategy& shipped : lab::ShippedStrategies()) {
        Strategy strategy;
        ParseError error;
        ASSERT_TRUE(ParseStrategy(shipped.Text, strategy, error))
            << shipped.Name << ":" << error.Line << ":" << error.Column << ": " << error.Message;
        // The name inside the text must match the one in the list, so that a strategy looked up by
        // its listed name carries that same name in a run's results.
        EXPECT_EQ(strategy.Name, shipped.Name);
        EXPECT_FALSE(strategy.Summary.empty()) << shipped.Name;
        // A text of comments and settings alone would parse too, but a strategy without rules
        // places no bets.
        EXPECT_FALSE(strategy.Rules.empty()) << shipped.Name;
    }
}

} // namespace
