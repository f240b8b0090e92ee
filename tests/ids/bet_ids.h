// Short names for the ids of the bets, the regions and menu items that tests place and check.
#pragma once

#include "rules/bet_catalogue.h"

namespace bet_ids {

using L = rules::BetLedger;

// The first region whose rule writes the slot.
constexpr int Region(rules::BetSlot slot) {
    return rules::BetOfSlot(slot).Regions[0];
}

// The second region of a bet drawn in a split square.
constexpr int SecondRegion(rules::BetSlot slot) {
    return rules::BetOfSlot(slot).Regions[1];
}

// The ItemNumber of the bet's menu item.
constexpr int Item(rules::BetSlot slot) {
    return rules::BetOfSlot(slot).MenuItem;
}

} // namespace bet_ids
