// Saves that cannot keep the settings: the game goes on, and the player is told why once a run,
// over the table, in the alerts' style.
#include "tests/runner/runner_session.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace runner_test {
namespace {

constexpr char SaveConfig[] = "key alt+g\nkey s\n";
constexpr char NotKept[] = R"("Lines": ["Your settings cannot be kept ", " here. The table plays on."])";
constexpr char TooLarge[] = R"("Lines": ["Ruxo!.ini has grown over 1 MB ", " and cannot be saved."])";

struct FailedSaveCase {
    const char* What;
    std::function<void(const std::filesystem::path& settingsFile)> Prepare;
    const char* Script; // after the start, before the dump
    const char* Lines;
    const char* Cash; // on the status line at the dump: the settings the game plays with
};

TEST(SettingsSaveFlowTest, AFailedSaveIsToldOnceAndTheGameGoesOn) {
    const FailedSaveCase cases[] = {
        // A folder where the file should be: even a first start cannot write it.
        {"a first start that cannot write", [](const auto& file) { std::filesystem::create_directory(file); },
         "", NotKept, "1000"},
        {"a file at the size limit, which the save would make longer",
         [](const auto& file) {
             const std::string head = "[Ruxo!]\nCash=500\n";
             std::ofstream(file, std::ios::binary)
                 << head << std::string((1 << 20) - head.size() - 1, ';') << "\n";
         },
         SaveConfig, TooLarge, "500"},
    };
    for (const FailedSaveCase& c : cases) {
        RunnerSession session;
        c.Prepare(session.Path("settings/Ruxo!.ini"));
        // Two more saves, from the menu and from the configuration dialog: no second alert.
        const std::string script = std::string(c.Script) + "key enter\n" + SaveConfig +
                                   "key alt+g\nkey c\nkey enter\n" + SaveConfig + "dump d.json\n";
        ASSERT_EQ(session.Run(script), 0) << c.What << session.Errors();
        const std::vector<std::string> shown = session.Entries("d.json", "Dialogs");
        ASSERT_EQ(shown.size(), 2u) << c.What << "\n" << session.Text("d.json");
        EXPECT_NE(shown[0].find(R"("Caption": "SETTINGS NOT SAVED")"), std::string::npos)
            << c.What << shown[0];
        EXPECT_NE(shown[0].find(c.Lines), std::string::npos) << c.What << shown[0];
        EXPECT_NE(shown[1].find(R"("Caption": "Configuration")"), std::string::npos) << c.What << shown[1];
        EXPECT_EQ(session.Value("d.json", "Cash"), c.Cash) << c.What;
    }
}

} // namespace
} // namespace runner_test
