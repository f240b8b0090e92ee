// Which stacks a region brings back, the order stacks lie in, and erasing a region: the layout
// put back there and every stack it touches drawn again, so the table shows what a full redraw
// would.
#include "layout/region_table.h"
#include "render/chip_stack.h"
#include "render/drawn_stacks.h"
#include "rules/bet_catalogue.h"
#include "rules/table_state.h"
#include "table/table_window.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <vector>

namespace render {

namespace {

using Slot = rules::BetSlot;
using rules::BetLedger;

// Up to two stacks; an empty entry is nullptr.
using RegionStacks = std::array<Slot, 2>;

// The stacks a region's redraw must bring back: its own bet, and the bet that shares its square
// (big six and eight) or that the odds on a number back.
constexpr RegionStacks StacksOfRegion(int regionId) {
    const int index = rules::IndexOfRegion(regionId);
    if (index < 0)
        return {};
    const rules::BetEntry& bet = rules::BetCatalogue[static_cast<std::size_t>(index)];
    if (bet.SharesSquareWith != nullptr)
        return {bet.SharesSquareWith, bet.Slot};
    if (bet.Kind == rules::BetKind::Odds) {
        const rules::BetKind base = rules::BetOfSlot(bet.Base).Kind;
        if (base == rules::BetKind::MovedCome || base == rules::BetKind::MovedDont)
            return {bet.Base, bet.Slot};
    }
    return {bet.Slot, nullptr};
}

// The order in which stacks lie on the table, bottom first, as the full redraw has always laid
// them down: where two stacks overlap, the later one shows.
constexpr Slot StackOrder[] = {
    &BetLedger::PassLine,
    &BetLedger::PassLineOdds,
    &BetLedger::Field,
    &BetLedger::Come,
    // The come bets on their numbers and their odds, over the fresh layout.
    &BetLedger::ComeFour,
    &BetLedger::ComeFourOdds,
    &BetLedger::ComeFive,
    &BetLedger::ComeFiveOdds,
    &BetLedger::ComeSix,
    &BetLedger::ComeSixOdds,
    &BetLedger::ComeEight,
    &BetLedger::ComeEightOdds,
    &BetLedger::ComeNine,
    &BetLedger::ComeNineOdds,
    &BetLedger::ComeTen,
    &BetLedger::ComeTenOdds,
    &BetLedger::Four,
    &BetLedger::Five,
    &BetLedger::Six,
    &BetLedger::Seven,
    &BetLedger::Eight,
    &BetLedger::Nine,
    &BetLedger::Ten,
    &BetLedger::HardFour,
    &BetLedger::HardSix,
    &BetLedger::HardEight,
    &BetLedger::HardTen,
    &BetLedger::Two,
    &BetLedger::Three,
    &BetLedger::Eleven,
    &BetLedger::Twelve,
    &BetLedger::AnyCraps,
    &BetLedger::Horn,
    &BetLedger::DontCome,
    &BetLedger::DontPass,
    // The don't bets on their numbers and their odds, over what is there.
    &BetLedger::DontFour,
    &BetLedger::DontFourOdds,
    &BetLedger::DontFive,
    &BetLedger::DontFiveOdds,
    &BetLedger::DontSix,
    &BetLedger::DontSixOdds,
    &BetLedger::DontEight,
    &BetLedger::DontEightOdds,
    &BetLedger::DontNine,
    &BetLedger::DontNineOdds,
    &BetLedger::DontTen,
    &BetLedger::DontTenOdds,
    // Both stand in the one square, the big six above and the big eight below: they never meet.
    &BetLedger::BigSix,
    &BetLedger::BigEight,
    &BetLedger::CAndE,
};

// Every slot lies once in the order, and each region brings back its own bet.
constexpr bool EveryStackHasItsPlace() {
    for (const rules::BetEntry& bet : rules::BetCatalogue) {
        int steps = 0;
        for (Slot stack : StackOrder)
            steps += stack == bet.Slot ? 1 : 0;
        if (steps != 1)
            return false;
        for (int region : bet.Regions) {
            if (region != 0 && StacksOfRegion(region)[0] != bet.Slot && StacksOfRegion(region)[1] != bet.Slot)
                return false;
        }
    }
    return std::size(StackOrder) == rules::BetCatalogue.size();
}
static_assert(EveryStackHasItsPlace(), "every stack has its place in the order and in its region");

// The first chip of every stack lies inside each region that brings it back, so the erase of the
// region, which draws every stack it touches again, always draws it.
constexpr bool EveryStackStandsInItsRegions() {
    for (const layout::BetRegion& row : layout::RegionTable) {
        for (Slot bet : StacksOfRegion(row.Id)) {
            if (bet == nullptr)
                continue;
            const rules::ChipAnchor anchor = rules::BetOfSlot(bet).Anchor;
            if (anchor.X + 2 < row.Left || anchor.X + 2 + ChipSide > row.Right || anchor.Y < row.Top ||
                anchor.Y + ChipSide > row.Bottom)
                return false;
        }
    }
    return true;
}
static_assert(EveryStackStandsInItsRegions(), "every stack stands inside the regions that bring it back");

std::int32_t Amount(Slot bet) {
    return rules::TableState.Bets.*bet;
}

bool Touches(platform::Rect stack, const std::vector<platform::Rect>& damaged) {
    return std::any_of(damaged.begin(), damaged.end(),
                       [stack](platform::Rect r) { return !platform::Intersect(stack, r).Empty(); });
}

// The layout is already back over the area. The table must show what a full redraw draws there,
// so every stack that lay in the area or belongs there now is drawn again, from the bottom up in
// the order of the full redraw, and so is every stack over one drawn again. A stack that has
// shrunk since it was drawn is taken away whole first, also where it reached beyond the area;
// that uncovers stacks already passed, so the round starts over.
void RepairStacksIn(platform::Rect area) {
    std::vector<platform::Rect> damaged{area};
    bool again = true;
    while (again) {
        again = false;
        for (Slot bet : StackOrder) {
            const platform::Rect shown = ShownStackArea(bet);
            const platform::Rect now = StackArea(bet, Amount(bet));
            if (!Touches(shown, damaged) && !Touches(now, damaged))
                continue;
            if (platform::Intersect(shown, now) != shown) {
                TakeAwayStack(bet);
                damaged.push_back(shown);
                again = true;
                break;
            }
            if (!now.Empty()) {
                DrawStack(bet);
                damaged.push_back(now);
            }
        }
    }
}

// Left and top border included, right and bottom excluded, as the region table reads.
void EraseArea(platform::Rect area) {
    table::CopyFromLayout(area.Left, area.Top, area.Width(), area.Height());
    RepairStacksIn(area);
}

} // namespace

void EraseRegion(int regionId) {
    const layout::BetRegion& row = layout::RegionById(regionId);
    EraseArea({row.Left, row.Top, row.Right, row.Bottom});
}

void EraseCurrentRegion() {
    const auto& state = rules::TableState;
    EraseArea({state.RegionLeft, state.RegionTop, state.RegionRight, state.RegionBottom});
}

void RedrawRegionChips(int regionId) {
    // The erase draws the region's own stacks again with the rest: they stand in its rectangle.
    EraseRegion(regionId);
}

void RedrawAllChips() {
    ForgetDrawnChips();
    for (Slot bet : StackOrder)
        DrawStack(bet);
}

} // namespace render
