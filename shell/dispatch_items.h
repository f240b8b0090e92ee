// The menu items that place bets, open dialogs, keep settings or show the help.
#pragma once

namespace shell {

// The region id a bet menu item places (the don't bet item by the point), 0 for other items.
int MenuBetRegion(int itemNumber);
// Carries out "&Configure", "R&etrieve Config", "&Save Config", "&Results", "&Help" and
// "About &Ruxo"; false for any other item.
bool DispatchDialogItem(int itemNumber);

} // namespace shell
