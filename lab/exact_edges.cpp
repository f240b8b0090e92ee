// Exact edges from the house edge computation, remembered per thread once worked out.
#include "lab/exact_edges.h"

#include "lab/table_events.h"
#include "rules/bet_catalogue.h"
#include "rules/session_figures.h"
#include "rules/table_state.h"
#include "tools/house_edge/bet_edges.h"

#include <array>
#include <unordered_map>

namespace lab {
namespace {

using house_edge::Fraction;
using rules::BetEntry;

// Odds and C and E lose the fractions of their wins: their edge depends on the amount.
bool PaysFractions(const BetEntry& bet) {
    return bet.Kind == rules::BetKind::Odds || bet.Slot == &rules::BetLedger::CAndE;
}

// The edge, this thread's table and its figures put back as they were: the computation plays on them.
double Compute(const BetEntry& bet, house_edge::TableMoment when, std::int32_t stake) {
    const rules::TableRecord table = rules::TableState;
    const rules::SessionRecord figures = rules::SessionFigures;
    const std::uint32_t generator = rules::GeneratorState;
    const TableEvents events = Events;
    Events.Playing = false;
    const Fraction edge =
        stake == 0 ? house_edge::EdgeOf(bet.Slot, when) : house_edge::EdgeOfStake(bet.Slot, when, stake);
    rules::TableState = table;
    rules::SessionFigures = figures;
    rules::GeneratorState = generator;
    Events = events;
    return static_cast<double>(static_cast<long double>(edge.Numerator) /
                               static_cast<long double>(edge.Denominator));
}

} // namespace

double ExactEdge(std::size_t betIndex, std::int32_t amount, int point, std::uint8_t betsWorkOnCome) {
    const BetEntry& bet = rules::BetCatalogue[betIndex];
    const std::uint8_t working = betsWorkOnCome != 0 ? 1 : 0;
    const house_edge::TableMoment when{point >= 4 && point <= 10 ? point : 0, working};
    if (!PaysFractions(bet)) {
        thread_local std::array<std::array<std::array<double, 11>, rules::BetSlotCount>, 2> fixed{};
        thread_local std::array<std::array<std::array<bool, 11>, rules::BetSlotCount>, 2> known{};
        const auto at = static_cast<std::size_t>(when.Point);
        if (!known[working][betIndex][at]) {
            fixed[working][betIndex][at] = Compute(bet, when, 0);
            known[working][betIndex][at] = true;
        }
        return fixed[working][betIndex][at];
    }
    if (amount < 1) {
        return 0.0;
    }
    thread_local std::unordered_map<std::uint64_t, double> edges;
    const std::uint64_t key = static_cast<std::uint64_t>(amount) << 16 |
                              static_cast<std::uint64_t>(betIndex) << 8 |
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
