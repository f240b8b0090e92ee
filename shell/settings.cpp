// The settings file: the five table settings that outlive the program.
#include "shell/settings.h"

#include "platform/settings_file.h"
#include "rules/table_state.h"

#include <cstdint>
#include <string>

namespace shell {
namespace {

int ReadKey(std::string_view key, int defaultValue) {
    return platform::ReadSettingInt(SettingsSection, key, defaultValue, SettingsFileName);
}

void WriteKey(std::string_view key, int value) {
    platform::WriteSettingText(SettingsSection, key, std::to_string(value), SettingsFileName);
}

} // namespace

void ReadSettings() {
    rules::TableRecord& table = rules::TableState;
    // The file holds 16-bit numbers; the one-byte settings keep their low eight bits, as the game
    // always did. An existing file without "Cash" starts at 100, not at the first start's 1000.
    table.StartingCash = ReadKey("Cash", 100);
    table.OddsMultiple = static_cast<std::uint8_t>(ReadKey("Odds", 2));
    table.MinimumBet = ReadKey("Minimum", 1);
    table.BetsWorkOnCome = static_cast<std::uint8_t>(ReadKey("Working", 0));
    table.SoundEnabled = static_cast<std::uint8_t>(ReadKey("Sound", 1));
}

void WriteSettings() {
    const rules::TableRecord& table = rules::TableState;
    WriteKey("Cash", table.StartingCash);
    WriteKey("Odds", table.OddsMultiple);
    WriteKey("Minimum", table.MinimumBet);
    WriteKey("Working", table.BetsWorkOnCome);
    WriteKey("Sound", table.SoundEnabled);
}

bool SettingsFileFound() {
    return platform::SettingsFileExists(SettingsFileName);
}

void ReadOrCreateSettings() {
    if (SettingsFileFound()) {
        ReadSettings();
        return;
    }
    rules::TableRecord& table = rules::TableState;
    table.OddsMultiple = 2;
    table.MinimumBet = 1;
    table.StartingCash = 1000;
    table.BetsWorkOnCome = 0;
    table.SoundEnabled = 1;
    WriteSettings();
}

} // namespace shell
