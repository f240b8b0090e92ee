// The text of a bet tip, from the bet catalogue, the table state and the house edges.
#include "shell/bet_tip_text.h"

#include "rules/bet_catalogue.h"
#include "rules/settlement.h"
#include "rules/table_state.h"
#include "shell/house_edges.h"

#include <cctype>
#include <cstdint>
#include <numeric>
#include <string_view>

namespace shell {
namespace {

using rules::BetEntry;
using rules::BetKind;

std::string Money(std::int32_t amount) {
    return "$" + std::to_string(amount);
}

std::string RatioText(Ratio ratio) {
    return std::to_string(ratio.Times) + " to " + std::to_string(ratio.Per);
}

// Amounts of one unit give an empty string, which WithUnits and PaysLines test for so that they
// add neither a stray comma nor an empty line.
std::string UnitsText(int units) {
    return units > 1 ? "in " + Money(units) + " units" : "";
}

// "2", "2 or 12", "3, 4, 9, 10 or 11".
std::string TotalsText(std::uint16_t totals) {
    // Bit t of the mask stands for the total t, so 0x1004 has bits 2 and 12 set and reads "2 or
    // 12".
    std::vector<int> listed;
    for (int t = 2; t <= 12; ++t) {
        if ((totals >> t & 1u) != 0) {
            listed.push_back(t);
        }
    }
    std::string text;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        // The test for the first entry comes before the test for the last, so a single total gets
        // no "or" in front of it.
        text += (i == 0 ? "" : i + 1 == listed.size() ? " or " : ", ") + std::to_string(listed[i]);
    }
    return text;
}

// The big six and eight are not in this list, because WorkingLine gives them a sentence of their
// own.
bool OffOnTheComeOut(const BetEntry& bet) {
    return bet.Kind == BetKind::Place || bet.Kind == BetKind::Hardway || bet.Kind == BetKind::MovedCome ||
           bet.Kind == BetKind::MovedDont;
}

std::string Name(const BetEntry& bet) {
    if (bet.Kind == BetKind::Place) {
        return "Place " + std::string(bet.BetName);
    }
    return std::string(bet.BetName);
}

std::string MoneyLine(const BetEntry& bet, const BetEntry* odds) {
    const std::int32_t amount = rules::TableState.Bets.*bet.Slot;
    // Nothing is placed on a number by a click: bets get there by moving.
    if (amount <= 0 && bet.Kind == BetKind::MovedCome) {
        return "No bet: a come bet moves here on a " + std::to_string(bet.Number);
    }
    if (amount <= 0 && bet.Kind == BetKind::MovedDont) {
        return "No bet: don't pass and don't come bets move here on a " + std::to_string(bet.Number);
    }
    if (amount <= 0) {
        return "No bet";
    }
    if (odds == nullptr) {
        return Money(amount) + " on the table";
    }
    const std::int32_t backing = rules::TableState.Bets.*odds->Slot;
    return Money(amount) + " on the " + std::to_string(bet.Number) + ", " +
           (backing > 0 ? "odds " + Money(backing) : "no odds");
}

// A ratio and the units it is whole in: "7 to 6, in $6 units".
std::string WithUnits(Ratio ratio, int units) {
    const std::string in = UnitsText(units);
    return RatioText(ratio) + (in.empty() ? "" : ", " + in);
}

// The smallest amount on which every win of the bet's pay table is whole dollars.
int WholeUnits(const BetEntry& bet) {
    int units = 1;
    for (const rules::Payout& pay : bet.Pays) {
        if (pay.Totals != 0) {
            units = std::lcm(units, pay.Per);
        }
    }
    return units;
}

// What an amount the win does not divide loses of it.
std::string FractionLost(int per) {
    return per == 2 ? "an odd amount loses its half dollar"
                    : "an amount not in " + Money(per) + " units loses the fraction of a dollar";
}

std::vector<std::string> PaysLines(const BetEntry& bet) {
    switch (bet.Kind) {
    case BetKind::LineBox:
        return {"Pays 1 to 1"};
    case BetKind::MovedCome:
    case BetKind::MovedDont: {
        const Ratio ratio = OddsRatio(bet.Number, bet.Kind == BetKind::MovedDont);
        return {"Pays 1 to 1, odds " + WithUnits(ratio, ratio.Per)};
    }
    case BetKind::Odds: {
        const Ratio ratio = OddsRatio(rules::TableState.Point, false);
        return {"Pays " + WithUnits(ratio, ratio.Per)};
    }
    case BetKind::Place:
        return {"Pays " + WithUnits({bet.Pays[0].Times, bet.Pays[0].Per}, bet.PlaceUnit)};
    default:
        break;
    }
    std::vector<std::string> lines;
    const int units = WholeUnits(bet);
    std::size_t payouts = 0;
    for (const rules::Payout& pay : bet.Pays) {
        payouts += pay.Totals != 0 ? 1 : 0;
    }
    for (const rules::Payout& pay : bet.Pays) {
        if (pay.Totals == 0) {
            continue;
        }
        std::string line = "Pays " + RatioText({pay.Times, pay.Per});
        if (payouts > 1 || bet.Kind == BetKind::OneRoll) {
            line += " on " + TotalsText(pay.Totals);
        }
        lines.push_back(line);
    }
    // The horn and C and E pay on the whole bet, none of which is taken when they win.
    const bool wholeBetStays = bet.Kind == BetKind::OneRoll && payouts > 1;
    // Only the horn is placed in whole units; any other amount is taken as it is, and a win that
    // is not whole dollars drops its fraction.
    std::string tail = bet.Family == rules::RuleFamily::Horn ? UnitsText(units) : "";
    if (wholeBetStays) {
        tail += tail.empty() ? "whole bet stays" : "; whole bet stays";
    }
    if (bet.Family == rules::RuleFamily::Flat) {
        for (const rules::Payout& pay : bet.Pays) {
            if (pay.Totals != 0 && pay.Per > 1) {
                tail += (tail.empty() ? "" : "; ") + FractionLost(pay.Per) + " on " + TotalsText(pay.Totals);
            }
        }
    }
    if (!tail.empty()) {
        tail[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(tail[0])));
        lines.push_back(tail);
    }
    return lines;
}

