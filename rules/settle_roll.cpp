// The order of settlement after a roll, the sweep on a seven and the point.
#include "rules/announcements.h"
#include "rules/bet_bits.h"
#include "rules/bet_catalogue.h"
#include "rules/line_bets.h"
#include "rules/resolver_helpers.h"
#include "rules/settlement.h"
#include "rules/table_services.h"
#include "rules/table_state.h"

namespace rules {

namespace {

void CountPointStatistics() {
    if (TableState.Point == 0) {
        return;
    }
    if (TableState.DiceTotal == 7) {
        ++TableState.PointsLost;
        AnnounceSevenOut();
    }
    if (TableState.DiceTotal == TableState.Point) {
        ++TableState.PointsMade;
        AnnouncePointMade();
    }
}

// What a seven takes besides the come bets on their numbers: every place bet, hardway and big six
// or eight, the pass line odds, and C and E (already settled by the seven itself). The pass line
// and the don't bets are settled by their own resolvers.
constexpr bool TakenBySeven(const BetEntry& bet) {
    return bet.Kind == BetKind::Place || bet.Kind == BetKind::Hardway || bet.Kind == BetKind::BigNumber ||
           bet.Slot == &BetLedger::PassLineOdds || bet.Slot == &BetLedger::CAndE;
}

// The sweep in the order its losses are announced.
constexpr BetSlot SweptOnSeven[] = {
    &BetLedger::PassLineOdds, &BetLedger::Four,      &BetLedger::Five,    &BetLedger::Six,
    &BetLedger::Eight,        &BetLedger::Nine,      &BetLedger::Ten,     &BetLedger::HardFour,
    &BetLedger::HardSix,      &BetLedger::HardEight, &BetLedger::HardTen, &BetLedger::BigSix,
    &BetLedger::BigEight,     &BetLedger::CAndE,
};

// A bet of the catalogue that a seven takes and the list leaves out would never be swept.
constexpr bool SweepListsEveryBetASevenTakes() {
    for (const BetEntry& bet : BetCatalogue) {
        int listed = 0;
        for (BetSlot slot : SweptOnSeven) {
            listed += slot == bet.Slot ? 1 : 0;
        }
        if (listed != (TakenBySeven(bet) ? 1 : 0)) {
            return false;
        }
    }
    for (BetSlot slot : SweptOnSeven) {
        if (!InCatalogue(slot)) {
            return false;
        }
    }
    return true;
}
static_assert(SweepListsEveryBetASevenTakes(), "the sweep on a seven takes exactly the bets a seven takes");

// The bets each resolver settles: one whose bets all stand empty would find nothing to do, and
// on most rolls most of them have none. The don't numbers pay their lay odds on a seven.
constexpr BetBits DontNumberBets = [] {
    BetBits bits = BitsOfKind<BetKind::MovedDont>;
    for (std::size_t index : BetsOfKind<BetKind::Odds>) {
        const BetEntry& odds = BetCatalogue[index];
        bits |= BetOfSlot(odds.Base).Kind == BetKind::MovedDont ? BetBits{1} << index : 0;
    }
    return bits;
}();

struct Resolver {
    BetBits Bets;
    void (*Settle)();
};

// The resolvers in their order of settlement, with the bets each one settles.
constexpr Resolver Resolvers[] = {
    {BitOf(&BetLedger::PassLine), SettlePassLine},
    {BitOf(&BetLedger::Field), SettleField},
    {BitsOfKind<BetKind::Place>, SettlePlaceBets},
    {BitsOfKind<BetKind::MovedCome>, SettleComeNumbers},
    {BitOf(&BetLedger::Come), SettleComeBox},
    {DontNumberBets, SettleDontNumbers},
    {BitOf(&BetLedger::DontCome), SettleDontComeBox},
    {BitOf(&BetLedger::DontPass), SettleDontPassBox},
    {BitsOfKind<BetKind::BigNumber>, SettleBigSixEight},
    {BitsOfKind<BetKind::OneRoll>, SettleOneRollBets},
    {BitsOfKind<BetKind::Hardway>, SettleHardways},
};

// Each bet has one resolver, so that what one has settled no other looks for.
constexpr bool ResolversShareNoBet() {
    BetBits seen = 0;
    for (const Resolver& resolver : Resolvers) {
        if ((seen & resolver.Bets) != 0) {
            return false;
        }
        seen |= resolver.Bets;
    }
    return true;
}
static_assert(ResolversShareNoBet(), "no bet is settled by two resolvers");

void SetPointOff() {
    TableState.Point = 0;
    RelabelMenuItem(DontBetItem, DontPassLabel);
}

} // namespace

bool BetsWorkOnComeOut() {
    return TableState.BetsWorkOnCome == 1;
}

bool NumberBetsWork() {
    return TableState.Point != 0 || BetsWorkOnComeOut();
}

void SettleRoll() {
    CountPointStatistics();
    if (TableState.AllBetsOff == 0) {
        // The order matters: a number is paid before a new bet moves onto it, and whatever wins
        // on a seven is settled before the sweep clears the table. A bet that moves onto its
        // number here is settled by a resolver that has already run, so the bets standing before
        // the first one tell which have work.
        BetBits unsettled = StandingBets(TableState.Bets);
        for (const Resolver& resolver : Resolvers) {
            if (unsettled == 0) {
                break;
            }
            if ((unsettled & resolver.Bets) != 0) {
                resolver.Settle();
            }
            unsettled &= ~resolver.Bets;
        }
        SweepOnSeven();
    }
    UpdatePoint();
    DrawStatusLine();
    RefreshOddsItems();
    AnnounceCash();
}

void SweepOnSeven() {
    if (TableState.DiceTotal != 7 || !NumberBetsWork()) {
        return;
    }
    BetLedger& bets = TableState.Bets;
    // On a come-out seven the pass line has just won and keeps what the winner dialog left on it.
    if (TableState.Point != 0) {
        LoseBet(&BetLedger::PassLine);
    }
    for (BetSlot slot : SweptOnSeven) {
        LoseBet(slot);
    }
    for (const NumberBets& number : NumberTable) {
        LoseBet(number.Come);
        LoseBet(number.ComeOdds);
    }
    SetPointOff();
    RepaintAfterSeven();
    if (bets.PassLine >= 1) {
        RedrawRegionChips(PassLineRegion);
    }
    DrawStatusLine();
}

void UpdatePoint() {
    const std::int32_t total = TableState.DiceTotal;
    if (TableState.Point == 0) {
        if (FindNumber(total) != nullptr) {
            ErasePuckStrip();
            TableState.Point = static_cast<std::uint8_t>(total);
            RelabelMenuItem(DontBetItem, DontComeLabel);
            DrawPuck(TableState.Point);
            AnnouncePointSet();
        }
    } else if (total == 7 || total == TableState.Point) {
        SetPointOff();
        DrawPuck(0);
    }
}

} // namespace rules
