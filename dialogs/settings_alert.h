// The alert that tells the player the settings could not be saved.
#pragma once

#include "dialogs/alert.h"
#include "platform/config/settings_file.h"

namespace dialogs {

// The heading and message for a save that failed in this way.
AlertText SettingsAlertTextOf(platform::SettingsSave failure);

// After the first save of a run that failed, shows why, with the alerts' stop sign and "  OK  ";
// nothing at any other time. Called where the table is up and no dialog is.
void TellSettingsNotSaved();

} // namespace dialogs
