// The Session window from the Game menu, and its figures against the strategy lab's for the same
// dice: the game played through the runner, the lab on the game's generator from the same seed.
#include "lab/run.h"
#include "lab/session.h"
#include "lab/strategy_parser.h"
#include "lab/table_events.h"
#include "tests/runner/runner_session.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace runner_test {
namespace {

// The game's script and the lab's settings both take the seed and the number of rolls from here,
// so the two sides cannot drift apart.
constexpr int Seed = 7;
constexpr int Rolls = 40;

// The pass line $10 and place 6 and 8 for $6 each, from the menus; then the rolls; then the window.
std::string GameScript() {
    std::string script = "seed " + std::to_string(Seed) +
                         "\nmenu 17\ntype 10\ncontrol 12 105\nmenu 22\ntype 6\ncontrol 12 105\n"
                         "menu 23\ntype 6\ncontrol 12 105\n";
    for (int roll = 0; roll < Rolls; ++roll) {
        script += "right-click 300 300\n";
    }
    // Enter closes the window before the dump; its text is still found, in the dump's list of
    // Dialogs.
    return script + "menu 66\nkey enter\ndump d.json\n";
}

std::string SessionEntry(const RunnerSession& session) {
    // Takes the first dialog with this caption. The bet dialogs opened earlier in the script are
    // passed over, and an empty string means the window was not shown.
    for (const std::string& entry : session.Entries("d.json", "Dialogs")) {
        if (entry.find(R"("Caption": "RUXO! Session")") != std::string::npos) {
            return entry;
        }
    }
    return {};
}

std::string Line(int id, const std::string& text) {
    // Written exactly as the dump writes a control. The closing quote is part of it, so "Rolls:
    // 4" would not be found in "Rolls:  40".
    return R"({"Id": )" + std::to_string(id) + R"(, "Text": ")" + text + R"("})";
}

TEST(SessionWindowTest, ItsFiguresAreTheLabsForTheSameRolls) {
    RunnerSession game;
    ASSERT_EQ(game.Run(GameScript()), 0) << game.Errors();
    const std::string shown = SessionEntry(game);
    ASSERT_FALSE(shown.empty()) << game.Text("d.json");

    lab::InstallLabServices();
    lab::Strategy strategy;
    lab::ParseError error;
    // The condition places the three bets once, before the first roll, just as the script does
    // through the menus. Nothing is bet again later on either side.
    ASSERT_TRUE(lab::ParseStrategy(
        "on roll if rolls = 0: bet Pass Line $10, bet Place Six $6, bet Place Eight $6", strategy, error));
    lab::TableSettings settings;
    settings.Dice = lab::DiceKind::Game;
    settings.Rolls = Rolls;
    lab::DiceStream dice;
    // The same seed on the game's generator gives the lab the same dice, without which the figures
    // could not be compared.
    dice.State[0] = Seed;
    lab::SessionResult played;
    lab::PlaySession(strategy, settings, dice, played);

    ASSERT_EQ(played.Rolls, Rolls);
    ASSERT_GT(played.Decisions, 0);
    char expected[64];
    std::snprintf(expected, sizeof expected, "Expected:  Lost $%.2f", played.ExpectedLoss);
    // The sign becomes a word: -25 reads "Lost $25", and a net of zero reads "Lost $0".
    const std::string net = std::string(played.Net > 0 ? "Won $" : "Lost $") +
                            std::to_string(played.Net < 0 ? -played.Net : played.Net);
    for (const std::string& fragment : {Line(102, "Rolls:  " + std::to_string(Rolls)),
                                        Line(103, "Total Action:  $" + std::to_string(played.Action)),
                                        Line(104, "Net Result:  " + net), Line(105, expected)}) {
        EXPECT_NE(shown.find(fragment), std::string::npos) << "no " << fragment << " in\n" << shown;
    }
}

TEST(SessionWindowTest, ANewGameStartsTheFiguresAgain) {
    RunnerSession game;
    // Two rolls are made before menu 1, so a count that outlived the new game would show here as
    // 2.
    ASSERT_EQ(game.Run("set ChipAmount 5\nclick 250 300\nright-click 300 300\nright-click 300 300\nmenu 1\n"
                       "menu 66\nkey enter\ndump d.json\n"),
              0)
        << game.Errors();
    const std::string shown = SessionEntry(game);
    // If the window never opened, shown is empty and all three checks fail.
    EXPECT_NE(shown.find(Line(102, "Rolls:  0")), std::string::npos) << shown;
    EXPECT_NE(shown.find(Line(106, "Luck:  none yet")), std::string::npos) << shown;
    EXPECT_NE(shown.find(Line(108, "")), std::string::npos) << shown;
}

} // namespace
} // namespace runner_test
