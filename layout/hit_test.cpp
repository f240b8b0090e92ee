// The hit test with its replacement rules, and the look-up of a region by id.
#include "layout/hit_test.h"

#include "layout/region_table.h"
#include "rules/bet_catalogue.h"
#include "rules/table_state.h"

namespace layout {

namespace {

void MakeCurrent(const BetRegion& row) {
    auto& state = rules::TableState;
    state.RegionId = row.Id;
    state.RegionName = row.Name;
    state.RegionLeft = row.Left;
    state.RegionRight = row.Right;
    state.RegionTop = row.Top;
    state.RegionBottom = row.Bottom;
}

// Takes another row's id and name while the rectangle stays that of the row found.
void Rename(int id) {
    const BetRegion& row = RegionById(id);
    rules::TableState.RegionId = row.Id;
    rules::TableState.RegionName = row.Name;
}

// Border pixels belong to no region.
bool Contains(const BetRegion& row, int x, int y) {
    return row.Left < x && x < row.Right && row.Top < y && y < row.Bottom;
}

// The row that contains the point (the end marker when none does), and the id it stands for.
struct Hit {
    const BetRegion* Row = nullptr;
    int Id = NoRegion;
};

Hit HitAt(int x, int y) {
    const auto& state = rules::TableState;
    Hit hit;
    for (const BetRegion& row : RegionTable) {
        hit.Row = &row;
        if (Contains(row, x, y))
            break;
    }
    const int id = hit.Row->Id;
    hit.Id = id;
    const rules::BetEntry* bet = rules::FindBet(id);
    if (bet == nullptr) {
        // The all and inside strips take no bets.
        hit.Id = NoRegion;
    } else if (id == rules::DontPassRegion && state.Point != 0) {
        hit.Id = rules::DontComeRegion;
    } else if (bet->Slot == &rules::BetLedger::BigEight && x + y < 401) {
        // The square of Big Eight and Big Six is split along its diagonal.
        hit.Id = rules::RegionOf(bet->SharesSquareWith);
    } else if (bet->Family == rules::RuleFamily::None) {
        // A come or don't bet that has moved to its number: a click on it goes to its odds.
        if (state.Bets.*bet->Slot != 0)
            hit.Id = rules::OddsOn(bet->Slot)->Regions[0];
    } else if (bet->Slot == &rules::BetLedger::PassLineOdds && state.Point == 0) {
        hit.Id = NoRegion;
    }
    return hit;
}

} // namespace

void HitTest() {
    const Hit hit = HitAt(rules::TableState.MouseX, rules::TableState.MouseY);
    MakeCurrent(*hit.Row);
    if (hit.Id != hit.Row->Id)
        Rename(hit.Id);
}

int RegionAt(int x, int y) {
    return HitAt(x, y).Id;
}

void FindRegion(int id) {
    MakeCurrent(RegionById(id));
}

} // namespace layout
