// The browser edition's program: the page's canvas, the dice seeded from the clock, then the table.
#include "platform/core/backend.h"
#include "platform/web/web_backend.h"
#include "rules/dice.h"
#include "shell/program_icon.h"
#include "shell/start_program.h"
#include "shell/table_services.h"

#include <cstdint>
#include <vector>

int main() {
    const std::vector<std::uint32_t> icon = shell::ProgramIconPixels();
    platform::InstallBackend(platform::web::CreateBackend(icon, icon.empty() ? 0 : shell::ProgramIconSize));
    shell::InstallTableServices();
    rules::SeedGenerator();
    shell::StartProgram();
}
