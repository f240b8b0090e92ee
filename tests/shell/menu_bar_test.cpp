// The menu bar of the table window: its items by number, the grey odds items and the changing items.
#include "platform/gui/menu.h"
#include "platform/gui/window.h"
#include "rules/bet_catalogue.h"
#include "rules/table_state.h"
#include "shell/dispatch_items.h"
#include "shell/menu_bar.h"
#include "table/table_window.h"
#include "tests/ids/bet_ids.h"
#include "tests/shell/program_fixture.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

using bet_ids::Item;
using bet_ids::L;
using bet_ids::Region;

// Builds the menu bar on a real table window and reads it back by item number, both from the
// window's menu and from the flat list shell::MenuText behind it. In that list the index is the
// item number: a pop-up's title comes first, its entries follow, "-" is a separator and an empty
// string closes the pop-up. Greying, check marks and the bet an item places also depend on
// rules::TableState, so tests set the point or a setting before the call that reads it.
class MenuBarTest : public shell_test::ProgramTest {
protected:
    // The window is made here but the bar is not: each test calls BuildMenuBar itself, which lets
    // a test change a setting first and see it taken up by the build.
    void SetUp() override {
        ProgramTest::SetUp();
        table::Table.TableWindow = platform::CreateTopWindow(
            {table::TableCaption,
             {0, 0, 640, 480},
             platform::WindowStyle::Popup | platform::WindowStyle::Caption | platform::WindowStyle::Visible,
             nullptr});
    }
    // This and the two helpers below look up the bar's handle at each call, so they follow
    // whatever BuildMenuBar has set up. The text comes back with its & marks.
    static std::string Text(int item) { return platform::MenuItemText(table::Table.TableMenuBar, item); }
    static bool Enabled(int item) { return platform::IsMenuItemEnabled(table::Table.TableMenuBar, item); }
    static bool Checked(int item) { return platform::IsMenuItemChecked(table::Table.TableMenuBar, item); }
};

TEST_F(MenuBarTest, ItemsCarryTheNumbersOfTheirEntries) {
    shell::BuildMenuBar();
    // The numbers are written out instead of taken from constants, so an entry added in the middle
    // of the bar, which moves all later ones, shows up here.
    const struct {
        int Item;
        const char* Text;
    } items[] = {
        {1, "&New"},
        {4, "&Save Config"},
        {8, "&Exit"},
        {11, "R&oll   R Btn"},
        {12, "All Bets &Off"},
        {14, "&Bets Work on Come"},
        {18, "&Don't Pass"},
        {27, "Big Eig&ht"},
        {30, "&Four"},
        {42, "Twel&ve"},
        {44, "&C and E"},
        {47, "&Passline Odds"},
        {53, "Come &Ten Odds"},
        {59, "Don't &10 Odds"},
        {62, "&Help"},
        {63, "About &Ruxo"},
        {64, "Bet &Tips"},
        {66, "Sess&ion"},
    };
    for (const auto& item : items)
        EXPECT_EQ(Text(item.Item), item.Text) << item.Item;
    // Titles and separators take up numbers too: "&Game" is 0 and the line at 5 lies between
    // commands, which is why the commands do not count on without gaps.
    EXPECT_EQ(shell::MenuText[0], "&Game");
    EXPECT_EQ(shell::MenuText[5], "-");
    EXPECT_EQ(shell::MenuText[61], "&Help");
    EXPECT_EQ(shell::MenuText[65], "");
    // The empty entries that close the pop-ups before Help. The one at 9 ends Game, so the next
    // title, Action, stands at 10.
    for (const int end : {9, 15, 28, 34, 45, 60})
        EXPECT_EQ(shell::MenuText[end], "") << end;
}

// A reset puts the bar's text back as a process starts, so the next test or run reads no
// entry of the last one.
TEST_F(MenuBarTest, TheResetForgetsTheText) {
    // Filled first, so that the reset has something to clear; on an untouched list the loop below
    // would prove nothing.
    shell::BuildMenuBar();
    shell::ResetProgram();
    for (const std::string& entry : shell::MenuText)
        EXPECT_EQ(entry, "");
}

