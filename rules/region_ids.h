// The region ids the program names itself: the end marker, and the regions the rules redraw.
#pragma once

namespace rules {

// The end marker of the region table: no bet region was hit.
inline constexpr int NoRegion = 60;

inline constexpr int PassLineRegion = 1;
inline constexpr int FieldRegion = 2;
inline constexpr int DontPassRegion = 3;
inline constexpr int DontComeRegion = 4;
inline constexpr int ComeRegion = 5;
inline constexpr int BigEightRegion = 26;
inline constexpr int BigSixRegion = 27;
inline constexpr int PassLineOddsRegion = 41;

} // namespace rules
