// The look-up of a region table row by id, and its agreement with the bet catalogue.
#include "layout/region_table.h"

#include "rules/bet_catalogue.h"

#include <cstddef>

namespace layout {

namespace {

// Every bet of the catalogue has its rows in the table under its own name, and every row's id is
// its place in the table.
constexpr bool RowsFollowTheCatalogue() {
    for (std::size_t i = 0; i < RegionTable.size(); ++i) {
        if (RegionTable[i].Id != static_cast<int>(i) + 1) {
            return false;
        }
    }
    for (const rules::BetEntry& bet : rules::BetCatalogue) {
        for (int region : bet.Regions) {
            if (region != 0 && (region >= NoRegion || RegionTable[region - 1].Name != bet.BetName)) {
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