std::string WinsLine(const BetEntry& bet) {
    const int point = rules::TableState.Point;
    const std::string number = std::to_string(bet.Number);
    switch (bet.Kind) {
    case BetKind::LineBox:
        // Only the pass line's text changes with the point. The come box reads the same at any
        // time, and a line box that is neither of the two gets the don't text below.
        if (bet.Slot == &rules::BetLedger::PassLine) {
            return point == 0 ? "Wins on 7 or 11, loses on 2, 3 or 12"
                              : "Wins on the " + std::to_string(point) + ", loses on 7";
        }
        if (bet.Slot == &rules::BetLedger::Come) {
            return "Wins on 7 or 11, loses on 2, 3 or 12; a number moves it";
        }
        return "Wins on 3 or 12, loses on 7 or 11; 2 stays, a number moves it";
    case BetKind::MovedDont:
        return "Wins on 7, loses on " + number;
    case BetKind::Odds:
        return "Wins on the " + std::to_string(point) + ", loses on 7";
    case BetKind::Hardway: {
        // Half the number is the face both dice must show, so a hard 8 reads "Wins on 4 and 4".
        const std::string die = std::to_string(bet.Number / 2);
        return "Wins on " + die + " and " + die + ", loses on 7 or an easy " + number;
    }
    case BetKind::Field:
    case BetKind::OneRoll: {
        std::uint16_t wins = 0;
        for (const rules::Payout& pay : bet.Pays) {
            wins = static_cast<std::uint16_t>(wins | pay.Totals);
        }
        // The complement also sets bits that are no dice total, and the mask 0x1FFC keeps bits 2
        // to 12 only. Wins on 2, 3, 4, 9, 10, 11 and 12 are 0x1E1C, which leaves 0x01E0, the
        // totals 5, 6, 7 and 8.
        const std::uint16_t losses = static_cast<std::uint16_t>(~wins & 0x1FFCu);
        int count = 0;
        for (int t = 2; t <= 12; ++t) {
            count += (losses >> t & 1u) != 0 ? 1 : 0;
        }
        // Up to four losing totals are listed by name. A bet that wins on 7 alone loses on ten of
        // them and reads "any other total".
        return "One roll: loses on " + (count <= 4 ? TotalsText(losses) : std::string("any other total"));
    }
    default:
        // Place bets, moved come bets and the big six and eight end here, all of them decided by
        // their own number against the seven.
        return "Wins on " + number + ", loses on 7";
    }
}

