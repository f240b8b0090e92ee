// Exact edges from the house edge computation, remembered per thread once worked out.
#include "lab/exact_edges.h"

#include "lab/table_events.h"
#include "rules/bet_catalogue.h"
#include "rules/table_state.h"
#include "tools/house_edge/bet_edges.h"

#include <array>
#include <unordered_map>

namespace lab {
namespace {

using house_edge::Fraction;
using rules::BetEntry;
using rules::BetKind;

// A come or don't bet keeps the edge of its box when it moves to a number: the money it leaves
// the box with is the money it takes there.
const BetEntry& OriginOf(const BetEntry& bet) {
    if (bet.Kind == BetKind::MovedCome) {
        return rules::BetOfSlot(&rules::BetLedger::Come);
    }
    if (bet.Kind == BetKind::MovedDont) {
        return rules::BetOfSlot(&rules::BetLedger::DontCome);
    }
    return bet;
}

bool PaysFractions(const BetEntry& bet) {
    return bet.Kind == BetKind::Odds || bet.Slot == &rules::BetLedger::CAndE;
}

// The moment the figure is worked out for. A come or don't come box settles alike on every roll,
// so the point it goes down on does not matter; odds on a number stand behind a bet on it.
house_edge::TableMoment MomentOf(const BetEntry& bet, int point, std::uint8_t working) {
    if (bet.Slot == &rules::BetLedger::Come || bet.Slot == &rules::BetLedger::DontCome) {
        point = 6;
    } else if (bet.Kind == BetKind::Odds && bet.Number != 0) {
        point = bet.Number;
    }
    return {point, working};
}

// The edge, this thread's table put back as it was: the computation plays on it.
double Compute(const BetEntry& bet, house_edge::TableMoment when, std::int32_t stake) {
    const rules::TableRecord table = rules::TableState;
    const std::uint32_t generator = rules::GeneratorState;
    const TableEvents events = Events;
    Events.Playing = false;
    const Fraction edge =
        stake == 0 ? house_edge::EdgeOf(bet.Slot, when) : house_edge::EdgeOfStake(bet.Slot, when, stake);
    rules::TableState = table;
    rules::GeneratorState = generator;
    Events = events;
    return static_cast<double>(static_cast<long double>(edge.Numerator) /
                               static_cast<long double>(edge.Denominator));
}

} // namespace

double ExactEdge(std::size_t betIndex, std::int32_t amount, int point, std::uint8_t betsWorkOnCome) {
    const BetEntry& bet = OriginOf(rules::BetCatalogue[betIndex]);
    const std::uint8_t working = betsWorkOnCome != 0 ? 1 : 0;
    const house_edge::TableMoment when = MomentOf(bet, point >= 4 && point <= 10 ? point : 0, working);
    const std::size_t origin = static_cast<std::size_t>(&bet - rules::BetCatalogue.data());
    if (!PaysFractions(bet)) {
        thread_local std::array<std::array<std::array<double, 11>, rules::BetSlotCount>, 2> fixed{};
        thread_local std::array<std::array<std::array<bool, 11>, rules::BetSlotCount>, 2> known{};
        const std::size_t at = static_cast<std::size_t>(when.Point);
        if (!known[working][origin][at]) {
            fixed[working][origin][at] = Compute(bet, when, 0);
            known[working][origin][at] = true;
        }
        return fixed[working][origin][at];
    }
    if (amount < 1) {
        return 0.0;
    }
    thread_local std::unordered_map<std::uint64_t, double> edges;
    const std::uint64_t key = static_cast<std::uint64_t>(amount) << 16 |
                              static_cast<std::uint64_t>(origin) << 8 |
                              static_cast<std::uint64_t>(when.Point) << 1 | working;
    const auto found = edges.find(key);
    if (found != edges.end()) {
        return found->second;
    }
    const double edge = Compute(bet, when, amount);
    edges.emplace(key, edge);
    return edge;
}

} // namespace lab
