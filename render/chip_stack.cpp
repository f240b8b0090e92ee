// Breaking an amount into chips, drawing a slot's stack at its anchor, and what each stack covers.
#include "render/chip_stack.h"

#include "platform/core/fatal.h"
#include "render/bitmap_set.h"
#include "render/drawn_stacks.h"
#include "rules/bet_catalogue.h"
#include "rules/table_state.h"
#include "table/table_window.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace render {

namespace {

using Slot = rules::BetSlot;

std::int32_t Amount(Slot bet) {
    return rules::TableState.Bets.*bet;
}

// Where each slot's stack was drawn and not erased since, by its place in the catalogue: what
// an erase must take away, whatever the slot holds by then.
std::array<platform::Rect, rules::BetSlotCount> Shown{};

// A slot the catalogue does not hold would draw at the pass line's place: a wiring fault.
const rules::BetEntry& EntryOf(Slot bet) {
    RUXO_ASSERT(rules::InCatalogue(bet), "a chip stack of a slot the bet catalogue does not hold");
    return rules::BetOfSlot(bet);
}

std::size_t PlaceOf(Slot bet) {
    return static_cast<std::size_t>(&EntryOf(bet) - rules::BetCatalogue.data());
}

struct ChipCounts {
    std::int32_t Hundreds = 0;
    std::int32_t Quarters = 0;
    std::int32_t Fives = 0;
    std::int32_t Ones = 0;
};

// The chips of an amount, highest first; none for 0 or less.
ChipCounts BreakIntoChips(std::int32_t amount) {
    if (amount <= 0)
        return {};
    ChipCounts c;
    c.Hundreds = amount / 100;
    c.Quarters = amount % 100 / 25;
    c.Fives = amount % 25 / 5;
    c.Ones = amount % 5;
    return c;
}

std::int64_t ChipCount(std::int32_t amount) {
    const ChipCounts c = BreakIntoChips(amount);
    return std::int64_t{c.Hundreds} + c.Quarters + c.Fives + c.Ones;
}

void DrawChips(platform::BitmapHandle chip, std::int32_t count, int x, int y, std::int64_t& drawn) {
    for (std::int32_t n = 0; n < count; ++n) {
        ++drawn;
        const std::int64_t left = x + 3 * drawn - 1;
        // Chips past the right edge of the screen cannot show; a huge stack stops there.
        if (left >= platform::ScreenWidth)
            return;
        platform::DrawBitmap(table::Table.DrawingTarget, static_cast<int>(left), y, Bitmaps.ChipMask,
                             platform::RasterOp::Paint);
        platform::DrawBitmap(table::Table.DrawingTarget, static_cast<int>(left), y, chip,
                             platform::RasterOp::And);
    }
}

} // namespace

void DrawChipStack(std::int32_t amount, int x, int y) {
    const ChipCounts c = BreakIntoChips(amount);
    std::int64_t drawn = 0;
    DrawChips(Bitmaps.Chip100, c.Hundreds, x, y, drawn);
    DrawChips(Bitmaps.Chip25, c.Quarters, x, y, drawn);
    DrawChips(Bitmaps.Chip5, c.Fives, x, y, drawn);
    DrawChips(Bitmaps.Chip1, c.Ones, x, y, drawn);
}

platform::Rect StackArea(Slot bet, std::int32_t amount) {
    const std::int64_t chips = ChipCount(amount);
    if (chips == 0)
        return {};
    const rules::ChipAnchor anchor = EntryOf(bet).Anchor;
    // Chip n lies at x + 3n - 1; those past the right edge of the screen are not drawn.
    const std::int64_t right =
        std::min<std::int64_t>(anchor.X + 3 * chips - 1 + ChipSide, platform::ScreenWidth);
    return {anchor.X + 2, anchor.Y, static_cast<int>(right), anchor.Y + ChipSide};
}

void DrawStack(Slot bet) {
    const rules::ChipAnchor anchor = EntryOf(bet).Anchor;
    const std::int32_t amount = Amount(bet);
    DrawChipStack(amount, anchor.X, anchor.Y);
    // Drawn over what was there: an older, longer stack still shows beyond the new one.
    platform::Rect& shown = Shown[PlaceOf(bet)];
    shown = platform::Union(shown, StackArea(bet, amount));
}

platform::Rect ShownStackArea(Slot bet) {
    return Shown[PlaceOf(bet)];
}

void TakeAwayStack(Slot bet) {
    platform::Rect& shown = Shown[PlaceOf(bet)];
    if (!shown.Empty())
        table::CopyFromLayout(shown.Left, shown.Top, shown.Width(), shown.Height());
    shown = {};
}

void ForgetDrawnChips() {
    Shown.fill({});
}

} // namespace render
