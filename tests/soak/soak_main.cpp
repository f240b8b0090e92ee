// The soak program: ruxo_soak [--events N] [--seed S] [--jobs J] [--impatient 0|1]. With several
// jobs (on POSIX systems) each runs in a process of its own (the game ends its process when it shuts down) on
// its share of the events, with seeds S, S + 1, ...; the status is 0 only when every job held every check.
// The impatient player's input comes while rolls run and dialogs open and close.
#include "tests/soak/soak_driver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

std::filesystem::path MakeSettingsDirectory() {
    std::random_device random;
    std::error_code error;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path(error) / ("ruxo-soak-" + std::to_string(random()));
        if (!error && std::filesystem::create_directory(folder, error)) {
            return folder;
        }
    }
    std::fprintf(stderr, "ruxo_soak: no settings folder can be made: %s\n", error.message().c_str());
    std::exit(2);
}

std::filesystem::path SettingsDirectory;

void RemoveSettingsDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(SettingsDirectory, ignored);
}

[[noreturn]] void RunJob(soak::SoakOptions options) {
    SettingsDirectory = MakeSettingsDirectory();
    std::atexit(RemoveSettingsDirectory);
    options.SettingsDirectory = SettingsDirectory;
    options.FailureScreenshot = "ruxo_soak_failure_" + std::to_string(options.Seed) + ".png";
    soak::RunSoak(options);
}

[[noreturn]] void Usage() {
    std::fprintf(stderr, "usage: ruxo_soak [--events N] [--seed S] [--jobs J] [--impatient 0|1]\n");
    std::exit(2);
}

} // namespace

int main(int argc, char** argv) {
    soak::SoakOptions options;
    options.HelpDirectory = RUXO_HELP_DIRECTORY;
    unsigned long long jobs = 1;
    // Options come in pairs: a name and its number.
    if (argc % 2 == 0)
        Usage();
    for (int i = 1; i < argc; i += 2) {
        const unsigned long long value = std::strtoull(argv[i + 1], nullptr, 10);
        if (std::strcmp(argv[i], "--events") == 0)
            options.Events = value;
        else if (std::strcmp(argv[i], "--seed") == 0)
            options.Seed = value;
        else if (std::strcmp(argv[i], "--jobs") == 0 && value >= 1)
            jobs = value;
        else if (std::strcmp(argv[i], "--impatient") == 0 && value <= 1)
            options.Impatient = value == 1;
        else
            Usage();
    }
    if (jobs == 1)
        RunJob(options);
#ifdef _WIN32
    // A job is a forked copy of this process, which Windows cannot make.
    std::fprintf(stderr, "ruxo_soak: --jobs above 1 needs a POSIX system\n");
    return 2;
#else

    std::vector<pid_t> children;
    const std::uint64_t share = options.Events / jobs;
    for (unsigned long long job = 0; job < jobs; ++job) {
        soak::SoakOptions jobOptions = options;
        jobOptions.Seed = options.Seed + job;
        jobOptions.Events = job + 1 == jobs ? options.Events - share * (jobs - 1) : share;
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) {
            std::perror("ruxo_soak: fork");
            return 2;
        }
        if (child == 0)
            RunJob(jobOptions);
        children.push_back(child);
    }
    int failed = 0;
    for (const pid_t child : children) {
        int status = 0;
        if (waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            ++failed;
    }
    std::printf("ruxo_soak: %llu events in %llu jobs, %d failed\n",
                static_cast<unsigned long long>(options.Events), jobs, failed);
    return failed == 0 ? 0 : 1;
#endif
}
