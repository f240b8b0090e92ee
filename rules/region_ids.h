// The region ids the rules engine names itself, to redraw or erase a bet's place on the layout.
#pragma once

namespace rules {

inline constexpr int PassLineRegion = 1;
inline constexpr int FieldRegion = 2;
inline constexpr int DontPassRegion = 3;
inline constexpr int DontComeRegion = 4;
inline constexpr int ComeRegion = 5;
inline constexpr int BigEightRegion = 26;
inline constexpr int BigSixRegion = 27;
inline constexpr int PassLineOddsRegion = 41;

} // namespace rules
