// A settings file brought in from elsewhere, checked with the reading the game itself uses.
#include "settings/settings_check.h"

#include "platform/config/settings_file.h"
#include "settings/table_settings.h"

#include <vector>

namespace settings {

std::string SettingsFileRefusal(std::string_view content) {
    using platform::SettingsContent;
    // Every key the game reads from its section.
    const std::vector<std::string_view> keys = {"Cash", "Odds", "Minimum", "Working", "Sound", "Tips"};
    const platform::SettingsContentCheck check = platform::CheckSettingInts(content, SettingsSection, keys);
    switch (check.Verdict) {
    case SettingsContent::Readable:
        return {};
    case SettingsContent::TooLarge:
        return "The file is larger than a settings file of RUXO! can be (1 MB).";
    case SettingsContent::NotText:
        return "The file is not a settings file: it is not text.";
    case SettingsContent::NoKeys:
        return "The file holds none of RUXO!'s settings: there is no [Ruxo!] section with Cash, Odds, "
               "Minimum, Working or Sound in it.";
    case SettingsContent::NotANumber:
        return "The value of " + std::string(check.Key) + " is not a whole number from 0 to 65535.";
    }
    return {};
}

} // namespace settings
