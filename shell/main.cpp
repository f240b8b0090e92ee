// The game program: the real window, the dice seeded from the clock, then the table.
#include "platform/backend.h"
#include "platform/sdl/sdl_backend.h"
#include "rules/dice.h"
#include "shell/program_icon.h"
#include "shell/start_program.h"
#include "window/table_window.h"

#include <cstdint>
#include <vector>

int main() {
    const std::vector<std::uint32_t> icon = shell::ProgramIconPixels();
    platform::sdl::BackendOptions options;
    options.Title = window::TableCaption;
    if (!icon.empty())
        options.Icon = {icon, shell::ProgramIconSize, shell::ProgramIconSize};
    platform::InstallBackend(platform::sdl::CreateBackend(options));
    rules::SeedGenerator();
    shell::StartProgram();
}
