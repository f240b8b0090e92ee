// The game program: its two options, then the real window, the dice seeded from the clock, the table.
#include "platform/core/backend.h"
#include "platform/sdl/sdl_backend.h"
#include "rules/dice.h"
#include "shell/program_icon.h"
#include "shell/start_program.h"
#include "shell/table_services.h"
#include "table/table_window.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view Usage =
    "Usage: ruxo [--help | --version]\n"
    "A casino craps table for one player; without an option it opens the table.\n"
    "\n"
    "  --help     print this text and exit\n"
    "  --version  print the version and exit\n"
    "\n";

// Answers the options before any window opens; nothing when the game is to start.
std::optional<int> AnswerOptions(int argc, char** argv) {
    bool help = false;
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else {
            std::fprintf(stderr, "ruxo: unknown option '%.*s'\n%.*s%.*s", static_cast<int>(argument.size()),
                         argument.data(), static_cast<int>(Usage.size()), Usage.data(),
                         static_cast<int>(platform::sdl::SettingsPlaceText.size()),
                         platform::sdl::SettingsPlaceText.data());
            return 2;
        }
    }
    if (help) {
        std::fwrite(Usage.data(), 1, Usage.size(), stdout);
        std::fwrite(platform::sdl::SettingsPlaceText.data(), 1, platform::sdl::SettingsPlaceText.size(),
                    stdout);
    } else if (version) {
        std::fputs("RUXO! " RUXO_VERSION "\n", stdout);
    } else {
        return std::nullopt;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        platform::sdl::UseStartingConsole();
    }
    if (const std::optional<int> status = AnswerOptions(argc, argv)) {
        return *status;
    }
#if defined(__GLIBC__)
    // A dialog's copy of the table (1.2 MB) goes back to the system when the dialog closes. Left
    // to itself, glibc raises the size it maps memory from after the first such copy is freed,
    // and keeps the later ones in its heap for good.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    const std::vector<std::uint32_t>& icon = shell::ProgramIconPixels();
    platform::sdl::BackendOptions options;
    options.Title = table::TableCaption;
    if (!icon.empty())
        options.Icon = {icon, shell::ProgramIconSize, shell::ProgramIconSize};
    platform::InstallBackend(platform::sdl::CreateBackend(options));
    shell::InstallTableServices();
    rules::SeedGenerator();
    shell::StartProgram();
}