// Whether the bet acts on the next roll, where that is in question; empty where it is not.
std::string WorkingLine(const BetEntry& bet) {
    const rules::TableRecord& table = rules::TableState;
    if (table.AllBetsOff == 1) {
        return "All bets are off";
    }
    const bool comeOut = table.Point == 0;
    if (OffOnTheComeOut(bet)) {
        if (!comeOut) {
            return "Working";
        }
        return rules::BetsWorkOnComeOut() ? "Working on the come-out roll" : "Off on the come-out roll";
    }
    // The big six and eight work on every roll, but only a working seven takes them.
    if (bet.Kind == BetKind::BigNumber && !rules::NumberBetsWork()) {
        return "A seven on the come-out roll leaves it";
    }
    return {};
}

// The figures of the bet at the moment the table stands at; none where the bet cannot be made.
const HouseEdge* EdgeNow(const BetEntry& bet) {
    const std::uint8_t working = rules::BetsWorkOnComeOut() ? 1 : 0;
    for (const HouseEdge& edge : HouseEdges()) {
        if (edge.Slot == bet.Slot && edge.Point == rules::TableState.Point &&
            edge.BetsWorkOnCome == working) {
            return &edge;
        }
    }
    return nullptr;
}

// Whether the bet's edge depends on when it is made.
bool EdgeDependsOnTheMoment(const BetEntry& bet, std::string_view now) {
    for (const HouseEdge& edge : HouseEdges()) {
        if (edge.Slot == bet.Slot && edge.Edge != now) {
            return true;
        }
    }
    return false;
}

// The amount the figure holds for where a smaller one would cost more: "" for a bet whose wins are
// whole dollars at any amount it is placed in.
std::string AmountOfTheFigure(const BetEntry& bet) {
    if (bet.Family != rules::RuleFamily::Flat) {
        return "";
    }
    const int units = WholeUnits(bet);
    return units == 1 ? "" : units == 2 ? " on an even amount" : " in " + Money(units) + " units";
}

std::vector<std::string> EdgeLines(const BetEntry& bet, const BetEntry* odds) {
    const HouseEdge* edge = EdgeNow(bet);
    if (edge == nullptr) {
        return {};
    }
    std::vector<std::string> lines;
    if (edge->FromHereOn.empty()) {
        std::string line = "House edge " + std::string(edge->Edge) + AmountOfTheFigure(bet);
        if (EdgeDependsOnTheMoment(bet, edge->Edge)) {
            line += " for a bet made now";
        }
        lines.push_back(line);
    } else {
        // A come or don't bet on a number: the figure it was made with, and the one it has now,
        // which decides whether to take it down.
        lines.push_back("House edge " + std::string(edge->Edge) + " when made");
        lines.push_back("From here on: " + std::string(edge->FromHereOn));
    }
    if (const HouseEdge* behind = odds != nullptr ? EdgeNow(*odds) : nullptr) {
        lines.push_back("Odds: " + std::string(behind->Edge));
    }
    return lines;
}

} // namespace

Ratio OddsRatio(int point, bool lay) {
    const rules::TrueOdds odds = rules::TrueOddsAgainst(point);
    // Without true odds for the number the default ratio of 0 to 1 is returned. Its Per of 1 keeps
    // the callers from printing units.
    if (odds.Against == 0) {
        return {};
    }
    // Laying odds turns the ratio round: 3 against 2 pays 3 to 2 when taken and 2 to 3 when laid.
    return lay ? Ratio{odds.For, odds.Against} : Ratio{odds.Against, odds.For};
}

std::vector<std::string> BetTipLines(int regionId) {
    const BetEntry* found = rules::FindBet(regionId);
    if (found == nullptr) {
        return {};
    }
    // A moved come or don't bet is shown with its odds, on either part of its square.
    const BetEntry* bet = found;
    const BetEntry* odds = nullptr;
    if (found->Kind == BetKind::Odds && found->Slot != &rules::BetLedger::PassLineOdds) {
        bet = &rules::BetOfSlot(found->Base);
        odds = found;
    } else if (found->Kind == BetKind::MovedCome || found->Kind == BetKind::MovedDont) {
        odds = rules::OddsOn(found->Slot);
    }
    std::vector<std::string> lines = {Name(*bet), MoneyLine(*bet, odds)};
    if (bet->Slot == &rules::BetLedger::PassLineOdds) {
        lines.push_back("Needs a pass line bet and a point first");
    }
    for (std::string& line : PaysLines(*bet)) {
        lines.push_back(std::move(line));
    }
    lines.push_back(WinsLine(*bet));
    if (std::string working = WorkingLine(*bet); !working.empty()) {
        lines.push_back(std::move(working));
    }
    for (std::string& line : EdgeLines(*bet, odds)) {
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace shell
