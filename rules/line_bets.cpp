// Settlement of the pass line, come and don't bets, on their boxes and on the numbers.
#include "rules/line_bets.h"

#include "rules/announcements.h"
#include "rules/money.h"
#include "rules/resolver_helpers.h"
#include "rules/settlement.h"
#include "rules/table_services.h"
#include "rules/table_state.h"

namespace rules {

namespace {

std::int32_t Total() {
    return TableState.DiceTotal;
}

bool IsNatural(std::int32_t total) {
    return total == 7 || total == 11;
}

bool IsCraps(std::int32_t total) {
    return total == 2 || total == 3 || total == 12;
}

void PayToCash(std::int64_t amount) {
    TableState.Cash = AddMoney(TableState.Cash, amount);
}

// Odds paid straight into the cash, told with the win alone.
void PayOddsOf(BetSlot odds, int number, void (*pay)(std::int32_t, int)) {
    const std::int32_t amount = TableState.Bets.*odds;
    const std::int32_t before = TableState.Cash;
    pay(amount, number);
    AnnounceWin(odds, static_cast<std::int64_t>(TableState.Cash) - before - amount);
}

// A bet moving onto its number joins what already stands there, so that a number whose bets
// were off on the come-out roll cannot swallow the earlier bet.
void MoveOnto(BetSlot number, BetSlot box) {
    BetLedger& bets = TableState.Bets;
    AnnounceMove(box, number, bets.*box);
    bets.*number = AddMoney(bets.*number, bets.*box);
    bets.*box = 0;
}

// The don't pass and don't come boxes settle alike.
void SettleDontBox(BetSlot box) {
    std::int32_t& slot = TableState.Bets.*box;
    if (slot < 1) {
        return;
    }
    const std::int32_t total = Total();
    const NumberBets* number = FindNumber(total);
    if (total == 2) {
        // The house pushes a don't bet on 2 (it wins on 3 and 12): the bet simply stays.
    } else if (total == 3 || total == 12) {
        PayThroughWinner(box, slot);
    } else if (IsNatural(total)) {
        LoseBet(box);
    } else if (number != nullptr) {
        MoveOnto(number->Dont, box);
        RedrawRegionChips(number->DontRegion);
    }
    RedrawRegionChips(BetOfSlot(box).SettledRegion);
}

} // namespace

TrueOdds TrueOddsAgainst(int number) {
    switch (number) {
    case 4:
    case 10:
        return {2, 1};
    case 5:
    case 9:
        return {3, 2};
    case 6:
    case 8:
        return {6, 5};
    default:
        return {};
    }
}

const NumberBets* FindNumber(std::int32_t total) {
    for (const NumberBets& number : NumberTable) {
        if (number.Number == total) {
            return &number;
        }
    }
    return nullptr;
}

void PayOdds(std::int32_t amount, int number) {
    const TrueOdds odds = TrueOddsAgainst(number);
    if (odds.Against != 0) {
        const std::int64_t a = amount;
        PayToCash(a + odds.Against * a / odds.For);
    }
}

void PayLayOdds(std::int32_t amount, int number) {
    const TrueOdds odds = TrueOddsAgainst(number);
    if (odds.Against != 0) {
        const std::int64_t a = amount;
        PayToCash(a + odds.For * a / odds.Against);
    }
}

void SettlePassLine() {
    BetLedger& bets = TableState.Bets;
    if (bets.PassLine < 1) {
        return;
    }
    const std::int32_t total = Total();
    if (TableState.Point == 0) {
        if (IsNatural(total)) {
            PayThroughWinner(&BetLedger::PassLine, bets.PassLine);
            RedrawRegionChips(PassLineRegion);
        } else if (IsCraps(total)) {
            LoseBet(&BetLedger::PassLine);
            RedrawRegionChips(PassLineRegion);
        }
    } else if (total == TableState.Point) {
        PayThroughWinner(&BetLedger::PassLine, bets.PassLine);
        if (bets.PassLineOdds != 0) {
            PayOddsOf(&BetLedger::PassLineOdds, total, PayOdds);
            bets.PassLineOdds = 0;
            RedrawRegionChips(RegionOf(&BetLedger::PassLineOdds));
        }
        RedrawRegionChips(PassLineRegion);
    }
}

void SettleComeNumbers() {
    const NumberBets* number = FindNumber(Total());
    if (!NumberBetsWork() || number == nullptr) {
        return;
    }
    std::int32_t& come = TableState.Bets.*number->Come;
    std::int32_t& odds = TableState.Bets.*number->ComeOdds;
    if (come < 1) {
        return;
    }
    // Even money straight into the cash; the odds are paid by the come bet's own number.
    PayToCash(2 * static_cast<std::int64_t>(come));
    AnnounceWin(number->Come, come);
    if (odds != 0) {
        PayOddsOf(number->ComeOdds, number->Number, PayOdds);
    }
    come = 0;
    odds = 0;
    RestoreRegionById(number->ComeOddsRegion);
}

void SettleComeBox() {
    std::int32_t& come = TableState.Bets.Come;
    if (come < 1) {
        return;
    }
    const std::int32_t total = Total();
    const NumberBets* number = FindNumber(total);
    if (IsNatural(total)) {
        PayThroughWinner(&BetLedger::Come, come);
    } else if (IsCraps(total)) {
        LoseBet(&BetLedger::Come);
    } else if (number != nullptr) {
        MoveOnto(number->Come, &BetLedger::Come);
        RedrawRegionChips(number->ComeRegion);
    }
    RedrawRegionChips(ComeRegion);
}

void SettleDontNumbers() {
    if (!NumberBetsWork()) {
        return;
    }
    BetLedger& bets = TableState.Bets;
    const std::int32_t total = Total();
    if (const NumberBets* number = FindNumber(total)) {
        if (bets.*number->Dont >= 1) {
            LoseBet(number->Dont);
            LoseBet(number->DontOdds);
            RestoreRegionById(number->DontRegion);
        }
        return;
    }
    if (total != 7) {
        return;
    }
    for (const NumberBets& number : NumberTable) {
        if (bets.*number.Dont >= 1) {
            PayToCash(2 * static_cast<std::int64_t>(bets.*number.Dont));
            AnnounceWin(number.Dont, bets.*number.Dont);
        }
        if (bets.*number.DontOdds >= 1) {
            PayOddsOf(number.DontOdds, number.Number, PayLayOdds);
        }
    }
    // No redraw: the sweep of the same seven repaints the table.
    for (const NumberBets& number : NumberTable) {
        bets.*number.Dont = 0;
        bets.*number.DontOdds = 0;
    }
}

void SettleDontComeBox() {
    SettleDontBox(&BetLedger::DontCome);
}

void SettleDontPassBox() {
    // The don't pass box settles on every roll exactly like the don't come box.
    SettleDontBox(&BetLedger::DontPass);
}

} // namespace rules
