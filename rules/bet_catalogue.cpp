// The checks that hold the bet catalogue together, and the slot look-up by region.
#include "rules/bet_catalogue.h"

#include "rules/table_state.h"

namespace rules {

namespace {

constexpr bool EverySlotOnce() {
    for (std::size_t i = 0; i < BetCatalogue.size(); ++i) {
        for (std::size_t j = i + 1; j < BetCatalogue.size(); ++j) {
            if (BetCatalogue[i].Slot == BetCatalogue[j].Slot) {
                return false;
            }
        }
    }
    return sizeof(BetLedger) == BetSlotCount * sizeof(std::int32_t);
}

// The catalogue lists the slots in the order the ledger declares them: with no padding between
// them, slot i then lies i slots from the ledger's start, which IndexOfSlot and the bet sets of
// bet_bits.h count on. (Addresses of one object's members compare by their order of declaration,
// even at compile time.)
constexpr bool SlotsInLedgerOrder() {
    for (std::size_t i = 1; i < BetCatalogue.size(); ++i) {
        if (!(&(SlotProbe.*BetCatalogue[i - 1].Slot) < &(SlotProbe.*BetCatalogue[i].Slot))) {
            return false;
        }
    }
    return sizeof(BetLedger) == BetSlotCount * sizeof(std::int32_t);
}

// Each region writes at most one slot, the rows run in region order and the settlement redraws a
// region of the bet itself.
constexpr bool RegionsFollowTheRows() {
    int last = 0;
    for (const BetEntry& bet : BetCatalogue) {
        if (bet.Regions[0] <= last || (bet.Regions[1] != 0 && bet.Regions[1] != bet.Regions[0] + 1)) {
            return false;
        }
        if (bet.SettledRegion != bet.Regions[0] && bet.SettledRegion != bet.Regions[1]) {
            return false;
        }
        last = bet.Regions[1] != 0 ? bet.Regions[1] : bet.Regions[0];
    }
    return last < NoRegion;
}

constexpr bool EveryOddsBetHasItsBase() {
    for (const BetEntry& bet : BetCatalogue) {
        if ((bet.Family == RuleFamily::Odds) != (bet.Kind == BetKind::Odds)) {
            return false;
        }
        if (bet.Kind != BetKind::Odds) {
            continue;
        }
        if (bet.Base == nullptr || !InCatalogue(bet.Base) || OddsOn(bet.Base) != &bet) {
            return false;
        }
        const BetEntry& base = BetOfSlot(bet.Base);
        if (base.Kind == BetKind::Odds || base.Number != bet.Number || bet.MenuItem == 0) {
            return false;
        }
        // The odds on a number are drawn over their base bet's chips, 5 right and 8 up.
        const bool onNumber = base.Kind == BetKind::MovedCome || base.Kind == BetKind::MovedDont;
        if (onNumber && (bet.Anchor.X != base.Anchor.X + 5 || bet.Anchor.Y != base.Anchor.Y - 8)) {
            return false;
        }
    }
    return LastOddsItem - FirstOddsItem + 1 == 13;
}

// Every point number has one moved come bet, one moved don't bet and odds behind each.
// Asked without pointers: GCC's sanitizer build cannot fold a pointer into the array in a
// constant expression.
constexpr bool HasOddsBet(BetSlot base) {
    for (const BetEntry& bet : BetCatalogue) {
        if (bet.Family == RuleFamily::Odds && bet.Base == base) {
            return true;
        }
    }
    return false;
}

constexpr bool EveryNumberHasItsMovedBets() {
    for (int number : {4, 5, 6, 8, 9, 10}) {
        int come = 0;
        int dont = 0;
        for (const BetEntry& bet : BetCatalogue) {
            if (bet.Number != number) {
                continue;
            }
            if (bet.Kind == BetKind::MovedCome && HasOddsBet(bet.Slot)) {
                ++come;
            }
            if (bet.Kind == BetKind::MovedDont && HasOddsBet(bet.Slot)) {
                ++dont;
            }
        }
        if (come != 1 || dont != 1) {
            return false;
        }
    }
    return true;
}

// Bets that win on the dice say on which totals; the rest are paid elsewhere or not at all.
constexpr bool PayoutsFitTheKinds() {
    for (const BetEntry& bet : BetCatalogue) {
        const bool paysItself = bet.Kind == BetKind::Field || bet.Kind == BetKind::OneRoll ||
                                bet.Kind == BetKind::Place || bet.Kind == BetKind::BigNumber ||
                                bet.Kind == BetKind::Hardway;
        if (paysItself != (bet.Pays[0].Totals != 0)) {
            return false;
        }
        for (const Payout& pay : bet.Pays) {
            if (pay.Per < 1) {
                return false;
            }
        }
        if ((bet.Family == RuleFamily::Place) != (bet.PlaceUnit != 0)) {
            return false;
        }
        if (bet.SharesSquareWith != nullptr && BetOfSlot(bet.SharesSquareWith).SharesSquareWith != bet.Slot) {
            return false;
        }
    }
    return true;
}

// The region ids and menu item numbers are those of the original game, and a change of the tables
// keeps them.
constexpr std::array<int, BetSlotCount> OriginalRegions = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 15, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
    29, 30, 31, 32, 33, 34, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59,
};
constexpr std::array<int, BetSlotCount> OriginalMenuItems = {
    17, 36, 18, 18, 19, 20, 21, 22, 23, 24, 25, 40, 41, 42, 39, 38, 37, 43, 30, 31, 32, 33, 27, 26, 44,
    0,  0,  0,  0,  0,  0,  47, 0,  0,  0,  0,  0,  0,  54, 55, 56, 57, 58, 59, 48, 49, 50, 51, 52, 53,
};

constexpr bool KeepsTheOriginalNumbers() {
    for (std::size_t i = 0; i < BetCatalogue.size(); ++i) {
        if (BetCatalogue[i].Regions[0] != OriginalRegions[i] ||
            BetCatalogue[i].MenuItem != OriginalMenuItems[i]) {
            return false;
        }
    }
    const BetEntry& twelve = BetOfSlot(&BetLedger::Twelve);
    return NoRegion == 60 && FirstStripRegion == 35 && twelve.SettledRegion == 16 && DontBetItem == 18 &&
           FirstOddsItem == 47 && LastOddsItem == 59;
}

static_assert(KeepsTheOriginalNumbers(), "the ids of the regions and menu items stay as they were");
static_assert(EverySlotOnce(), "every slot of the ledger has exactly one catalogue entry");
static_assert(SlotsInLedgerOrder(), "the catalogue lists the slots in the ledger's order");
static_assert(RegionsFollowTheRows(), "the catalogue follows the region table");
static_assert(EveryOddsBetHasItsBase(), "every odds bet backs a bet of the catalogue");
static_assert(EveryNumberHasItsMovedBets(), "every point number has its moved bets");
static_assert(PayoutsFitTheKinds(), "payouts and units fit the kind of bet");

} // namespace

std::int32_t* SlotOfRegion(int regionId) {
    const BetEntry* bet = FindBet(regionId);
    return bet == nullptr ? nullptr : &(TableState.Bets.*bet->Slot);
}

} // namespace rules
