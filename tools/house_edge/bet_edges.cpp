// The house edge of one bet, from the chain of table states that the rules lead it through.
#include "tools/house_edge/bet_edges.h"

#include "rules/bet_catalogue.h"
#include "tools/house_edge/bet_chain.h"

#include <numeric>

namespace house_edge {

// Works out the share of a stake the table keeps by comparing the stake with the money
// ExpectedReturn says comes back. EdgeOf takes its amount from StakeOf and hands over to
// EdgeOfStake, which builds the setup and has it solved; EdgeText words the result. The edge
// functions do not consult MadeAt, so callers must filter moments themselves. Moments are listed
// with Bets Work on Come off first, then on, so index 0 and index 7 are both the come-out roll.
std::array<TableMoment, 14> AllMoments() {
    std::array<TableMoment, 14> moments{};
    std::size_t i = 0;
    for (const std::uint8_t working : {std::uint8_t{0}, std::uint8_t{1}}) {
        for (const int point : {0, 4, 5, 6, 8, 9, 10})
            moments[i++] = {point, working};
    }
    return moments;
}

std::int32_t StakeOf(rules::BetSlot slot) {
    const rules::BetEntry& bet = rules::BetOfSlot(slot);
    // One amount serves every number: 6 laid wins 3, 4 or 5, and 10 taken wins 20, 15 or 12.
    if (bet.Kind == rules::BetKind::Odds) {
        // Lay odds pay 1 to 2, 2 to 3 or 5 to 6; odds taken 2 to 1, 3 to 2 or 6 to 5.
        return rules::BetOfSlot(bet.Base).Kind == rules::BetKind::MovedDont ? 6 : 10;
    }
    int stake = 1;
    // Payouts per 2 and per 5 would give a stake of 10, the least amount both divide.
    for (const rules::Payout& pay : bet.Pays) {
        if (pay.Totals != 0)
            stake = std::lcm(stake, pay.Per);
    }
    return stake;
}

bool MadeAt(rules::BetSlot slot, TableMoment when) {
    const rules::BetEntry& bet = rules::BetOfSlot(slot);
    if (bet.Kind == rules::BetKind::MovedCome || bet.Kind == rules::BetKind::MovedDont)
        return false;
    if (slot == &rules::BetLedger::DontPass)
        return when.Point == 0;
    if (slot == &rules::BetLedger::DontCome || slot == &rules::BetLedger::PassLineOdds)
        return when.Point != 0;
    // The other bets, the come bet among them, count as possible at every moment.
    return true;
}

Fraction EdgeOf(rules::BetSlot slot, TableMoment when) {
    return EdgeOfStake(slot, when, StakeOf(slot));
}

Fraction EdgeOfStake(rules::BetSlot slot, TableMoment when, std::int32_t stake) {
    const rules::BetEntry& bet = rules::BetOfSlot(slot);
    TableSetup setup{{{slot, stake}}, when.Point, when.BetsWorkOnCome};
    Fraction back;
    if (bet.Kind == rules::BetKind::Odds) {
        // Odds are followed together with an equal bet on their base; subtracting what the base
        // returns alone leaves the odds' own share.
        const TableSetup base{{{bet.Base, stake}}, when.Point, when.BetsWorkOnCome};
        setup.Bets.emplace_back(bet.Base, stake);
        back = ExpectedReturn(setup) - ExpectedReturn(base);
    } else {
        back = ExpectedReturn(setup);
    }
    // With 10 staked and 9 back the edge is 1/10; more than 10 back makes it negative. The stake
    // divides here, so it must not be 0.
    return (Fraction(stake) - back) / Fraction(stake);
}

std::string EdgeText(Fraction edge) {
    if (edge.IsZero())
        return "0, a fair bet";
    // The sign is dropped and said in words instead: -1/10 is shown as a gain of 1/10.
    if (edge.Numerator < 0) {
        const Fraction gain(-edge.Numerator, edge.Denominator);
        return FractionText(gain) + " (" + PercentText(gain) + " %) in the player's favour";
    }
    return FractionText(edge) + " (" + PercentText(edge) + " %)";
}

} // namespace house_edge
