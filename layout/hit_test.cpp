// The hit test with its replacement rules, and the look-up of a region by id.
#include "layout/hit_test.h"

#include "layout/region_table.h"
#include "rules/table_state.h"

#include <array>

namespace layout {

namespace {

void MakeCurrent(const BetRegion& row) {
    auto& state = rules::TableState;
    state.RegionId = row.Id;
    state.RegionName = std::string(row.Name);
    state.RegionLeft = row.Left;
    state.RegionRight = row.Right;
    state.RegionTop = row.Top;
    state.RegionBottom = row.Bottom;
}

// Takes another row's id and name while the rectangle stays that of the row found.
void Rename(int id) {
    const BetRegion& row = RegionById(id);
    rules::TableState.RegionId = row.Id;
    rules::TableState.RegionName = std::string(row.Name);
}

// Border pixels belong to no region.
bool Contains(const BetRegion& row, int x, int y) {
    return row.Left < x && x < row.Right && row.Top < y && y < row.Bottom;
}

// The moved bets behind the rows 29 to 34 and 42 to 47, in the order of those rows.
std::array<std::int32_t, 6> MovedDontBets() {
    const auto& bets = rules::TableState.Bets;
    return {bets.DontFour, bets.DontFive, bets.DontSix, bets.DontEight, bets.DontNine, bets.DontTen};
}

std::array<std::int32_t, 6> MovedComeBets() {
    const auto& bets = rules::TableState.Bets;
    return {bets.ComeFour, bets.ComeFive, bets.ComeSix, bets.ComeEight, bets.ComeNine, bets.ComeTen};
}

} // namespace

void HitTest() {
    const auto& state = rules::TableState;
    const int x = state.MouseX;
    const int y = state.MouseY;
    for (const BetRegion& row : RegionTable) {
        MakeCurrent(row);
        if (Contains(row, x, y))
            break;
    }
    const int id = state.RegionId;
    if (id == 3 && state.Point != 0) {
        Rename(4);
    } else if (id == 26 && x + y < 401) {
        // The square of Big Eight and Big Six is split along its diagonal.
        Rename(27);
    } else if (id >= 29 && id <= 34) {
        if (MovedDontBets()[id - 29] != 0)
            Rename(id + 19);
    } else if (id >= 35 && id <= 40) {
        // The all and inside strips take no bets.
        Rename(NoRegion);
    } else if (id == 41 && state.Point == 0) {
        Rename(NoRegion);
    } else if (id >= 42 && id <= 47) {
        if (MovedComeBets()[id - 42] != 0)
            Rename(id + 12);
    }
}

void FindRegion(int id) {
    for (const BetRegion& row : RegionTable) {
        MakeCurrent(row);
        if (row.Id == id)
            return;
    }
}

} // namespace layout
