// Which stacks a region draws, the order of the full redraw, and erasing a region with the
// whole of every stack that stands in it.
#include "layout/region_table.h"
#include "render/chip_stack.h"
#include "render/drawn_stacks.h"
#include "rules/bet_catalogue.h"
#include "rules/table_state.h"
#include "window/table_window.h"

#include <array>
#include <cstddef>
#include <iterator>

namespace render {

namespace {

using Slot = rules::BetSlot;
using rules::BetLedger;

// Up to two stacks, in drawing order; an empty entry is nullptr.
using RegionStacks = std::array<Slot, 2>;

// The stacks a region draws after its erase, its own bet last: a bet that shares its square
// (big six and eight) or the bet that odds on a number back is drawn first, underneath.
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

// How the full redraw lays the stacks down, bottom first, as the table always did: a step with a
// region erases that region and draws its stacks, one without draws the stack where it stands.
// The pass line and its odds are drawn from 1 up, the others whenever they are not 0.
struct FullRedrawStep {
    Slot Bet;
    Slot RedrawnVia; // the bet whose region is redrawn, nullptr to draw the stack alone
    bool FromOne;
};

constexpr FullRedrawStep FullRedrawOrder[] = {
    {&BetLedger::PassLine, &BetLedger::PassLine, true},
    {&BetLedger::PassLineOdds, &BetLedger::PassLineOdds, true},
    {&BetLedger::Field, &BetLedger::Field, false},
    {&BetLedger::Come, &BetLedger::Come, false},
    // The come bets on their numbers and their odds, over the fresh layout.
    {&BetLedger::ComeFour, nullptr, false},
    {&BetLedger::ComeFourOdds, nullptr, false},
    {&BetLedger::ComeFive, nullptr, false},
    {&BetLedger::ComeFiveOdds, nullptr, false},
    {&BetLedger::ComeSix, nullptr, false},
    {&BetLedger::ComeSixOdds, nullptr, false},
    {&BetLedger::ComeEight, nullptr, false},
    {&BetLedger::ComeEightOdds, nullptr, false},
    {&BetLedger::ComeNine, nullptr, false},
    {&BetLedger::ComeNineOdds, nullptr, false},
    {&BetLedger::ComeTen, nullptr, false},
    {&BetLedger::ComeTenOdds, nullptr, false},
    {&BetLedger::Four, &BetLedger::Four, false},
    {&BetLedger::Five, &BetLedger::Five, false},
    {&BetLedger::Six, &BetLedger::Six, false},
    {&BetLedger::Seven, &BetLedger::Seven, false},
    {&BetLedger::Eight, &BetLedger::Eight, false},
    {&BetLedger::Nine, &BetLedger::Nine, false},
    {&BetLedger::Ten, &BetLedger::Ten, false},
    {&BetLedger::HardFour, &BetLedger::HardFour, false},
    {&BetLedger::HardSix, &BetLedger::HardSix, false},
    {&BetLedger::HardEight, &BetLedger::HardEight, false},
    {&BetLedger::HardTen, &BetLedger::HardTen, false},
    {&BetLedger::Two, &BetLedger::Two, false},
    {&BetLedger::Three, &BetLedger::Three, false},
    {&BetLedger::Eleven, &BetLedger::Eleven, false},
    {&BetLedger::Twelve, &BetLedger::Twelve, false},
    {&BetLedger::AnyCraps, &BetLedger::AnyCraps, false},
    {&BetLedger::Horn, &BetLedger::Horn, false},
    {&BetLedger::DontCome, &BetLedger::DontCome, false},
    {&BetLedger::DontPass, &BetLedger::DontPass, false},
    // The don't bets on their numbers and their odds, over what is there.
    {&BetLedger::DontFour, nullptr, false},
    {&BetLedger::DontFourOdds, nullptr, false},
    {&BetLedger::DontFive, nullptr, false},
    {&BetLedger::DontFiveOdds, nullptr, false},
    {&BetLedger::DontSix, nullptr, false},
    {&BetLedger::DontSixOdds, nullptr, false},
    {&BetLedger::DontEight, nullptr, false},
    {&BetLedger::DontEightOdds, nullptr, false},
    {&BetLedger::DontNine, nullptr, false},
    {&BetLedger::DontNineOdds, nullptr, false},
    {&BetLedger::DontTen, nullptr, false},
    {&BetLedger::DontTenOdds, nullptr, false},
    // Both go through the Big Six square, as the table always did: it draws the two stacks anyway.
    {&BetLedger::BigSix, &BetLedger::BigSix, false},
    {&BetLedger::BigEight, &BetLedger::BigSix, false},
    {&BetLedger::CAndE, &BetLedger::CAndE, false},
};

// Every slot is drawn once by the full redraw, and each region draws its own bet.
constexpr bool EveryStackHasItsPlace() {
    for (const rules::BetEntry& bet : rules::BetCatalogue) {
        int steps = 0;
        for (const FullRedrawStep& step : FullRedrawOrder)
            steps += step.Bet == bet.Slot ? 1 : 0;
        if (steps != 1)
            return false;
        for (int region : bet.Regions) {
            if (region != 0 && StacksOfRegion(region)[0] != bet.Slot && StacksOfRegion(region)[1] != bet.Slot)
                return false;
        }
    }
    return std::size(FullRedrawOrder) == rules::BetCatalogue.size();
}
static_assert(EveryStackHasItsPlace(), "every stack is drawn by the full redraw and by its region");

// The first chip of every stack lies inside each region that draws it, so erasing the region
// takes the whole stack with it.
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
static_assert(EveryStackStandsInItsRegions(), "every stack stands inside the regions that draw it");

std::int32_t Amount(Slot bet) {
    return rules::TableState.Bets.*bet;
}

bool StandsIn(Slot bet, platform::Rect area) {
    const platform::Rect first = FirstChipArea(bet);
    return platform::Intersect(first, area) == first;
}

// Whether the stack's rectangle shares pixels with the damaged one outside the erased area.
bool CutOutside(platform::Rect stack, platform::Rect damaged, platform::Rect area) {
    const platform::Rect common = platform::Intersect(stack, damaged);
    return !common.Empty() && platform::Intersect(common, area) != common;
}

constexpr std::size_t StackCount = std::size(FullRedrawOrder);

// The layout is already back over the area. Every stack that stands in it goes whole, also where
// it reached beyond the area; the stacks of other bets that lay there too are drawn again, from
// the bottom up in the order of the full redraw, and so are those that lie over a stack drawn
// again. Stacks that merely reach into the area stay cut there, as a region's erase always did.
void TakeAwayStacksStandingIn(platform::Rect area) {
    std::array<platform::Rect, StackCount> taken{};
    for (std::size_t i = 0; i < StackCount; ++i) {
        const Slot bet = FullRedrawOrder[i].Bet;
        taken[i] = ShownStackArea(bet);
        if (!taken[i].Empty() && StandsIn(bet, area))
            TakeAwayStack(bet);
        else
            taken[i] = {};
    }
    std::array<bool, StackCount> redrawn{};
    // A stack whose slot has shrunk since it was drawn is taken away before it is drawn again,
    // which may cut stacks already passed: then another round.
    bool again = true;
    while (again) {
        again = false;
        for (std::size_t i = 0; i < StackCount; ++i) {
            const Slot bet = FullRedrawOrder[i].Bet;
            const platform::Rect shown = ShownStackArea(bet);
            if (shown.Empty())
                continue;
            bool cut = false;
            for (std::size_t j = 0; j < StackCount && !cut; ++j) {
                cut = j != i &&
                      (CutOutside(shown, taken[j], area) ||
                       (redrawn[j] && CutOutside(shown, ShownStackArea(FullRedrawOrder[j].Bet), area)));
            }
            if (!cut)
                continue;
            const platform::Rect now = StackArea(bet, Amount(bet));
            if (platform::Intersect(shown, now) != shown) {
                TakeAwayStack(bet);
                taken[i] = platform::Union(taken[i], shown);
                again = true;
            }
            DrawStack(bet);
            redrawn[i] = true;
        }
    }
}

// Left and top border included, right and bottom excluded, as the region table reads.
void EraseArea(platform::Rect area) {
    window::CopyFromLayout(area.Left, area.Top, area.Width(), area.Height());
    TakeAwayStacksStandingIn(area);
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
    EraseRegion(regionId);
    for (Slot bet : StacksOfRegion(regionId)) {
        if (bet != nullptr)
            DrawStack(bet);
    }
}

void RedrawAllChips() {
    ForgetDrawnChips();
    for (const FullRedrawStep& step : FullRedrawOrder) {
        const std::int32_t amount = Amount(step.Bet);
        if (step.FromOne ? amount < 1 : amount == 0)
            continue;
        if (step.RedrawnVia == nullptr)
            DrawStack(step.Bet);
        else
            RedrawRegionChips(rules::RegionOf(step.RedrawnVia));
    }
}

} // namespace render
