// The headless runner: the whole game on the headless backend, driven by a script.
#include "platform/config/settings_file.h"
#include "platform/core/backend.h"
#include "rules/dice.h"
#include "shell/program_reset.h"
#include "shell/start_program.h"
#include "shell/table_services.h"
#include "tools/runner/announcement_log.h"
#include "tools/runner/runner_backend.h"
#include "tools/runner/script.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ruxo_runner SCRIPT (\"-\" reads the script from standard input)\n");
        return 2;
    }
    std::stringstream text;
    if (std::string(argv[1]) == "-") {
        text << std::cin.rdbuf();
    } else {
        std::ifstream file(argv[1], std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "ruxo_runner: cannot read %s\n", argv[1]);
            return 2;
        }
        text << file.rdbuf();
    }
    runner::Script script = runner::ParseScript(text.str());
    if (!script.Error.empty()) {
        std::fprintf(stderr, "ruxo_runner: %s\n", script.Error.c_str());
        return 2;
    }

    // Noon unless the script says otherwise; the dice are seeded from this time of day.
    std::chrono::milliseconds timeOfDay = std::chrono::hours(12);
    for (const runner::Command& c : script.Commands) {
        if (c.Kind == runner::CommandKind::Time)
            timeOfDay = std::chrono::milliseconds(c.Number);
        if (c.Kind == runner::CommandKind::Settings)
            platform::SetSettingsDirectory(c.Text);
    }
    // The same reset the tests run between cases, so the runner starts from exactly their state.
    shell::ResetProgram();
    runner::RecordAnnouncements();
    platform::InstallBackend(std::make_unique<runner::RunnerBackend>(timeOfDay, std::move(script.Commands)));
    shell::InstallTableServices();
    rules::SeedGenerator();
    shell::StartProgram();
}
