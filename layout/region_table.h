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

// Several rows share a rectangle on purpose (3/4, 13/14, 15/16, 17/18, 26/27, the don't and
// come boxes with their odds); the hit test decides between them from the table state.
inline constexpr std::array<BetRegion, 60> RegionTable = {{
    {1, "Pass Line", 44, 408, 342, 378},
    {2, "Field", 130, 408, 276, 330},
    {3, "Don't Pass", 66, 408, 240, 272},
    {4, "Don't Come", 66, 408, 240, 272},
    {5, "Come", 216, 408, 173, 236},
    {6, "Four", 94, 148, 136, 161},
    {7, "Five", 150, 207, 136, 161},
    {8, "Six", 209, 266, 136, 161},
    {9, "Eight", 268, 323, 136, 161},
    {10, "Nine", 325, 381, 136, 161},
    {11, "Ten", 383, 438, 136, 161},
    {12, "Seven", 450, 627, 96, 129},
    {13, "Eleven", 540, 627, 300, 344},
    {14, "Eleven", 540, 627, 300, 344},
    {15, "Twelve", 450, 537, 300, 344},
    {16, "Twelve", 450, 537, 300, 344},
    {17, "Three", 540, 627, 256, 297},
    {18, "Three", 540, 627, 256, 297},
    {19, "Two", 450, 537, 256, 297},
    {20, "Horn", 450, 627, 348, 378},
    {21, "Any Craps", 450, 627, 132, 165},
    {22, "Hard Four", 540, 627, 213, 253},
    {23, "Hard Six", 450, 537, 168, 209},
    {24, "Hard Eight", 450, 537, 213, 253},
    {25, "Hard Ten", 540, 627, 168, 209},
    {26, "Big Eight", 66, 128, 276, 338},
    {27, "Big Six", 66, 128, 276, 338},
    {28, "C and E", 411, 446, 173, 378},
    {29, "Don't 4", 94, 148, 47, 86},
    {30, "Don't 5", 150, 207, 47, 86},
    {31, "Don't 6", 209, 266, 47, 86},
    {32, "Don't 8", 268, 323, 47, 86},
    {33, "Don't 9", 325, 381, 47, 86},
    {34, "Don't 10", 383, 438, 47, 86},
    {35, "All Numbers", 95, 148, 164, 170},
    {36, "All Numbers", 383, 439, 164, 170},
    {37, "Inside Numbers", 150, 381, 164, 170},
    {38, "All Don't Pass", 95, 148, 89, 95},
    {39, "All Don't Pass", 383, 439, 89, 95},
    {40, "Inside Don't Pass", 150, 381, 89, 95},
    {41, "Pass Line Odds", 44, 408, 382, 418},
    {42, "Come Four", 94, 148, 98, 140},
    {43, "Come Five", 150, 207, 98, 140},
    {44, "Come Six", 209, 266, 98, 140},
    {45, "Come Eight", 268, 323, 98, 140},
    {46, "Come Nine", 325, 381, 98, 140},
    {47, "Come Ten", 383, 438, 98, 135},
    {48, "Don't 4 Odds", 94, 148, 47, 86},
    {49, "Don't 5 Odds", 150, 207, 47, 86},
    {50, "Don't 6 Odds", 209, 266, 47, 86},
    {51, "Don't 8 Odds", 268, 323, 47, 86},
    {52, "Don't 9 Odds", 325, 381, 47, 86},
    {53, "Don't 10 Odds", 383, 438, 47, 86},
    {54, "Come 4 Odds", 94, 148, 98, 135},
    {55, "Come 5 Odds", 150, 207, 98, 135},
    {56, "Come 6 Odds", 209, 266, 98, 135},
    {57, "Come 8 Odds", 268, 323, 98, 135},
    {58, "Come 9 Odds", 325, 381, 98, 135},
    {59, "Come 10 Odds", 383, 438, 98, 135},
    {60, "x", 0, 0, 0, 0},
}};

// The row with the given id; ids outside 1..60 give the end marker.
const BetRegion& RegionById(int id);

} // namespace layout
