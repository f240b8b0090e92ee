// The constant table of bet regions on the layout picture, in hit-test order.
#pragma once

#include "rules/bet_catalogue.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace layout {

struct BetRegion {
    std::string_view Name;
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
    int Id = 0; // the row's place in the table, counted from 1
};

// The last row is the end marker: it stands for no region, and its empty rectangle holds no point.
using rules::NoRegion;

constexpr std::array<BetRegion, NoRegion> NumberRows(std::array<BetRegion, NoRegion> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].Id = static_cast<int>(i) + 1;
    }
    return rows;
}

// Several rows share a rectangle on purpose (3/4, 13/14, 15/16, 17/18, 26/27, the don't and
// come boxes with their odds); the hit test decides between them from the table state.
inline constexpr std::array<BetRegion, NoRegion> RegionTable = NumberRows({{
    {"Pass Line", 44, 408, 342, 378},
    {"Field", 130, 408, 276, 330},
    {"Don't Pass", 66, 408, 240, 272},
    {"Don't Come", 66, 408, 240, 272},
    {"Come", 216, 408, 173, 236},
    {"Four", 94, 148, 136, 161},
    {"Five", 150, 207, 136, 161},
    {"Six", 209, 266, 136, 161},
    {"Eight", 268, 323, 136, 161},
    {"Nine", 325, 381, 136, 161},
    {"Ten", 383, 438, 136, 161},
    {"Seven", 450, 627, 96, 129},
    {"Eleven", 540, 627, 300, 344},
    {"Eleven", 540, 627, 300, 344},
    {"Twelve", 450, 537, 300, 344},
    {"Twelve", 450, 537, 300, 344},
    {"Three", 540, 627, 256, 297},
    {"Three", 540, 627, 256, 297},
    {"Two", 450, 537, 256, 297},
    {"Horn", 450, 627, 348, 378},
    {"Any Craps", 450, 627, 132, 165},
    {"Hard Four", 540, 627, 213, 253},
    {"Hard Six", 450, 537, 168, 209},
    {"Hard Eight", 450, 537, 213, 253},
    {"Hard Ten", 540, 627, 168, 209},
    {"Big Eight", 66, 128, 276, 338},
    {"Big Six", 66, 128, 276, 338},
    {"C and E", 411, 446, 173, 378},
    {"Don't 4", 94, 148, 47, 86},
    {"Don't 5", 150, 207, 47, 86},
    {"Don't 6", 209, 266, 47, 86},
    {"Don't 8", 268, 323, 47, 86},
    {"Don't 9", 325, 381, 47, 86},
    {"Don't 10", 383, 438, 47, 86},
    {"All Numbers", 95, 148, 164, 170},
    {"All Numbers", 383, 439, 164, 170},
    {"Inside Numbers", 150, 381, 164, 170},
    {"All Don't Pass", 95, 148, 89, 95},
    {"All Don't Pass", 383, 439, 89, 95},
    {"Inside Don't Pass", 150, 381, 89, 95},
    {"Pass Line Odds", 44, 408, 382, 418},
    {"Come Four", 94, 148, 98, 140},
    {"Come Five", 150, 207, 98, 140},
    {"Come Six", 209, 266, 98, 140},
    {"Come Eight", 268, 323, 98, 140},
    {"Come Nine", 325, 381, 98, 140},
    {"Come Ten", 383, 438, 98, 135},
    {"Don't 4 Odds", 94, 148, 47, 86},
    {"Don't 5 Odds", 150, 207, 47, 86},
    {"Don't 6 Odds", 209, 266, 47, 86},
    {"Don't 8 Odds", 268, 323, 47, 86},
    {"Don't 9 Odds", 325, 381, 47, 86},
    {"Don't 10 Odds", 383, 438, 47, 86},
    {"Come 4 Odds", 94, 148, 98, 135},
    {"Come 5 Odds", 150, 207, 98, 135},
    {"Come 6 Odds", 209, 266, 98, 135},
    {"Come 8 Odds", 268, 323, 98, 135},
    {"Come 9 Odds", 325, 381, 98, 135},
    {"Come 10 Odds", 383, 438, 98, 135},
    {"x", 0, 0, 0, 0},
}});

// The row with the given id; ids outside 1..NoRegion give the end marker.
const BetRegion& RegionById(int id);

} // namespace layout
