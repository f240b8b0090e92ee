// The bet amount dialog of a bet chosen from the menu.
#pragma once

namespace dialogs {

// Asks for the amount of the bet named RegionName. On return BetAmount holds the amount read from
// the field and TakeBack whether "Take Back Bet" was ticked. The chip buttons add to the field but
// never beyond Cash.
void ShowBetAmountDialog();

} // namespace dialogs
