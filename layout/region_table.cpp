// The look-up of a region table row by id, and its agreement with the bet catalogue.
#include "layout/region_table.h"

#include "rules/bet_catalogue.h"

#include <cstddef>

namespace layout {

namespace {

// Every bet of the catalogue has its rows in the table under its own name, and the strips after
// the don't ten are the rows that take no bets.
constexpr bool RowsFollowTheCatalogue() {
    for (int strip = rules::FirstStripRegion; strip < rules::FirstStripRegion + rules::StripRowCount;
         ++strip) {
        const std::string_view name = RegionTable[static_cast<std::size_t>(strip - 1)].Name;
        if (name.find("All") != 0 && name.find("Inside") != 0) {
            return false;
        }
    }
    for (const rules::BetEntry& bet : rules::BetCatalogue) {
        for (int region : bet.Regions) {
            if (region != 0 && (region >= NoRegion ||
                                RegionTable[static_cast<std::size_t>(region - 1)].Name != bet.BetName)) {
                return false;
            }
        }
    }
    return RegionTable[NoRegion - 1].Id == NoRegion;
}
static_assert(RowsFollowTheCatalogue(), "the region table and the bet catalogue agree");

} // namespace

const BetRegion& RegionById(int id) {
    if (id < 1 || id > NoRegion)
        return RegionTable[NoRegion - 1];
    return RegionTable[id - 1];
}

} // namespace layout
