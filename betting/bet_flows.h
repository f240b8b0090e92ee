// The ways a bet reaches the table: a click on the layout or the chip rack, a menu item, and the
// keys that stand for the rack and the line bets.
#pragma once

namespace betting {

// The layout strip from this y down holds the chip rack.
inline constexpr int ChipRackTop = 415;

// The region a click at (x, y) would place its bet on as the table stands: none on the chip rack,
// whatever region reaches into it.
int RegionClickedAt(int x, int y);

// A left click on the table window, run once every button is up: the chip rack, or the bet under
// the pointer with the chip amount.
void OnTableClick();
// The bet of MenuBetId with the amount typed in the bet amount dialog.
void PlaceFromMenu();
// A key for the chip rack: adds the chip to the chip amount, or clears it for chip 0.
void AddChipByKey(int chip);
// A key for a bet of the layout: the chip amount goes on the region's bet as a click on it would
// put it (a chip amount of 0 takes the bet back).
void OfferOnRegionByKey(int regionId);

} // namespace betting
