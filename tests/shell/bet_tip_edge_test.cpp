// The house edge every bet tip states, held against the computation the help's figures come from,
// at every moment of the table: the come-out roll and each point, with and without Bets Work on
// Come, and with all bets off.
#include "layout/hit_test.h"
#include "layout/region_table.h"
#include "rules/bet_catalogue.h"
#include "rules/table_state.h"
#include "shell/bet_tip_text.h"
#include "tools/house_edge/bet_edges.h"
#include "tools/house_edge/quiet_services.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using house_edge::EdgeOf;
using house_edge::EdgeText;
using house_edge::TableMoment;
using rules::BetKind;
using rules::BetLedger;

bool Moved(const rules::BetEntry& bet) {
    return bet.Kind == BetKind::MovedCome || bet.Kind == BetKind::MovedDont;
}

std::size_t PlaceOf(rules::BetSlot slot) {
    return static_cast<std::size_t>(&rules::BetOfSlot(slot) - rules::BetCatalogue.data());
}

std::size_t IndexOf(TableMoment when) {
    const auto moments = house_edge::AllMoments();
    return static_cast<std::size_t>(std::find_if(moments.begin(), moments.end(),
                                                 [when](TableMoment m) {
                                                     return m.Point == when.Point &&
                                                            m.BetsWorkOnCome == when.BetsWorkOnCome;
                                                 }) -
                                    moments.begin());
}

// Every bet's figure at every moment, worked out before any table is set up: the computation
// runs the rules on the table state itself.
struct Figures {
    std::vector<std::vector<std::string>> Edge; // by place in the catalogue, then by moment
    std::vector<bool> DependsOnTheMoment;       // differs between two moments the bet can be made at

    Figures() {
        house_edge::InstallQuietServices();
        for (const rules::BetEntry& bet : rules::BetCatalogue) {
            std::vector<std::string> row;
            bool differs = false;
            std::string made;
            for (const TableMoment when : house_edge::AllMoments()) {
                row.push_back(EdgeText(EdgeOf(bet.Slot, when)));
                if (house_edge::MadeAt(bet.Slot, when)) {
                    differs = differs || (!made.empty() && made != row.back());
                    made = row.back();
                }
            }
            Edge.push_back(row);
            DependsOnTheMoment.push_back(differs);
        }
    }
    const std::string& At(rules::BetSlot slot, TableMoment when) const {
        return Edge[PlaceOf(slot)][IndexOf(when)];
    }
};

// The edge lines the tip of a region must end with at the moment.
std::vector<std::string> ExpectedEdgeLines(const Figures& figures, const rules::BetEntry& hit,
                                           TableMoment when) {
    const bool onANumber = Moved(hit) || (hit.Kind == BetKind::Odds && Moved(rules::BetOfSlot(hit.Base)));
    if (onANumber) {
        const rules::BetEntry& moved = Moved(hit) ? hit : rules::BetOfSlot(hit.Base);
        const rules::BetSlot madeAs =
            moved.Kind == BetKind::MovedCome ? &BetLedger::Come : &BetLedger::DontCome;
        return {"House edge " + figures.At(madeAs, {4, 0}) + " when made",
                "From here on: " + figures.At(moved.Slot, when),
                "Odds: " + figures.At(rules::OddsOn(moved.Slot)->Slot, when)};
    }
    std::string line = "House edge " + figures.At(hit.Slot, when);
    if (hit.Slot == &BetLedger::CAndE)
        line += " on an even amount";
    if (figures.DependsOnTheMoment[PlaceOf(hit.Slot)])
        line += " for a bet made now";
    return {line};
}

// A point inside every row of the region table, and both halves of the big six and eight's square.
std::vector<std::pair<int, int>> PlacesOnTheLayout() {
    std::vector<std::pair<int, int>> places = {{70, 280}, {120, 330}};
    for (const layout::BetRegion& row : layout::RegionTable) {
        if (row.Right > row.Left + 1)
            places.emplace_back((row.Left + row.Right) / 2, (row.Top + row.Bottom) / 2);
    }
    return places;
}

TEST(BetTipEdgeTest, EveryTipStatesTheComputedEdgeAtEveryMoment) {
    const Figures figures;
    for (const TableMoment when : house_edge::AllMoments()) {
        for (const std::uint8_t allBetsOff : {std::uint8_t{0}, std::uint8_t{1}}) {
            // Without and with a come and a don't bet on every number, which turns their squares
            // into their odds.
            for (const bool numbersTaken : {false, true}) {
                rules::TableState = rules::TableRecord{};
                rules::TableState.Point = static_cast<std::uint8_t>(when.Point);
                rules::TableState.BetsWorkOnCome = when.BetsWorkOnCome;
                rules::TableState.AllBetsOff = allBetsOff;
                for (const rules::BetEntry& bet : rules::BetCatalogue) {
                    if (numbersTaken && Moved(bet))
                        rules::TableState.Bets.*bet.Slot = 10;
                }
                const std::string moment = "point " + std::to_string(when.Point) + ", working " +
                                           std::to_string(when.BetsWorkOnCome) + ", all bets off " +
                                           std::to_string(allBetsOff) +
                                           (numbersTaken ? ", numbers taken" : "");
                for (const auto& [x, y] : PlacesOnTheLayout()) {
                    const int region = layout::RegionAt(x, y);
                    const rules::BetEntry* hit = rules::FindBet(region);
                    const std::vector<std::string> lines = shell::BetTipLines(region);
                    if (hit == nullptr) {
                        EXPECT_TRUE(lines.empty()) << moment << ", region " << region;
                        continue;
                    }
                    const std::vector<std::string> expected = ExpectedEdgeLines(figures, *hit, when);
                    ASSERT_GE(lines.size(), expected.size()) << moment << ", " << hit->BetName;
                    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), lines.end() - expected.size()))
                        << moment << ", " << hit->BetName << ": " << lines.back();
                }
            }
        }
    }
}

} // namespace