// The help's topic on the menus names every pop-up and every command of the menus that are not
// lists of bets, so an item added to the bar is not left out of the help.
TEST_F(MenuBarTest, TheHelpOnTheMenusNamesEveryCommand) {
    std::ifstream in(RUXO_HELP_FILE, std::ios::binary);
    std::stringstream help;
    help << in.rdbuf();
    const std::string& text = help.str();
    // The line break in the search text makes the heading match as a whole line end, not as the
    // start of a longer heading.
    const std::size_t start = text.find("# The menus\n");
    // Without the heading the position would be npos, and start + 1 would wrap round to 0 and cut
    // out the wrong text.
    ASSERT_NE(start, std::string::npos);
    // The topic runs to the next line that begins with "# ". If it is the last one, the length
    // becomes huge and substr stops at the end of the text.
    const std::string topic = text.substr(start, text.find("\n# ", start + 1) - start);
    // An entry as the player reads it: no mnemonic mark, nothing after a run of blanks.
    const auto shown = [](const std::string& entry) {
        std::string plain;
        // Two blanks in a row set off the shortcut, so "R&oll   R Btn" becomes "Roll". Without
        // such a run find gives npos and the whole entry is kept.
        for (const char c : entry.substr(0, entry.find("  ")))
            if (c != '&')
                plain += c;
        return plain;
    };
    shell::BuildMenuBar();
    // The numbers of the titles in MenuText. The entries of the other pop-ups are bets, and for
    // those only the title has to be in the help.
    const int commandMenus[] = {0, 10, 61}; // Game, Action, Help
    // The loop has no step of its own; its last line moves on to the next title. An empty entry
    // where a title should stand ends the walk, as does the end of the list.
    for (int title = 0; title < shell::MenuTextCount && !shell::MenuText[title].empty();) {
        EXPECT_NE(topic.find(shown(shell::MenuText[title])), std::string::npos) << shell::MenuText[title];
        const bool commands =
            std::find(std::begin(commandMenus), std::end(commandMenus), title) != std::end(commandMenus);
        int item = title + 1;
        // Runs to the empty entry that closes the pop-up and leaves item on it.
        for (; item < shell::MenuTextCount && !shell::MenuText[item].empty(); ++item) {
            if (commands && shell::MenuText[item] != "-") {
                EXPECT_NE(topic.find(shown(shell::MenuText[item])), std::string::npos)
                    << shell::MenuText[item];
            }
        }
        // Skips the closing entry: Game stops at 9, so the next title is read at 10.
        title = item + 1;
    }
}

TEST_F(MenuBarTest, OddsItemsStartGreyAndNothingIsChecked) {
    shell::BuildMenuBar();
    for (int item = rules::FirstOddsItem; item <= rules::LastOddsItem; ++item)
        EXPECT_FALSE(Enabled(item)) << item;
    // An ordinary bet item for contrast, so the test cannot pass on a bar that is grey throughout.
    EXPECT_TRUE(Enabled(Item(&L::PassLine)));
    EXPECT_FALSE(Checked(shell::AllBetsOffItem));
    EXPECT_FALSE(Checked(shell::BetsWorkOnComeItem));
}

TEST_F(MenuBarTest, BetsWorkOnComeFromTheSettingsIsCheckedAtStart) {
    // Has to come before the build, which is when the setting turns into a check mark.
    rules::TableState.BetsWorkOnCome = 1;
    shell::BuildMenuBar();
    EXPECT_TRUE(Checked(shell::BetsWorkOnComeItem));
    EXPECT_EQ(Text(shell::BetsWorkOnComeItem), "&Bets Work on Come");
}

TEST_F(MenuBarTest, OddsItemOpensOnlyWithABaseBetAndAPoint) {
    shell::BuildMenuBar();
    const struct {
        std::int32_t Amount;
        std::uint8_t Point;
        // Both conditions must hold: a stake above zero, where 1 is already enough, and a point
        // other than 0. A negative amount counts as no bet.
        bool Enabled;
    } cases[] = {{10, 6, true}, {1, 4, true}, {0, 6, false}, {10, 0, false}, {-5, 6, false}};
    // All rows work on the same item of one bar, so the third row also shows that an open item
    // turns grey again.
    for (const auto& c : cases) {
        rules::TableState.Point = c.Point;
        shell::UpdateOddsItem(c.Amount, Item(&L::ComeSixOdds));
        // The point is a byte, which a stream would print as a character; int makes it a number.
        EXPECT_EQ(Enabled(Item(&L::ComeSixOdds)), c.Enabled) << c.Amount << " on point " << int{c.Point};
    }
}

