// The two ways a bet reaches the table: a click on the layout or the chip rack, and a menu item.
#include "betting/bet_flows.h"

#include "dialogs/alert.h"
#include "dialogs/bet_amount_dialog.h"
#include "layout/hit_test.h"
#include "platform/gui/message.h"
#include "render/chip_stack.h"
#include "render/status_line.h"
#include "rules/announcements.h"
#include "rules/bet_catalogue.h"
#include "rules/money.h"
#include "rules/placement.h"
#include "rules/table_state.h"
#include "table/event_poll.h"
#include "table/table_window.h"

namespace betting {
namespace {

struct RackZone {
    int Left;  // included
    int Right; // excluded
    int Chip;  // 0 clears the amount
};
constexpr RackZone RackZones[] = {{41, 90, 0}, {92, 116, 1}, {118, 142, 5}, {144, 167, 25}, {169, 193, 100}};

// Where an offer comes from: a click offers the chip amount, a menu item the typed amount.
enum class Offer { Click, Menu };

// Refuses an offer below the table minimum with alert 1 and sets BetRefused.
void CheckMinimumBet(Offer offer) {
    rules::TableRecord& table = rules::TableState;
    bool refused = false;
    if (offer == Offer::Click) {
        refused = table.MinimumBet > table.ChipAmount && table.ChipAmount != 0;
    } else {
        // Below 1 is refused whatever minimum the settings file gives: a typed 0 or negative
        // amount would otherwise go on the table and make money out of nothing.
        refused = table.MinimumBet > table.BetAmount || table.BetAmount < 1;
    }
    if (refused) {
        dialogs::ShowAlert(dialogs::BetTooSmallAlert);
        table.BetRefused = 1;
    }
}

void AddChip(int chip) {
    rules::TableRecord& table = rules::TableState;
    table.ChipAmount = chip == 0 ? 0 : rules::AddMoney(table.ChipAmount, chip);
}

// The chip rack part of a click at MouseX: clear the chip amount or add a chip to it.
void OnChipRackClick() {
    rules::TableRecord& table = rules::TableState;
    for (const RackZone& zone : RackZones) {
        if (table.MouseX >= zone.Left && table.MouseX < zone.Right) {
            AddChip(zone.Chip);
        }
    }
    render::DrawStatusLine();
    table::WaitForButtonsUp();
}

// The offer goes on the current region's bet, and the table shows it.
// The rule of the current region applied; whoever listens hears which bets it changed.
void ApplyAndTell() {
    if (!rules::AnyoneListening()) {
        rules::ApplyBetRule();
        return;
    }
    const rules::BetLedger before = rules::TableState.Bets;
    rules::ApplyBetRule();
    for (const rules::BetEntry& bet : rules::BetCatalogue) {
        rules::AnnounceBetChange(bet.Slot, before.*bet.Slot, rules::TableState.Bets.*bet.Slot);
    }
}

void PlaceAndRedraw() {
    ApplyAndTell();
    render::RedrawRegionChips(rules::TableState.RegionId);
    render::DrawStatusLine();
}

void OfferChipAmount(rules::TableRecord& table) {
    table.BetAmount = table.ChipAmount;
    table.TakeBack = table.ChipAmount == 0 ? 1 : 0;
}

// The chip amount offered on the current region, once it is known that a bet was hit.
void PlaceOffer() {
    rules::TableRecord& table = rules::TableState;
    CheckMinimumBet(Offer::Click);
    if (table.BetRefused == 1) {
        table.BetRefused = 0;
        render::DrawStatusLine();
        return;
    }
    PlaceAndRedraw();
}

} // namespace

int RegionClickedAt(int x, int y) {
    return y >= ChipRackTop ? rules::NoRegion : layout::RegionAt(x, y);
}

void OnTableClick() {
    rules::TableRecord& table = rules::TableState;
    table::WaitForButtonsUp();
    // The bet is where the button was let go, not where it went down.
    const platform::Point pointer = platform::PointerPosition(table::Table.TableWindow);
    table.MouseX = pointer.X;
    table.MouseY = pointer.Y;
    if (table.MouseY >= ChipRackTop) {
        OnChipRackClick();
        return;
    }
    // Before the hit test: with too little cash no click counts, not even a take-back.
    if (table.Cash < table.ChipAmount) {
        dialogs::ShowAlert(dialogs::OutOfCashAlert);
        return;
    }
    layout::HitTest();
    OfferChipAmount(table);
    if (table.RegionId >= table.RegionCount) {
        return;
    }
    PlaceOffer();
}

void AddChipByKey(int chip) {
    AddChip(chip);
    render::DrawStatusLine();
}

void OfferOnRegionByKey(int regionId) {
    rules::TableRecord& table = rules::TableState;
    // The click's own test: with too little cash no offer counts, not even a take-back.
    if (table.Cash < table.ChipAmount) {
        dialogs::ShowAlert(dialogs::OutOfCashAlert);
        return;
    }
    layout::FindRegion(regionId);
    OfferChipAmount(table);
    PlaceOffer();
}

void PlaceFromMenu() {
    rules::TableRecord& table = rules::TableState;
    layout::FindRegion(table.MenuBetId);
    table.MenuBetId = 0;
    dialogs::ShowBetAmountDialog();
    if (table.TakeBack == 1) {
        PlaceAndRedraw();
        return;
    }
    CheckMinimumBet(Offer::Menu);
    if (table.BetRefused == 1) {
        table.BetRefused = 0;
        return;
    }
    // A typed amount is held to the cash like a click's chip amount.
    if (table.BetAmount > table.Cash) {
        dialogs::ShowAlert(dialogs::OutOfCashAlert);
        return;
    }
    PlaceAndRedraw();
}

} // namespace betting
