// One soak run: the whole game on the headless backend, fed with random player input.
#pragma once

#include <cstdint>
#include <filesystem>

namespace soak {

struct SoakOptions {
    std::uint64_t Seed = 1;
    std::uint64_t Events = 100000; // input events to feed before closing the table
    std::filesystem::path SettingsDirectory;
    std::filesystem::path HelpDirectory;
    std::filesystem::path FailureScreenshot; // written when a check fails; none when empty
    // The impatient player does not wait for the program: each step comes a moment after the one
    // before, while a roll runs or a dialog opens or closes.
    bool Impatient = false;
};

// Starts the game and never returns: the process ends with status 0 when every check held
// (after a summary line on stdout) and 1 at the first broken rule (after a report on stderr).
[[noreturn]] void RunSoak(const SoakOptions& options);

} // namespace soak
