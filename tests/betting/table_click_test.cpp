// Bets by click and by menu: the chip rack, the cash and minimum checks, take-backs, alerts, and
// the dispatch of the bet items.
#include "dialogs/dialog_ids.h"
#include "platform/gui/menu.h"
#include "rules/table_services.h"
#include "tests/betting/table_click_fixture.h"
#include "tests/ids/bet_ids.h"

namespace {

using bet_ids::Item;
using bet_ids::L;
using betting_test::TableClick;
constexpr int BetAmount = dialogs::BetAmountDialogNumber;

TEST_F(TableClick, TheChipRackZones) {
    struct Case {
        int X;
        std::int32_t After; // the chip amount after the click, from 7
    };
    const Case cases[] = {
        {41, 0},   {89, 0},  {90, 7},   {91, 7},   {92, 8},  {115, 8},   {116, 7},   {117, 7}, {118, 12},
        {141, 12}, {142, 7}, {144, 32}, {166, 32}, {167, 7}, {169, 107}, {192, 107}, {193, 7}, {300, 7},
    };
    for (const Case& c : cases) {
        rules::TableState.ChipAmount = 7;
        ClickTable(c.X, 430);
        EXPECT_EQ(rules::TableState.ChipAmount, c.After) << "x = " << c.X;
    }
    // Three fives and a twenty-five from nothing; y 415 already belongs to the rack.
    rules::TableState.ChipAmount = 0;
    rules::TableState.Point = 6;
    for (int x : {120, 120, 120, 150}) {
        ClickTable(x, 415);
    }
    EXPECT_EQ(rules::TableState.ChipAmount, 40);
    EXPECT_EQ(rules::TableState.Bets.PassLineOdds, 0);
    EXPECT_TRUE(Alerts.empty());
}

TEST_F(TableClick, TooLittleCashRefusesEveryClickAboveTheRack) {
    rules::TableState.Cash = 20;
    rules::TableState.ChipAmount = 25;
    rules::DrawStatusLine();
    const std::vector<std::uint32_t> before = Screen();
    AnswerAlert();
    ClickTable(300, 30); // bare felt
    // The table looks exactly as before the alert, also after the repaints its closing brings.
    EXPECT_EQ(Difference(Screen(), before), platform::Rect{});
    Drain();
    EXPECT_EQ(Difference(Screen(), before), platform::Rect{});
    AnswerAlert();
    ClickTable(300, 300); // the field
    EXPECT_EQ(rules::TableState.Bets.Field, 0);
    EXPECT_EQ(rules::TableState.Cash, 20);

    // Not even a take-back while the cash is below zero.
    rules::TableState.Cash = -1;
    rules::TableState.ChipAmount = 0;
    rules::TableState.Bets.Field = 10;
    AnswerAlert();
    ClickTable(300, 300);
    EXPECT_EQ(rules::TableState.Bets.Field, 10);
    EXPECT_EQ(Alerts, (std::vector<std::string>{"OUT OF CASH", "OUT OF CASH", "OUT OF CASH"}));
}

TEST_F(TableClick, PlacesTakesBackAndRefusesSmallChipAmounts) {
    rules::TableRecord& table = rules::TableState;
    table.ChipAmount = 10;
    ClickTable(300, 300);
    ClickTable(300, 300);
    EXPECT_EQ(table.Bets.Field, 20);
    EXPECT_EQ(table.Cash, 980);

    table.ChipAmount = 0;
    ClickTable(300, 300);
    EXPECT_EQ(table.Bets.Field, 0);
    EXPECT_EQ(table.Cash, 1000);

    table.MinimumBet = 5;
    table.ChipAmount = 3;
    AnswerAlert();
    ClickTable(300, 300);
    ClickTable(300, 30); // felt: no alert
    EXPECT_EQ(table.Bets.Field, 0);
    EXPECT_EQ(Alerts, std::vector<std::string>{"BET TOO SMALL"});

    // Pressed on a bet, released on the rack: a rack click.
    table.ChipAmount = 5;
    Headless->Press(OnTable(300, 300));
    Drain();
    Step([this] { Headless->Release(OnTable(120, 430)); });
    betting::OnTableClick();
    EXPECT_EQ(table.ChipAmount, 10);
    EXPECT_EQ(table.Bets.Field, 0);
}

TEST_F(TableClick, AClickOnAMovedComeBetGoesToItsOdds) {
    rules::TableRecord& table = rules::TableState;
    table.Point = 6;
    table.Bets.ComeFour = 10;
    table.Cash = 990;
    table.ChipAmount = 5;
    ClickTable(100, 100);
    EXPECT_EQ(table.Bets.ComeFourOdds, 5);
    EXPECT_EQ(table.Cash, 985);
    // A take-back brings the come bet down with its odds.
    table.ChipAmount = 0;
    ClickTable(100, 100);
    EXPECT_EQ(table.Bets.ComeFour, 0);
    EXPECT_EQ(table.Bets.ComeFourOdds, 0);
    EXPECT_EQ(table.Cash, 1000);
}

TEST_F(TableClick, MenuBetsTakeTheTypedAmount) {
    rules::TableRecord& table = rules::TableState;
    AnswerBetAmount("10");
    ChooseItem(Item(&L::Field));
    EXPECT_EQ(table.Bets.Field, 10);
    EXPECT_EQ(table.Cash, 990);
    AnswerBetAmount("", true);
    ChooseItem(Item(&L::Field));
    EXPECT_EQ(table.Bets.Field, 0);
    EXPECT_EQ(table.Cash, 1000);

    // The don't bet item follows the point, whatever its label.
    AnswerBetAmount("5");
    ChooseItem(rules::DontBetItem);
    table.Point = 6;
    AnswerBetAmount("7");
    ChooseItem(rules::DontBetItem);
    EXPECT_EQ(table.Bets.DontPass, 5);
    EXPECT_EQ(table.Bets.DontCome, 7);
    EXPECT_TRUE(Alerts.empty());
}

TEST_F(TableClick, MenuBetsAreRefusedBelowTheMinimumAndAboveTheCash) {
    rules::TableRecord& table = rules::TableState;
    table.MinimumBet = 5;
    table.Cash = 100;
    struct Case {
        const char* Typed;
        const char* Alert;
    };
    const Case cases[] = {{"4", "BET TOO SMALL"}, {"", "BET TOO SMALL"}, {"101", "OUT OF CASH"}};
    for (const Case& c : cases) {
        AnswerBetAmount(c.Typed);
        AnswerAlert();
        ChooseItem(Item(&L::PassLine));
    }
    // A settings file may set the minimum to 0; a typed negative amount must still not go down.
    table.MinimumBet = 0;
    AnswerBetAmount("-5");
    AnswerAlert();
    ChooseItem(Item(&L::PassLine));
    EXPECT_EQ(Alerts,
              (std::vector<std::string>{"BET TOO SMALL", "BET TOO SMALL", "OUT OF CASH", "BET TOO SMALL"}));
    EXPECT_EQ(table.Bets.PassLine, 0);
    EXPECT_EQ(table.Cash, 100);

    // The whole cash may go down.
    AnswerBetAmount("100");
    ChooseItem(Item(&L::PassLine));
    EXPECT_EQ(table.Bets.PassLine, 100);
    EXPECT_EQ(table.Cash, 0);
}

TEST_F(TableClick, APassLineTakeBackDuringAPointIsRefusedOnce) {
    rules::TableState.Bets.PassLine = 10;
    rules::TableState.Point = 8;
    AnswerBetAmount("", true);
    AnswerAlert();
    ChooseItem(Item(&L::PassLine));
    EXPECT_EQ(Alerts, std::vector<std::string>{"CANNOT REMOVE BET"});
    EXPECT_EQ(rules::TableState.Bets.PassLine, 10);
}

TEST_F(TableClick, AGreyOddsItemPlacesNothing) {
    ASSERT_FALSE(platform::IsMenuItemEnabled(table::Table.TableMenuBar, Item(&L::PassLineOdds)));
    ChooseItem(Item(&L::PassLineOdds));
    EXPECT_EQ(platform::DialogWindow(BetAmount), platform::WindowHandle{});
    EXPECT_EQ(rules::TableState.Bets.PassLineOdds, 0);
}

} // namespace
