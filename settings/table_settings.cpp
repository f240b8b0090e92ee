// The settings file: the five table settings that outlive the program.
#include "settings/table_settings.h"

#include "platform/config/settings_file.h"
#include "rules/table_state.h"
#include "settings/save_notice.h"

#include <cstdint>
#include <string>
#include <vector>

namespace settings {

void ReadSettings() {
    rules::TableRecord& table = rules::TableState;
    // One read of the file for all five keys, in the order the game always read them.
    const std::vector<int> values = platform::ReadSettingInts(
        SettingsSection, {{"Cash", 100}, {"Odds", 2}, {"Minimum", 1}, {"Working", 0}, {"Sound", 1}},
        SettingsFileName);
    // The file holds 16-bit numbers; the one-byte settings keep their low eight bits, as the game
    // always did. An existing file without "Cash" starts at 100, not at the first start's 1000.
    table.StartingCash = values[0];
    table.OddsMultiple = static_cast<std::uint8_t>(values[1]);
    table.MinimumBet = values[2];
    table.BetsWorkOnCome = static_cast<std::uint8_t>(values[3]);
    table.SoundEnabled = static_cast<std::uint8_t>(values[4]);
}

void WriteSettings() {
    const rules::TableRecord& table = rules::TableState;
    const std::string cash = std::to_string(table.StartingCash);
    const std::string odds = std::to_string(table.OddsMultiple);
    const std::string minimum = std::to_string(table.MinimumBet);
    const std::string working = std::to_string(table.BetsWorkOnCome);
    const std::string sound = std::to_string(table.SoundEnabled);
    // One replacement of the file: a save cut off half way leaves the old five or the new five.
    NoteSave(platform::WriteSettingTexts(
        SettingsSection,
        {{"Cash", cash}, {"Odds", odds}, {"Minimum", minimum}, {"Working", working}, {"Sound", sound}},
        SettingsFileName));
}

bool ReadSettingsOrTakeDefaults() {
    if (platform::SettingsFileExists(SettingsFileName)) {
        ReadSettings();
        return false;
    }
    // A first start plays with the table's initial settings.
    const rules::TableRecord initial;
    rules::TableRecord& table = rules::TableState;
    table.OddsMultiple = initial.OddsMultiple;
    table.MinimumBet = initial.MinimumBet;
    table.StartingCash = initial.StartingCash;
    table.BetsWorkOnCome = initial.BetsWorkOnCome;
    table.SoundEnabled = initial.SoundEnabled;
    return true;
}

} // namespace settings
