// The runner's script language: what it accepts and what it refuses.
#include "platform/headless/key_names.h"
#include "tools/runner/script.h"

#include <gtest/gtest.h>

namespace {

using runner::CommandKind;
using runner::ParseScript;

// Feeds script text to ParseScript and checks the commands it returns or the error it reports,
// without running anything. A command keeps its arguments in a few shared fields, such as Number,
// X, Y and Text, whose meaning depends on its kind. An accepted script has an empty Error, which
// the tests assert before they look at the commands. The last test turns to ParseKeyName, which
// reads the names given to the key command.
TEST(RunnerScript, ReadsEveryCommand) {
    const runner::Script script = ParseScript("time 09:30:15.250\n"
                                              "settings /tmp/some dir\n"
                                              "# a comment\n"
                                              "\n"
                                              "click 10 20\n"
                                              "press 5 6 right\n"
                                              "type $25 or so\n"
                                              "key alt+g\n"
                                              "menu 47\n"
                                              "control 12 105\n"
                                              "set Cash -5\n"
                                              "winner parlay same back\n"
                                              "wait 18\n"
                                              "screenshot a.png 2\n"
                                              "dump b.json\n"
                                              "close\n");
    ASSERT_EQ(script.Error, "");
    // The script has sixteen lines; the comment and the blank one give no command, which leaves
    // fourteen.
    ASSERT_EQ(script.Commands.size(), 14u);
    const auto& c = script.Commands;
    // The time of day becomes milliseconds since midnight: 09:30:15.250 is 34,215 seconds and 250
    // ms, or 34,215,250.
    EXPECT_EQ(c[0].Number, ((9 * 60 + 30) * 60 + 15) * 1000 + 250);
    // The text runs to the end of the line, so a path may contain spaces without quotes. The same
    // holds for what is typed.
    EXPECT_EQ(c[1].Text, "/tmp/some dir");
    EXPECT_EQ(c[2].Kind, CommandKind::Click);
    EXPECT_EQ(c[2].X, 10);
    EXPECT_EQ(c[2].Y, 20);
    // The right button is 2.
    EXPECT_EQ(c[3].Button, 2u);
    EXPECT_EQ(c[4].Text, "$25 or so");
    EXPECT_EQ(c[5].Text, "alt+g");
    EXPECT_EQ(c[6].Number, 47);
    // For a control, Number holds the dialog and X the control in it.
    EXPECT_EQ(c[7].Number, 12);
    EXPECT_EQ(c[7].X, 105);
    EXPECT_EQ(c[8].Text, "Cash");
    // A value to set may be negative, while a menu number may not, as the refusals below show.
    EXPECT_EQ(c[8].Number, -5);
    EXPECT_EQ(c[9].Words.size(), 3u);
    EXPECT_EQ(c[10].Number, 18);
    // The number after the file name is optional elsewhere; here it asks for a picture at twice
    // the size.
    EXPECT_EQ(c[11].Scale, 2);
    EXPECT_EQ(c[12].Kind, CommandKind::Dump);
    EXPECT_EQ(c[13].Kind, CommandKind::Close);
}

TEST(RunnerScript, ReadsAHoverWithItsRest) {
    const runner::Script script = ParseScript("hover 120 140 600\n");
    ASSERT_EQ(script.Error, "");
    ASSERT_EQ(script.Commands.size(), 1u);
    EXPECT_EQ(script.Commands[0].Kind, CommandKind::Hover);
    EXPECT_EQ(script.Commands[0].X, 120);
    EXPECT_EQ(script.Commands[0].Y, 140);
    // The length of the rest goes into Number, beside the position in X and Y.
    EXPECT_EQ(script.Commands[0].Number, 600);
}

TEST(RunnerScript, RefusesWhatItCannotRun) {
    // The messages are compared word for word, with the line counted from 1. Most cases break a
    // single command: too few or too many arguments, a value out of range or an unknown word. The
    // others break the order: time and settings after a click, or a burst that is nested, never
    // opened or never closed. The unclosed burst is reported at the last line, 2, and not where it
    // began.
    const struct {
        const char* Text;
        const char* Error;
    } cases[] = {
        {"jump 1 2\n", "line 1: unknown command \"jump\""},
        {"click 1\n", "line 1: bad arguments for \"click\""},
        {"click 1 2 3\n", "line 1: bad arguments for \"click\""},
        {"press 1 2 thumb\n", "line 1: bad arguments for \"press\""},
        {"menu -3\n", "line 1: bad arguments for \"menu\""},
        {"time 25:00:00\n", "line 1: bad arguments for \"time\""},
        {"winner maybe\n", "line 1: bad arguments for \"winner\""},
        {"screenshot a.png 9\n", "line 1: bad arguments for \"screenshot\""},
        {"set Cash lots\n", "line 1: bad arguments for \"set\""},
        {"key page-down\n", "line 1: bad arguments for \"key\""},
        {"hover 1 2\n", "line 1: bad arguments for \"hover\""},
        {"hover 1 2 -600\n", "line 1: bad arguments for \"hover\""},
        {"hover 1 2 600 4\n", "line 1: bad arguments for \"hover\""},
        {"click 1 2\ntime 12:00:00\n", "line 2: \"time\" must come first"},
        {"dump a.json\nsettings /tmp\n", "line 2: \"settings\" must come first"},
        {"burst\nclick 1 2\ndump a.json\nend-burst\n", "line 3: \"dump\" inside a burst"},
        {"burst\nburst\n", "line 2: \"burst\" inside a burst"},
        {"end-burst\n", "line 1: \"end-burst\" without a burst"},
        {"burst now\n", "line 1: \"burst\" takes nothing"},
        {"burst\nkey up\n", "line 2: a burst without its \"end-burst\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseScript(c.Text).Error, c.Error) << c.Text;
}

// Only the commands inside a burst are marked, the first of them as the one that starts it.
TEST(RunnerScript, ABurstMarksItsCommands) {
    // The lines burst and end-burst give no commands themselves, so six lines make four commands.
    const runner::Script script =
        ParseScript("click 1 2\nburst\nright-click 3 4\nkey up\nend-burst\nkey down\n");
    ASSERT_EQ(script.Error, "");
    // Asserted first, since the loop below indexes exactly four.
    ASSERT_EQ(script.Commands.size(), 4u);
    // The two commands between the marks belong to the burst; the click before it and the key
    // after it do not.
    const bool inBurst[] = {false, true, true, false};
    // Just the right click starts it, so the runner can tell where a burst begins without a
    // command of its own for it.
    const bool starts[] = {false, true, false, false};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(script.Commands[i].InBurst, inBurst[i]) << i;
        EXPECT_EQ(script.Commands[i].StartsBurst, starts[i]) << i;
    }
}

TEST(RunnerScript, KeyNamesWithModifiers) {
    const auto altG = platform::headless::ParseKeyName("alt+g");
    // The result may be empty, so it is asserted before it is dereferenced.
    ASSERT_TRUE(altG);
    // The letter is written small in a script but stands for the same key as the capital.
    EXPECT_EQ(altG->Key, platform::LetterKey('G'));
    EXPECT_EQ(altG->Modifiers, platform::Modifier::Alt);
    const auto shiftTab = platform::headless::ParseKeyName("shift+tab");
    ASSERT_TRUE(shiftTab);
    EXPECT_EQ(shiftTab->Key, platform::Key::Tab);
    EXPECT_EQ(shiftTab->Modifiers, platform::Modifier::Shift);
    // An unknown modifier makes the whole name invalid, even in front of a plain letter, and so
    // does an unknown key without a modifier.
    EXPECT_FALSE(platform::headless::ParseKeyName("hyper+x"));
    EXPECT_FALSE(platform::headless::ParseKeyName("f13"));
}

} // namespace
