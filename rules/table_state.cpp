// The table record and the operations on the whole ledger.
#include "rules/table_state.h"

#include "rules/announcements.h"
#include "rules/bet_catalogue.h"
#include "rules/money.h"
#include "rules/session_figures.h"
#include "rules/table_services.h"

namespace rules {

thread_local constinit TableRecord TableState;
thread_local constinit std::uint32_t GeneratorState = 0;

namespace {

std::int64_t SumOfSlots() {
    std::int64_t sum = 0;
    for (const BetEntry& bet : BetCatalogue) {
        sum += TableState.Bets.*bet.Slot;
    }
    return sum;
}

void ClearAllSlots() {
    TableState.Bets = BetLedger{};
}

} // namespace

void RefreshOddsItems() {
    if (!MenuBarServed()) {
        return;
    }
    for (std::size_t index : BetsOfKind<BetKind::Odds>) {
        const BetEntry& bet = BetCatalogue[index];
        UpdateOddsItem(TableState.Bets.*bet.Base, bet.MenuItem);
    }
}

void NewGame() {
    StartSessionFigures();
    TableState.RollHistogram.fill(0);
    TableState.PointsMade = 0;
    TableState.PointsLost = 0;
    TableState.Cash = TableState.StartingCash;
    TableState.ChipAmount = 0;
    // The bets that stood are not given back: their money went with the old game.
    ClearAllSlots();
    TableState.Point = 0;
    RelabelMenuItem(DontBetItem, DontPassLabel);
    RefreshOddsItems();
    RepaintTable();
    DrawStatusLine();
    AnnounceNewGame();
}

void ComputeTotalOnTable() {
    TableState.TotalOnTable = SaturateMoney(SumOfSlots());
}

void ReturnAllBets() {
    ComputeTotalOnTable();
    // Added from the exact sum, so a clamped total cannot swallow money.
    TableState.Cash = AddMoney(TableState.Cash, SumOfSlots());
    ClearAllSlots();
    // The point stays, but no odds bet can be made any more: the odds items go grey.
    RefreshOddsItems();
    RepaintTable();
    DrawStatusLine();
    AnnounceAllBetsDown();
}

} // namespace rules
