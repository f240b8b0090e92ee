// Writes the game's first picture as the headless backend draws it: the reference that the real
// window must show pixel for pixel. Usage: ruxo_game_first_picture OUTPUT.png
#include "platform/config/settings_file.h"
#include "platform/headless/headless_backend.h"
#include "rules/dice.h"
#include "shell/start_program.h"
#include "shell/table_services.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ruxo_game_first_picture OUTPUT.png\n");
        return 2;
    }
    static std::string output = argv[1];
    static std::string settings =
        (std::filesystem::temp_directory_path() / "ruxo-first-picture-XXXXXX").string();
    if (mkdtemp(settings.data()) == nullptr)
        return 2;
    std::atexit([] { std::filesystem::remove_all(settings); });
    static platform::headless::HeadlessBackend& backend = platform::headless::InstallHeadlessBackend();
    platform::SetSettingsDirectory(settings);
    // The first time the game asks for input its first picture is complete.
    backend.Run([] {
        if (!backend.SaveScreenshot(output))
            std::exit(1);
        platform::InputEvent close;
        close.Kind = platform::InputEvent::Type::QuitRequest;
        backend.Queue(close);
    });
    shell::InstallTableServices();
    rules::SeedGenerator();
    shell::StartProgram();
}
