// The settings file: first start, defaults of missing keys, odd values, and keeping foreign lines.
#include "platform/config/settings_file.h"
#include "rules/reset.h"
#include "rules/table_state.h"
#include "settings/save_notice.h"
#include "settings/table_settings.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>
#ifdef _WIN32
#include "platform/windows/program_copy.h"
#else
#include <sys/resource.h>
#include <sys/wait.h>
#endif

namespace {

namespace fs = std::filesystem;

class TableSettingsTest : public testing::Test {
protected:
    void SetUp() override {
        // One folder per process: another checkout may run the same tests at the same time.
        directory_ = fs::temp_directory_path() /
                     ("ruxo-settings-" + std::to_string(getpid()) + "-" +
                      std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(directory_);
        fs::create_directories(directory_);
        platform::SetSettingsDirectory(directory_);
        rules::ResetRules();
        settings::ResetSaveNotice();
    }
    void TearDown() override { fs::remove_all(directory_); }

    fs::path FilePath() const { return directory_ / "Ruxo!.ini"; }
    // The unnamed stream closes at the end of the statement, so the text is on file before the
    // caller goes on. An existing file is replaced.
    void WriteFile(const std::string& text) const { std::ofstream(FilePath()) << text; }
    // A file that cannot be opened reads as an empty string, so its absence shows up as a failed
    // comparison.
    std::string ReadFile() const {
        std::ifstream in(FilePath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path directory_;
};

TEST_F(TableSettingsTest, FirstStartCreatesTheFileWithTheDefaults) {
    rules::TableState.StartingCash = 7;
    rules::TableState.SoundEnabled = 0;
    EXPECT_TRUE(settings::ReadSettingsOrTakeDefaults());
    EXPECT_FALSE(fs::exists(FilePath())) << "the file is made once the table is shown";
    settings::WriteSettings();
    EXPECT_EQ(ReadFile(), "[Ruxo!]\nCash=1000\nOdds=2\nMinimum=1\nWorking=0\nSound=1\n");
    EXPECT_EQ(rules::TableState.StartingCash, 1000);
    EXPECT_EQ(rules::TableState.SoundEnabled, 1);
}

TEST_F(TableSettingsTest, MissingKeysTakeTheirDefaults) {
    WriteFile("[Ruxo!]\nMinimum=5\n");
    EXPECT_FALSE(settings::ReadSettingsOrTakeDefaults());
    const rules::TableRecord& table = rules::TableState;
    EXPECT_EQ(table.StartingCash, 100);
    EXPECT_EQ(table.OddsMultiple, 2);
    EXPECT_EQ(table.MinimumBet, 5);
    EXPECT_EQ(table.BetsWorkOnCome, 0);
    EXPECT_EQ(table.SoundEnabled, 1);
    EXPECT_EQ(ReadFile(), "[Ruxo!]\nMinimum=5\n") << "reading must not write";
}

TEST_F(TableSettingsTest, OddValuesAreTakenAsTheFileServiceReadsThem) {
    // One-byte settings keep the low eight bits of the 16-bit value.
    WriteFile("[Ruxo!]\nCash=junk\nOdds=258\nMinimum=-5\nWorking=257\nSound=99999\n");
    settings::ReadSettings();
    const rules::TableRecord& table = rules::TableState;
    EXPECT_EQ(table.StartingCash, 0);
    EXPECT_EQ(table.OddsMultiple, 2);
    EXPECT_EQ(table.MinimumBet, 0);
    EXPECT_EQ(table.BetsWorkOnCome, 1);
    EXPECT_EQ(table.SoundEnabled, 65535 & 0xFF);
}

TEST_F(TableSettingsTest, SavingKeepsEveryOtherLine) {
    WriteFile("; kept\n[Other]\nCash=3\n\n[Ruxo!]\nColour=blue\nCash=100\n");
    rules::TableState.StartingCash = 500;
    rules::TableState.OddsMultiple = 3;
    rules::TableState.MinimumBet = 10;
    rules::TableState.BetsWorkOnCome = 1;
    rules::TableState.SoundEnabled = 0;
    settings::WriteSettings();
    const std::string text = ReadFile();
    for (const char* line : {"; kept\n", "[Other]\nCash=3\n", "Colour=blue\n", "Cash=500\n", "Odds=3\n",
                             "Minimum=10\n", "Working=1\n", "Sound=0\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << " missing from\n" << text;
    }
    rules::TableState = rules::TableRecord{};
    settings::ReadSettings();
    EXPECT_EQ(rules::TableState.StartingCash, 500);
    EXPECT_EQ(rules::TableState.MinimumBet, 10);
    EXPECT_EQ(rules::TableState.BetsWorkOnCome, 1);
}

#ifndef _WIN32
// A write that fails part way, through a file size limit of nothing, which binds root too (a
// limit of POSIX systems).
class FileSizeLimit {
public:
    FileSizeLimit() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = saved_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(TableSettingsTest, AFailedWriteLosesNothing) {
    WriteFile("[Ruxo!]\nCash=500\n");
    {
        const FileSizeLimit limit;
        rules::TableState.StartingCash = 100;
        settings::WriteSettings();
    }
    EXPECT_EQ(rules::TableState.StartingCash, 100);
    EXPECT_EQ(ReadFile(), "[Ruxo!]\nCash=500\n");
}

#endif

// Saves the two whole sets in turn, without end, until the process is killed.
[[noreturn]] void SaveWithoutEnd() {
    for (bool toHigh = true;; toHigh = !toHigh) {
        rules::TableRecord& table = rules::TableState;
        table.StartingCash = toHigh ? 1000 : 100;
        table.OddsMultiple = toHigh ? 3 : 1;
        table.MinimumBet = toHigh ? 10 : 1;
        table.BetsWorkOnCome = toHigh ? 1 : 0;
        table.SoundEnabled = toHigh ? 1 : 0;
        settings::WriteSettings();
    }
}

#ifdef _WIN32
// Windows cannot fork: the saver is this test program again, running the test below, to which
// the killing test names the settings folder in the environment.
constexpr const char* SaverFolder = "RUXO_TEST_SAVER_FOLDER";

TEST(TableSettingsSaver, SavesUntilKilled) {
    const char* folder = std::getenv(SaverFolder);
    if (folder == nullptr || folder[0] == '\0') {
        GTEST_SKIP() << "the saver that ASaveKilledAtAnyMomentLeavesOneWholeSet starts and kills";
    }
    platform::SetSettingsDirectory(folder);
    SaveWithoutEnd();
}

// A saver process, killed at once as a crash would end it; a process start costs tens of
// milliseconds, so the kills come up to a quarter of a second after it.
class Saver {
public:
    explicit Saver(const fs::path& folder)
        : Copy(L"--gtest_filter=TableSettingsSaver.SavesUntilKilled", SaverFolder, folder.string()),
          Started(Copy.Started()) {}
    void Kill() { Copy.Kill(); }
    static std::chrono::microseconds KillAfter(std::mt19937& random) {
        return std::chrono::microseconds(50000 + random() % 200000);
    }
    static constexpr int Rounds = 40;

private:
    platform::windows::ProgramCopy Copy;

public:
    bool Started = false;
};
#else
// A forked saver, killed with SIGKILL.
class Saver {
public:
    explicit Saver(const fs::path&) {
        Child = fork();
        if (Child == 0) {
            SaveWithoutEnd();
        }
        Started = Child > 0;
    }
    void Kill() {
        kill(Child, SIGKILL);
        waitpid(Child, nullptr, 0);
    }
    static std::chrono::microseconds KillAfter(std::mt19937& random) {
        return std::chrono::microseconds(random() % 4000);
    }
    static constexpr int Rounds = 120;
    bool Started = false;

private:
    pid_t Child = -1;
};
#endif

// Saves cut off by a kill at random moments, as a crash or a power cut would: every time, the
// file holds one whole set of the five settings, never the new value of one key beside the old
// value of another; and the temporary files the kills left go once they are old.
TEST_F(TableSettingsTest, ASaveKilledAtAnyMomentLeavesOneWholeSet) {
    const std::string low = "[Ruxo!]\nCash=100\nOdds=1\nMinimum=1\nWorking=0\nSound=0\n";
    const std::string high = "[Ruxo!]\nCash=1000\nOdds=3\nMinimum=10\nWorking=1\nSound=1\n";
    WriteFile(low);
    std::mt19937 random(20261224);
    for (int round = 0; round < Saver::Rounds; ++round) {
        Saver saver(directory_);
        ASSERT_TRUE(saver.Started);
        std::this_thread::sleep_for(Saver::KillAfter(random));
        saver.Kill();
        const std::string text = ReadFile();
        ASSERT_TRUE(text == low || text == high) << "after kill " << round << " the file reads\n" << text;
    }

    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& entry : fs::directory_iterator(directory_)) {
        fs::last_write_time(entry.path(), longAgo);
    }
    settings::WriteSettings();
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory_)) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"Ruxo!.ini"});
}

} // namespace
