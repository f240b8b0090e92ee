// Breaking an amount into chips, the anchors of the stacks, and the region and full redraws.
#include "render/chip_stack.h"

#include "layout/region_restore.h"
#include "render/bitmap_set.h"
#include "rules/bet_catalogue.h"
#include "rules/table_state.h"
#include "window/table_window.h"

#include <array>
#include <iterator>

namespace render {

namespace {

using Slot = rules::BetSlot;
using rules::BetLedger;

std::int32_t Amount(Slot bet) {
    return rules::TableState.Bets.*bet;
}

void DrawStack(Slot bet) {
    const rules::ChipAnchor anchor = rules::BetOfSlot(bet).Anchor;
    DrawChipStack(Amount(bet), anchor.X, anchor.Y);
}

void DrawChips(platform::BitmapHandle chip, std::int32_t count, int x, int y, std::int64_t& drawn) {
    for (std::int32_t n = 0; n < count; ++n) {
        ++drawn;
        const std::int64_t left = x + 3 * drawn - 1;
        // Chips past the right edge of the screen cannot show; a huge stack stops there.
        if (left >= platform::ScreenWidth)
            return;
        platform::DrawBitmap(window::Table.DrawingTarget, static_cast<int>(left), y, Bitmaps.ChipMask,
                             platform::RasterOp::Paint);
        platform::DrawBitmap(window::Table.DrawingTarget, static_cast<int>(left), y, chip,
                             platform::RasterOp::And);
    }
}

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

} // namespace

void DrawChipStack(std::int32_t amount, int x, int y) {
    if (amount <= 0)
        return;
    const std::int32_t hundreds = amount / 100;
    const std::int32_t quarters = (amount - 100 * hundreds) / 25;
    const std::int32_t fives = (amount - 100 * hundreds - 25 * quarters) / 5;
    const std::int32_t ones = amount - 100 * hundreds - 25 * quarters - 5 * fives;
    std::int64_t drawn = 0;
    DrawChips(Bitmaps.Chip100, hundreds, x, y, drawn);
    DrawChips(Bitmaps.Chip25, quarters, x, y, drawn);
    DrawChips(Bitmaps.Chip5, fives, x, y, drawn);
    DrawChips(Bitmaps.Chip1, ones, x, y, drawn);
}

void RedrawRegionChips(int regionId) {
    layout::RestoreRegionById(regionId);
    for (Slot bet : StacksOfRegion(regionId)) {
        if (bet != nullptr)
            DrawStack(bet);
    }
}

void RedrawAllChips() {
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
