// The browser edition's program: the page's canvas, the dice seeded from the clock, what the table
// says handed to the page's live regions, the check of a settings file brought into the page, then
// the table.
#include "platform/core/backend.h"
#include "platform/web/web_backend.h"
#include "rules/announcements.h"
#include "rules/dice.h"
#include "rules/table_state.h"
#include "settings/settings_check.h"
#include "shell/program_icon.h"
#include "shell/start_program.h"
#include "shell/table_services.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

void SayInPage(rules::AnnouncementKind kind, std::string_view text) {
    using platform::web::Channel;
    const Channel channel = kind == rules::AnnouncementKind::Alert        ? Channel::Alert
                            : kind == rules::AnnouncementKind::StatusLine ? Channel::Status
                                                                          : Channel::Log;
    platform::web::Say(channel, text);
}

std::string StateReport() {
    const rules::TableRecord& table = rules::TableState;
    std::string rolls;
    for (const std::int32_t count : table.RollHistogram)
        rolls += (rolls.empty() ? "" : ",") + std::to_string(count);
    return "{\"DieFace1\":" + std::to_string(table.DieFace1) +
           ",\"DieFace2\":" + std::to_string(table.DieFace2) +
           ",\"DiceTotal\":" + std::to_string(table.DiceTotal) + ",\"Cash\":" + std::to_string(table.Cash) +
           ",\"Point\":" + std::to_string(table.Point) + ",\"RollHistogram\":[" + rolls + "]}";
}

} // namespace

int main() {
    const std::vector<std::uint32_t>& icon = shell::ProgramIconPixels();
    platform::InstallBackend(platform::web::CreateBackend(icon, icon.empty() ? 0 : shell::ProgramIconSize));
    shell::InstallTableServices();
    rules::ListenToAnnouncements(SayInPage);
    platform::web::SetStateReport(StateReport);
    platform::web::SetSettingsCheck(settings::SettingsFileRefusal);
    rules::SeedGenerator();
    shell::StartProgram();
}
