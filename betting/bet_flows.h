// The two ways a bet reaches the table: a click on the layout or the chip rack, and a menu item.
#pragma once

namespace betting {

// The layout strip from this y down holds the chip rack.
inline constexpr int ChipRackTop = 415;

// A left click on the table window, run once every button is up: the chip rack, or the bet under
// the pointer with the chip amount.
void OnTableClick();
// The bet of MenuBetId with the amount typed in the bet amount dialog.
void PlaceFromMenu();

} // namespace betting
