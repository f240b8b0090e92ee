// The end marker of the region table, the id that stands for no region at all.
#pragma once

namespace rules {

// Row 60 of the region table: no bet region was hit. The ids of the bets are in the bet catalogue.
inline constexpr int NoRegion = 60;

} // namespace rules
