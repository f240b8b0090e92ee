// The "Tips" key of the settings file.
#include "settings/tips_setting.h"

#include "platform/config/settings_file.h"
#include "settings/save_notice.h"
#include "settings/table_settings.h"

namespace settings {

bool ReadTipsSetting() {
    return platform::ReadSettingInt(SettingsSection, "Tips", 1, SettingsFileName) != 0;
}

void WriteTipsSetting(bool on) {
    NoteSave(platform::WriteSettingText(SettingsSection, "Tips", on ? "1" : "0", SettingsFileName));
}

} // namespace settings
