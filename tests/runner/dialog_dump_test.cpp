// What the runner's dump tells of the dialogs and alerts a player saw, and its hover command.
#include "tests/runner/runner_session.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace runner_test {
namespace {

// Plays short scripts in the runner and reads the Dialogs list of the dump, which has one entry
// for each dialog or alert that came up. An entry keeps a control's state on opening beside its
// state on closing, so one dump after the dialog has gone shows both. The tests look at the
// contents of single entries, at their order across several dialogs, and at the passing of time
// during a hover. Each test has its own session.
class DialogDumpTest : public ::testing::Test {
protected:
    RunnerSession Session;
};

// Each flow opens one dialog or alert; its entry must carry the caption and every fragment.
TEST_F(DialogDumpTest, EachDialogIsShownWithItsCaptionAndTexts) {
    // Text and Checked tell how a control came up, FinalText and FinalChecked how it was left. In
    // the configuration case StartingCash 500 marks control 102 at first, and choosing 101 moves
    // the mark to $100. In the results case 1250 against a start of 1000 gives "You've Won $250",
    // and 12 + 1 rolls in the histogram give "13 Times Rolled"; without a roll the chart carries
    // no scale.
    const struct {
        const char* Flow;
        const char* Script;
        std::vector<std::string> Fragments;
    } cases[] = {
        {"alert 1 names the minimum",
         "set MinimumBet 5\nset ChipAmount 1\nclick 250 300\n",
         {R"({"Kind": "alert", "Caption": "BET TOO SMALL", )",
          R"("Lines": ["The minimum bet on ", " this table is $5."]})"}},
        {"alert 2",
         "set Cash 20\nset ChipAmount 25\nclick 250 300\n",
         {R"("Caption": "OUT OF CASH", "Lines": ["You've run out of money. ", " Go use the teller machine!"]})"}},
        {"the bet amount field as it was closed",
         "menu 36\ntype 1\ncontrol 12 103\ncontrol 12 105\n",
         {R"({"Kind": "dialog", "Number": 12, "Caption": "Bet on Field", )",
          R"({"Id": 101, "Text": "", "FinalText": "6"})",
          R"({"Id": 107, "Text": "Take Back Bet", "Checked": false, "FinalChecked": false})"}},
        {"the take-back box checked on the way",
         "menu 22\ncontrol 12 107\ncontrol 12 105\n",
         {R"("Caption": "Bet on Six", )",
          R"({"Id": 107, "Text": "Take Back Bet", "Checked": false, "FinalChecked": true})"}},
        {"the configuration's marks as it came up",
         "set StartingCash 500\nset OddsMultiple 3\nset MinimumBet 10\nset SoundEnabled 0\n"
         "menu 2\ncontrol 9 101\ncontrol 9 119\n",
         {R"("Number": 9, "Caption": "Configuration", )",
          R"({"Id": 101, "Text": "$100", "Checked": false, "FinalChecked": true})",
          R"({"Id": 102, "Text": "$500", "Checked": true, "FinalChecked": false})",
          R"({"Id": 107, "Text": "Triple", "Checked": true, "FinalChecked": true})",
          R"({"Id": 112, "Text": "$10", "Checked": true, "FinalChecked": true})",
          R"({"Id": 115, "Text": "Enable Sound", "Checked": false, "FinalChecked": false})"}},
        {"the results with a win, the counts and the scale",
         "set Cash 1250\nset PointsMade 3\nset PointsLost 1\nset RollHistogram[5] 12\n"
         "set RollHistogram[0] 1\nmenu 6\nkey enter\n",
         {R"("Number": 5, "Caption": "RUXO! Results", )", R"({"Id": 101, "Text": "Starting Cash:  $1000"})",
          R"({"Id": 102, "Text": "Current Cash: $1250"})", R"({"Id": 103, "Text": "You've Won $250"})",
          R"({"Id": 104, "Text": "Points Made:  3"})", R"({"Id": 105, "Text": "Points Lost:  1"})",
          R"("Chart": ["13 Times Rolled", "Number Rolled", "2   3    4   5    6   7   8   9  10  11 12", )"
          R"("0", "5", "10"]})"}},
        {"the results with a loss and no roll",
         "set Cash 940\nmenu 6\nkey enter\n",
         {R"({"Id": 103, "Text": "You've Lost $60"})",
          R"("Chart": ["0 Times Rolled", "Number Rolled", "2   3    4   5    6   7   8   9  10  11 12"]})"}},
        {"a winner dialog and the choice taken",
         "seed 0\nset PassLine 10\nset Cash 990\nwinner back\nright-click 300 300\n",
         {R"("Number": 2, "Caption": "A Winner on Pass Line", )",
          R"({"Id": 100, "Text": "You Rolled 7, Bet $10 And Won $10!"})",
          R"("Checked": true, "FinalChecked": false})", R"("Checked": false, "FinalChecked": true})"}},
    };
    for (const auto& c : cases) {
        // Each case starts the runner afresh, so nothing set by the case before it remains, and
        // the dump always holds this case's dialogs alone.
        ASSERT_EQ(Session.Run(std::string(c.Script) + "dump d.json\n"), 0) << c.Flow << Session.Errors();
        const std::vector<std::string> shown = Session.Entries("d.json", "Dialogs");
        // Exactly one entry is required, which guards the index below and also catches an extra
        // alert raised on the way.
        ASSERT_EQ(shown.size(), 1u) << c.Flow << "\n" << Session.Text("d.json");
        // Fragments are searched for one by one anywhere in the entry. Their order is not checked,
        // nor is text between them.
        for (const std::string& fragment : c.Fragments)
            EXPECT_NE(shown[0].find(fragment), std::string::npos) << c.Flow << ": no " << fragment << " in\n"
                                                                  << shown[0];
    }
}

TEST_F(DialogDumpTest, DialogsAreListedInTheOrderTheyCameUp) {
    // Three steps bring up four windows. The click with no cash raises the first alert, menu 63
    // the about box, and menu 36 the bet dialog, whose closing by Enter with nothing typed raises
    // the second alert.
    ASSERT_EQ(Session.Run("set Cash 0\nset ChipAmount 5\nclick 250 300\nmenu 63\nkey enter\n"
                          "menu 36\nkey enter\ndump d.json\n"),
              0)
        << Session.Errors();
    const std::vector<std::string> shown = Session.Entries("d.json", "Dialogs");
    // Asserted before the entries are indexed; on a failure the whole dump is printed.
    ASSERT_EQ(shown.size(), 4u) << Session.Text("d.json");
    EXPECT_NE(shown[0].find(R"("Caption": "OUT OF CASH")"), std::string::npos) << shown[0];
    EXPECT_NE(shown[1].find(R"("Caption": "About RUXO! Ver 1.02")"), std::string::npos) << shown[1];
    // The about box's registered sign is written as the character it stands for.
    EXPECT_NE(shown[1].find(R"("For MS Windows\u00ae 3.X")"), std::string::npos) << shown[1];
    EXPECT_NE(shown[2].find(R"("Caption": "Bet on Field")"), std::string::npos) << shown[2];
    // The empty field offers nothing, which is below the minimum.
    EXPECT_NE(shown[3].find(R"("Caption": "BET TOO SMALL")"), std::string::npos) << shown[3];
    // Alerts names the alerts alone, by number and in the same order: 2 for being out of cash,
    // then 1 for the bet below the minimum. The two dialogs between them do not appear.
    EXPECT_EQ(Session.Value("d.json", "Alerts"), "[2, 1]");
}

// A hover rests on the virtual clock through the program's own waits: the time passes, nothing
// else happens, and the next step comes after it.
TEST_F(DialogDumpTest, HoverLetsThePointerRestThatLong) {
    // The first hover is long enough to measure between two dumps. The second has a rest of 0, to
    // show that a click can follow it directly.
    ASSERT_EQ(
        Session.Run("set ChipAmount 1\nmove 10 10\ndump before.json\nhover 250 300 1100\ndump after.json\n"
                    "hover 250 300 0\nclick 250 300\ndump clicked.json\n"),
        0)
        << Session.Errors();
    // 1100 ms are twenty ticks of 54.9 ms.
    EXPECT_EQ(Session.Number("after.json", "Ticks") - Session.Number("before.json", "Ticks"), 20);
    // Resting over the field places no bet, although a chip is in hand.
    EXPECT_EQ(Session.Number("after.json", "Field"), 0);
    // The click afterwards does place the chip of 1, so the spot was one where a bet could be
    // made.
    EXPECT_EQ(Session.Number("clicked.json", "Field"), 1);
}

} // namespace
} // namespace runner_test
