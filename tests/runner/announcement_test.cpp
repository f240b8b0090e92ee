// What the table says as it acts, as the runner's dump records it, checked against the state.
#include "tests/runner/runner_session.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace runner_test {
namespace {

// Drives the game through text scripts and checks the announcements it leaves in its dump files. A
// script sets state, seeds the dice, clicks or opens menus, and ends in a dump; Heard then pulls
// the announcement entries out of that file for comparison with strings built by Entry. A run must
// return 0 before its dump is read, so the tests assert on it first and print the session's errors
// otherwise.
class AnnouncementTest : public ::testing::Test {
protected:
    std::vector<std::string> Heard(const std::string& dump) { return Session.Entries(dump, "Announcements"); }
    RunnerSession Session;
};

// Builds the entry as it stands in the dump, spacing included, since it is compared as plain text:
// Entry("Lost", "Field loses $5.") gives {"Kind": "Lost", "Text": "Field loses $5."}. The text
// goes in without escaping.
std::string Entry(const std::string& kind, const std::string& text) {
    return R"({"Kind": ")" + kind + R"(", "Text": ")" + text + R"("})";
}

// Seed 3 rolls 2 and 4: the point of six is made, its odds and a come bet on six are paid into
// the cash, and a hard six made the easy way loses.
TEST_F(AnnouncementTest, ARollIsToldFromTheDiceToTheCash) {
    // The seed comes before the right-click that throws, so the dice are fixed in time. Bets
    // written with set are not charged to the cash.
    ASSERT_EQ(Session.Run("set Point 6\nset PassLine 10\nset PassLineOdds 25\nset ComeSix 5\nset HardSix 5\n"
                          "set Field 5\nseed 3\nright-click 300 300\ndump roll.json\n"),
              0)
        << Session.Errors();
    // The order counts as much as the words. The cash goes from 1000 to 1075: 10 from the pass
    // line, 25 + 30 from its odds and 5 + 5 from the come six. The pass line's 10 is what remains
    // on the table.
    const std::vector<std::string> expected = {
        Entry("Roll", "Rolled 2 and 4: 6."),
        Entry("Point", "Point 6 made."),
        Entry("Won", "Pass Line wins $10."),
        Entry("Dialog", "A Winner on Pass Line. You Rolled 6, Bet $10 And Won $10!"),
        Entry("Won", "Pass Line Odds wins $30."),
        Entry("Lost", "Field loses $5."),
        Entry("Won", "Come Six wins $5."),
        Entry("Lost", "Hard Six loses $5."),
        Entry("Cash", "Cash $1075, $10 on the table."),
    };
    EXPECT_EQ(Heard("roll.json"), expected);
}

// Every roll is told once, with the dice the state holds, and the point as it moved.
TEST_F(AnnouncementTest, EveryRollIsToldOnceWithItsDiceAndThePoint) {
    constexpr int Rolls = 40;
    // Seeded once, so the forty throws form one continuous sequence, with bets absent and the
    // point carrying over from throw to throw.
    std::string script = "seed 12345\nset SoundEnabled 0\n";
    for (int i = 0; i < Rolls; ++i)
        script += "right-click 300 300\ndump roll" + std::to_string(i) + ".json\n";
    ASSERT_EQ(Session.Run(script), 0) << Session.Errors();
    // The point before the throw under inspection, needed because a dump shows just the point
    // after it.
    long long point = 0;
    for (int i = 0; i < Rolls; ++i) {
        const std::string dump = "roll" + std::to_string(i) + ".json";
        std::vector<std::string> rolls;
        std::vector<std::string> points;
        for (const std::string& entry : Heard(dump)) {
            if (entry.find(R"("Kind": "Roll")") != std::string::npos)
                rolls.push_back(entry);
            if (entry.find(R"("Kind": "Point")") != std::string::npos)
                points.push_back(entry);
        }
        // Announcements pile up over the run, so the dump after throw i, counted from 0, holds i +
        // 1 rolls. Asserted because back() below needs a non-empty list.
        ASSERT_EQ(rolls.size(), static_cast<std::size_t>(i + 1)) << dump;
        const long long total = Session.Number(dump, "DiceTotal");
        // The state keeps faces from 0 to 5, so 1 is added to get pips: faces 2 and 3 read "Rolled
        // 3 and 4: 7."
        EXPECT_EQ(rolls.back(),
                  Entry("Roll", "Rolled " + std::to_string(Session.Number(dump, "DieFace1") + 1) + " and " +
                                    std::to_string(Session.Number(dump, "DieFace2") + 1) + ": " +
                                    std::to_string(total) + "."))
            << dump;
        const long long now = Session.Number(dump, "Point");
        // Works out the expected words from the point before and after. From 0 to 6 gives "The
        // point is 6."; a seven against 6 gives "Seven out."; a six against 6 gives "Point 6
        // made." Otherwise it stays empty and no new words are looked for.
        std::string told;
        if (point == 0 && now != 0)
            told = "The point is " + std::to_string(now) + ".";
        else if (point != 0 && total == 7)
            told = "Seven out.";
        else if (point != 0 && total == point)
            told = "Point " + std::to_string(point) + " made.";
        if (!told.empty()) {
            ASSERT_FALSE(points.empty()) << dump;
            EXPECT_EQ(points.back(), Entry("Point", told)) << dump;
        }
        // Moved on last, after the comparison has used the old value.
        point = now;
    }
}

// Each flow is told where the game acts: bets on and off the table, alerts, dialogs, tips.
TEST_F(AnnouncementTest, BetsAlertsDialogsAndTipsAreToldAsTheyHappen) {
    const struct {
        const char* Flow;
        // Ends in a newline, because the dump command is appended directly to it. Order matters
        // within a script: the new game runs before the field bet is set, as it would drop that
        // bet.
        const char* Script;
        // The complete list for the flow, so an extra announcement fails as surely as a missing
        // one. Some figures can be checked by hand: the field wins 19 units over the 36 throws,
        // counting 2 to 1 on 2 and 3 to 1 on 12, and loses 20, which gives the edge of 1/36 in the
        // tip.
        std::vector<std::string> Told;
    } cases[] = {
        {"a bet placed, added to and taken back",
         "click 130 430\nwait 10\nclick 250 300\nwait 10\nclick 250 300\nwait 10\nclick 50 430\nwait 10\n"
         "click 250 300\n",
         {Entry("Bet", "$5 on Field. $5 on the table."),
          Entry("Bet", "$5 on Field, $10 on it. $10 on the table."),
          Entry("Bet", "$10 taken back from Field. $0 on the table.")}},
        {"a bet from the menu",
         "menu 36\ntype 7\ncontrol 12 105\n",
         {Entry("Dialog", "Bet on Field. Bet Amount"), Entry("Bet", "$7 on Field. $7 on the table.")}},
        {"come and don't bets moving to their number",
         "set Point 6\nset Come 5\nset DontCome 10\nseed 1\nright-click 300 300\n",
         {Entry("Roll", "Rolled 2 and 6: 8."), Entry("Bet", "Come $5 moves to Come Eight."),
          Entry("Bet", "Don't Come $10 moves to Don't 8."), Entry("Cash", "Cash $1000, $15 on the table.")}},
        {"an alert",
         "set Cash 20\nset ChipAmount 25\nclick 250 300\n",
         {Entry("Alert", "OUT OF CASH: You've run out of money. Go use the teller machine!")}},
        {"a refused take-back",
         "set Point 6\nset PassLine 10\nset ChipAmount 0\nclick 300 350\n",
         {Entry("Alert", "CANNOT REMOVE BET: Passline bet cannot be removed while point is established.")}},
        {"the results",
         "menu 6\ncontrol 5 100\n",
         {Entry("Dialog",
                "RUXO! Results. Starting Cash:  $1000. Current Cash: $1000. You've Lost $0. "
                "Points Made:  0. Points Lost:  0. 0 Times Rolled. 2: 0, 3: 0, 4: 0, 5: 0, 6: 0, 7: 0, "
                "8: 0, 9: 0, 10: 0, 11: 0, 12: 0")}},
        {"the results after a roll",
         "set SoundEnabled 0\nseed 0\nright-click 300 300\nmenu 6\ncontrol 5 100\n",
         {Entry("Roll", "Rolled 3 and 4: 7."), Entry("Cash", "Cash $1000, $0 on the table."),
          Entry("Dialog",
                "RUXO! Results. Starting Cash:  $1000. Current Cash: $1000. You've Lost $0. "
                "Points Made:  0. Points Lost:  0. 1 Times Rolled. 2: 0, 3: 0, 4: 0, 5: 0, 6: 0, 7: 1, "
                "8: 0, 9: 0, 10: 0, 11: 0, 12: 0")}},
        {"a new game and all bets down",
         "menu 1\nset Field 5\nmenu 13\n",
         {Entry("Cash", "New game. Cash $1000."), Entry("Bet", "All bets down. Cash $1005.")}},
        {"a tip",
         "hover 250 300 1000\n",
         {Entry("Tip",
                "Field. No bet. Pays 2 to 1 on 2. Pays 3 to 1 on 12. Pays 1 to 1 on 3, 4, 9, 10 or 11. "
                "One roll: loses on 5, 6, 7 or 8. House edge 1/36 (2.778 %)")}},
    };
    for (const auto& c : cases) {
        // The cases share one session and one dump name, and each expected list assumes a run that
        // starts with a fresh table. Stopping on a failed run keeps a stale dump from being
        // compared.
        ASSERT_EQ(Session.Run(std::string(c.Script) + "dump told.json\n"), 0) << c.Flow << Session.Errors();
        EXPECT_EQ(Heard("told.json"), c.Told) << c.Flow;
    }
}

} // namespace
} // namespace runner_test
