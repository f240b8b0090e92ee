// The region ids the program names itself: the end marker, and the regions the rules redraw.
#pragma once

namespace rules {

// Plain int values: they are compared with and stored as the ids of the region table.
enum RegionIds : int {
    PassLineRegion = 1,
    FieldRegion = 2,
    DontPassRegion = 3,
    DontComeRegion = 4,
    ComeRegion = 5,
    BigEightRegion = 26,
    BigSixRegion = 27,
    PassLineOddsRegion = 41,
    NoRegion = 60, // the end marker of the region table: no bet region was hit
};

} // namespace rules
