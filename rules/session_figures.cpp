// Counting a settled roll: what each bet's slot did tells whether it was decided, and for how much.
#include "rules/session_figures.h"

#include "rules/bet_catalogue.h"
#include "rules/table_services.h"

#include <bit>
#include <cstring>

namespace rules {

thread_local constinit SessionRecord SessionFigures;

namespace {

EdgeLookup Installed = nullptr;

bool IsPointNumber(int total) {
    return total == 4 || total == 5 || total == 6 || total == 8 || total == 9 || total == 10;
}

// Whether a bet that left the table without the winner dialog was won: the come bets and their
// odds paid on their number, the don't bets and theirs on a seven, the pass line odds on the point.
bool PaidWithoutDialog(const BetEntry& bet, int total, int point) {
    const BetEntry& base = bet.Kind == BetKind::Odds ? BetOfSlot(bet.Base) : bet;
    switch (base.Kind) {
    case BetKind::MovedCome:
        return total == base.Number;
    case BetKind::MovedDont:
        return total == 7;
    default:
        return bet.Kind == BetKind::Odds && total == point;
    }
}

double EdgeOf(std::size_t index, std::int32_t amount, int point) {
    if (Installed == nullptr) {
        return 0.0;
    }
    const EdgeQuestion question = EdgeQuestionOf(index, point);
    return Installed(question.BetIndex, amount, question.Point, TableState.BetsWorkOnCome);
}

} // namespace

void InstallEdgeLookup(EdgeLookup lookup) {
    Installed = lookup;
}

EdgeQuestion EdgeQuestionOf(std::size_t betIndex, int point) {
    const BetEntry& bet = BetCatalogue[betIndex];
    point = IsPointNumber(point) ? point : 0;
    if (bet.Kind == BetKind::MovedCome || bet.Slot == &BetLedger::Come) {
        // A come box settles alike at every point: its figure is the one made at a point.
        return {IndexOfSlot(&BetLedger::Come), 6};
    }
    if (bet.Kind == BetKind::MovedDont || bet.Slot == &BetLedger::DontCome) {
        return {IndexOfSlot(&BetLedger::DontCome), 6};
    }
    if (bet.Kind == BetKind::Odds && bet.Number != 0) {
        return {betIndex, bet.Number};
    }
    return {betIndex, point};
}

void StartSessionFigures() {
    SessionFigures = SessionRecord{};
    SessionFigures.StartTicks = TicksSinceMidnight();
}

void NoteBetMade(BetSlot slot, std::int32_t before) {
    if (before == 0 && TableState.Bets.*slot != 0) {
        SessionFigures.MadeAt[IndexOfSlot(slot)] = TableState.Point;
    }
}

void NoteWinnerPaid(BetSlot slot) {
    SessionFigures.WonOnRoll |= BitOf(slot);
}

void CountSettledRoll(const BetLedger& before, std::int32_t cashBefore, int pointBefore) {
    SessionRecord& figures = SessionFigures;
    const int total = TableState.DiceTotal;
    std::int64_t net = static_cast<std::int64_t>(TableState.Cash) - cashBefore;
    double expected = 0;
    figures.WonLast = figures.WonOnRoll;
    figures.LostLast = 0;
    // Most rolls leave every bet as it stood: the cash alone tells what they did. The rest are
    // counted bet by bet, in catalogue order, for the bets the roll paid or whose slot it changed.
    const bool betsMoved =
        figures.WonOnRoll != 0 || std::memcmp(&before, &TableState.Bets, sizeof before) != 0;
    const BetBits touched = betsMoved ? ChangedBets(before, TableState.Bets) | figures.WonOnRoll : 0;
    for (BetBits rest = touched; rest != 0; rest &= rest - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(rest));
        const BetEntry& bet = BetCatalogue[i];
        const std::int32_t was = before.*bet.Slot;
        const std::int32_t now = TableState.Bets.*bet.Slot;
        const bool won = (figures.WonOnRoll >> i & 1u) != 0;
        net += static_cast<std::int64_t>(now) - was;
        // A bet moving from its box onto its number is not decided: its stake leaves the box and
        // counts on the number, where it is decided later.
        const std::int64_t decided = won ? was : static_cast<std::int64_t>(was) - now;
        figures.Action += decided;
        const int madeAt = bet.Kind == BetKind::Odds ? pointBefore : figures.MadeAt[i];
        expected += static_cast<double>(decided) * EdgeOf(i, was, madeAt);
        // What a win leaves on the bet is a new bet from here.
        if (won) {
            figures.MadeAt[i] = TableState.Point;
        }
        const bool moved = bet.Kind == BetKind::LineBox && now == 0 && !won && IsPointNumber(total);
        if (won || (now == 0 && was > 0 && !moved)) {
            ++figures.Decisions;
            if (!won && PaidWithoutDialog(bet, total, pointBefore)) {
                figures.WonLast |= BetBits{1} << i;
            } else if (!won) {
                figures.LostLast |= BetBits{1} << i;
            }
        }
    }
    ++figures.Rolls;
    figures.Net += net;
    figures.RollNet = net;
    figures.ExpectedLoss += expected;
    const double deviation = static_cast<double>(net) + expected;
    figures.SquaredDeviations += deviation * deviation;
    figures.Recent[static_cast<std::size_t>(figures.RecentNext)] = static_cast<std::uint8_t>(total);
    figures.RecentNext = (figures.RecentNext + 1) % RecentRollCount;
}

} // namespace rules
