// The alert that tells the player the settings could not be saved.
#include "dialogs/settings_alert.h"

#include "settings/save_notice.h"

namespace dialogs {

AlertText SettingsAlertTextOf(platform::SettingsSave failure) {
    if (failure == platform::SettingsSave::TooLarge) {
        return {"SETTINGS NOT SAVED", "Ruxo!.ini has grown over 1 MB | and cannot be saved."};
    }
    return {"SETTINGS NOT SAVED", "Your settings cannot be kept | here. The table plays on."};
}

void TellSettingsNotSaved() {
    const std::optional<platform::SettingsSave> failure = settings::TakeUntoldFailure();
    if (!failure) {
        return;
    }
    ShowAlertBox(SettingsAlertTextOf(*failure));
}

} // namespace dialogs
