// The configuration dialog: starting cash, odds multiple, table minimum and sound.
#pragma once

namespace dialogs {

// Shows the settings, applies them ("Use"), applies and saves them ("Save") or keeps them
// ("Cancel"); every way out starts a new game.
void ShowConfigurationDialog();

} // namespace dialogs
