// The constant table of bet regions on the layout picture, in hit-test order.
#pragma once

#include "rules/region_ids.h"

#include <array>
#include <string_view>

namespace layout {

struct BetRegion {
    int Id = 0;
    std::string_view Name;
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
};

// Row 60 is the end marker: it stands for no region, and its empty rectangle holds no point.
using rules::NoRegion;

extern const std::array<BetRegion, 60> RegionTable;

// The row with the given id; ids outside 1..60 give the end marker.
const BetRegion& RegionById(int id);

} // namespace layout
