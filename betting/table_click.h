// The two ways a bet reaches the table: a click on the layout or the chip rack, and a menu item.
#pragma once

namespace betting {

// The layout strip from this y down holds the chip rack.
inline constexpr int ChipRackTop = 415;

// Kinds of offer for CheckMinimumBet.
inline constexpr int ClickOffer = 1;
inline constexpr int MenuOffer = 2;

// A left click on the table window, run once every button is up: the chip rack, or the bet under
// the pointer with the chip amount.
void OnTableClick();
// The chip rack part of a click at MouseX: clear the chip amount or add a chip to it.
void OnChipRackClick();
// The bet of MenuBetId with the amount typed in the bet amount dialog.
void PlaceFromMenu();
// Refuses an offer below the table minimum with alert 1 and sets BetRefused.
void CheckMinimumBet(int kind);

} // namespace betting
