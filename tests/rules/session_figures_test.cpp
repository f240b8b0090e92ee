// The figures of a stay at the table: what each roll decides, for how much, and what it expects.
#include "rules/bet_catalogue.h"
#include "rules/dice.h"
#include "rules/session_figures.h"
#include "tests/rules/table_fixture.h"

#include <gtest/gtest.h>

namespace {

using rules::SessionFigures;
using rules::TableState;

class SessionFiguresTest : public rules_test::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        TableState.Cash = 1000;
        rules::InstallEdgeLookup(OneCentADollar);
    }
    void TearDown() override { rules::InstallEdgeLookup(nullptr); }

    // Every bet costs a cent a dollar, but what a point bet made at a point costs is a tenth.
    static double OneCentADollar(std::size_t, std::int32_t, int point, std::uint8_t) {
        return point == 0 ? 0.01 : 0.1;
    }

    static void Throw(int pips1, int pips2) { rules::SettleThrow(pips1 - 1, pips2 - 1); }
};

struct RollCase {
    const char* What;
    int Region;
    std::int32_t Amount;
    int Pips1;
    int Pips2;
    std::int64_t Action;
    std::int64_t Net;
    std::int64_t Decisions;
};

TEST_F(SessionFiguresTest, EachRollCountsWhatItDecides) {
    const RollCase cases[] = {
        {"a pass line won on a come-out seven", rules::PassLineRegion, 10, 3, 4, 10, 10, 1},
        {"a pass line lost to craps", rules::PassLineRegion, 10, 1, 1, 10, -10, 1},
        {"a point set decides nothing", rules::PassLineRegion, 10, 2, 2, 0, 0, 0},
        {"a don't pass barred on 2 stays", rules::DontPassRegion, 10, 1, 1, 0, 0, 0},
        {"a come bet moving to its number is not decided", rules::ComeRegion, 10, 3, 3, 0, 0, 0},
        {"a field win pays and the bet stays", rules::RegionOf(&rules::BetLedger::Field), 5, 6, 6, 5, 15, 1},
    };
    for (const RollCase& c : cases) {
        SetUp();
        Offer(c.Region, c.Amount);
        Throw(c.Pips1, c.Pips2);
        EXPECT_EQ(SessionFigures.Rolls, 1) << c.What;
        EXPECT_EQ(SessionFigures.Action, c.Action) << c.What;
        EXPECT_EQ(SessionFigures.Net, c.Net) << c.What;
        EXPECT_EQ(SessionFigures.Decisions, c.Decisions) << c.What;
        EXPECT_DOUBLE_EQ(SessionFigures.ExpectedLoss, 0.01 * static_cast<double>(c.Action)) << c.What;
        EXPECT_EQ(SessionFigures.Recent[0], c.Pips1 + c.Pips2) << c.What;
    }
}

TEST_F(SessionFiguresTest, AComeBetIsDecidedOnItsNumberWithTheFigureOfItsBox) {
    TableState.Point = 5;
    Offer(rules::ComeRegion, 10);
    Throw(3, 3);
    EXPECT_EQ(SessionFigures.Action, 0);
    Throw(2, 4);
    EXPECT_EQ(SessionFigures.Action, 10);
    EXPECT_EQ(SessionFigures.Net, 10);
    EXPECT_NE(SessionFigures.WonLast, 0u);
    // The box is asked at a point, whenever the bet went down.
    EXPECT_DOUBLE_EQ(SessionFigures.ExpectedLoss, 1.0);
}

TEST_F(SessionFiguresTest, APassLinePutOnAPointIsAskedAtThatPoint) {
    TableState.Point = 4;
    Offer(rules::PassLineRegion, 10);
    Throw(3, 4);
    EXPECT_EQ(SessionFigures.Action, 10);
    EXPECT_EQ(SessionFigures.Net, -10);
    EXPECT_DOUBLE_EQ(SessionFigures.ExpectedLoss, 1.0);
    EXPECT_NE(SessionFigures.LostLast, 0u);
}

TEST_F(SessionFiguresTest, TheLastTwentyRollsAreKept) {
    for (int roll = 0; roll < 25; ++roll) {
        Throw(1 + roll % 6, 1);
    }
    EXPECT_EQ(SessionFigures.Rolls, 25);
    // Roll 24 (0-based) went into place 24 % 20; the next goes after it.
    EXPECT_EQ(SessionFigures.RecentNext, 5);
    EXPECT_EQ(SessionFigures.Recent[4], 1 + 24 % 6 + 1);
}

} // namespace
