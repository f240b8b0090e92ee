// The placement rules: what an offer on a bet, or a take-back, does to the table.
#pragma once

namespace rules {

// Applies the rule of TableState.RegionId to the offer BetAmount, or gives the bet back when
// TakeBack is 1. Regions without a rule do nothing. The caller redraws the region's chips and the
// status line afterwards.
void ApplyBetRule();

} // namespace rules