TEST_F(MenuBarTest, BetItemsPlaceTheirRegions) {
    shell::BuildMenuBar();
    rules::TableState.Point = 4;
    // Opens five odds items with a base bet of 10. The don't ten odds are left grey on purpose,
    // and the table below expects no region for them although they are a bet.
    for (const int odds : {Item(&L::PassLineOdds), Item(&L::ComeFourOdds), Item(&L::ComeTenOdds),
                           Item(&L::DontFourOdds), Item(&L::DontNineOdds)})
        shell::UpdateOddsItem(10, odds);
    // The don't bet item stands for don't come here because a point is set. Commands such as Roll,
    // and the number 0, must give 0 so that they are not mistaken for bets.
    const struct {
        int Item;
        int Region; // 0: the item places no bet
    } items[] = {
        {Item(&L::PassLine), Region(&L::PassLine)},
        {rules::DontBetItem, Region(&L::DontCome)},
        {Item(&L::Come), Region(&L::Come)},
        {Item(&L::Four), Region(&L::Four)},
        {Item(&L::Five), Region(&L::Five)},
        {Item(&L::Six), Region(&L::Six)},
        {Item(&L::Eight), Region(&L::Eight)},
        {Item(&L::Nine), Region(&L::Nine)},
        {Item(&L::Ten), Region(&L::Ten)},
        {Item(&L::BigSix), Region(&L::BigSix)},
        {Item(&L::BigEight), Region(&L::BigEight)},
        {Item(&L::HardFour), Region(&L::HardFour)},
        {Item(&L::HardSix), Region(&L::HardSix)},
        {Item(&L::HardEight), Region(&L::HardEight)},
        {Item(&L::HardTen), Region(&L::HardTen)},
        {Item(&L::Field), Region(&L::Field)},
        {Item(&L::Horn), Region(&L::Horn)},
        {Item(&L::Two), Region(&L::Two)},
        {Item(&L::Three), Region(&L::Three)},
        {Item(&L::Seven), Region(&L::Seven)},
        {Item(&L::Eleven), Region(&L::Eleven)},
        {Item(&L::Twelve), Region(&L::Twelve)},
        {Item(&L::AnyCraps), Region(&L::AnyCraps)},
        {Item(&L::CAndE), Region(&L::CAndE)},
        {Item(&L::PassLineOdds), Region(&L::PassLineOdds)},
        {Item(&L::ComeFourOdds), Region(&L::ComeFourOdds)},
        {Item(&L::ComeTenOdds), Region(&L::ComeTenOdds)},
        {Item(&L::DontFourOdds), Region(&L::DontFourOdds)},
        {Item(&L::DontNineOdds), Region(&L::DontNineOdds)},
        {Item(&L::DontTenOdds), 0},
        {0, 0},
        {shell::NewGameItem, 0},
        {shell::RollItem, 0},
        {shell::AllBetsDownItem, 0},
        {shell::HelpItem, 0},
        {shell::AboutItem, 0},
        {shell::TipsItem, 0},
    };
    for (const auto& item : items)
        EXPECT_EQ(shell::MenuBetRegion(item.Item), item.Region) << item.Item;
    // The same item again with no point: its region is chosen when asked, without building the bar
    // anew.
    rules::TableState.Point = 0;
    EXPECT_EQ(shell::MenuBetRegion(rules::DontBetItem), Region(&L::DontPass))
        << "the don't bet item places don't pass on the come-out";
}

TEST_F(MenuBarTest, RelabelledDontBetItemKeepsItsNumberWithoutCheckMark) {
    shell::BuildMenuBar();
    // Only the text may change; the number, the grey state and the missing check mark have to
    // survive.
    shell::RelabelMenuItem(rules::DontBetItem, "&Don't Come");
    EXPECT_EQ(Text(rules::DontBetItem), "&Don't Come");
    EXPECT_FALSE(Checked(rules::DontBetItem));
    EXPECT_TRUE(Enabled(rules::DontBetItem));
    // The reverse of the relabelling: setting a check mark must leave the item's text alone.
    shell::SetMenuCheck(shell::AllBetsOffItem, true);
    EXPECT_TRUE(Checked(shell::AllBetsOffItem));
    EXPECT_EQ(Text(shell::AllBetsOffItem), "All Bets &Off");
}

} // namespace
