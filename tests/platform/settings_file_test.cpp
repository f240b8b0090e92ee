// Settings files round-tripped from literal text: reading integers, rewriting, names and failures.
#include "platform/config/detail/settings_text.h"
#include "platform/config/settings_file.h"
#include "platform/core/backend.h"
#include "tests/platform/quiet_backend.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>
#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace {

namespace fs = std::filesystem;
using platform::ReadSettingInt;
using platform::SettingsFileExists;
using platform::SettingsSave;
using platform::WriteSettingText;

// A new folder of a name of its own in the temporary folder.
fs::path MakeTemporaryFolder() {
    std::random_device random;
    for (;;) {
        const fs::path folder = fs::temp_directory_path() / ("ruxo-settings-" + std::to_string(random()));
        if (fs::create_directory(folder)) {
            return folder;
        }
    }
}

// Sets or, with nullptr, removes an environment variable.
void PutVariable(const char* name, const char* value) {
#ifdef _WIN32
    _putenv_s(name, value != nullptr ? value : "");
#else
    if (value != nullptr) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
#endif
}

class SettingsFile : public testing::Test {
protected:
    void SetUp() override {
        root = MakeTemporaryFolder();
        directory = root / "ruxo";
        platform::SetSettingsDirectory(directory);
    }
    void TearDown() override {
        platform::SetSettingsDirectory({});
        std::error_code error;
        fs::permissions(root, fs::perms::owner_all, error);
        // A read-only file cannot be removed on Windows.
        for (fs::recursive_directory_iterator it(root, error), end; !error && it != end;
             it.increment(error)) {
            std::error_code ignored;
            fs::permissions(it->path(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                            ignored);
        }
        fs::remove_all(root, error);
    }

    // Replaces the whole file. Binary mode keeps CRLF, NUL and byte-order marks exactly as the
    // cases spell them.
    void Put(const std::string& name, const std::string& content) {
        fs::create_directories(directory);
        std::ofstream(directory / name, std::ios::binary) << content;
    }
    std::string Get(const std::string& name) {
        std::ifstream file(directory / name, std::ios::binary);
        std::ostringstream content;
        content << file.rdbuf();
        return content.str();
    }
    // Counts subfolders as well as files, and throws if the directory does not exist, so call it
    // once something has been written.
    int FileCount() {
        int count = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(directory)) {
            ++count;
        }
        return count;
    }

    fs::path root;
    fs::path directory;
};

// Expected is -1 where the default must come back. A value that is present reads as 0 to 65535, so
// -1 cannot be mistaken for one.
struct ReadCase {
    std::string Content;
    const char* Key;
    int Expected;
};

TEST_F(SettingsFile, ReadsIntegersAsTheOldServiceDid) {
    // A key that is found but has no leading digits gives 0, not the default: "Cash=ten" and
    // "Cash=-5" both read 0, and "Cash=   42abc" reads 42. Larger numbers stop at 65535. The case
    // with a NUL passes its length of 20, since a plain literal would end at the NUL and lose the
    // junk behind it.
    const ReadCase cases[] = {
        {"[Ruxo!]\nCash=500\n", "Cash", 500},
        {"[Ruxo!]\nOdds=3\n", "Cash", -1},                  // missing key
        {"[Other]\nCash=9\n", "Cash", -1},                  // missing section
        {"Cash=9\n[Ruxo!]\n", "Cash", -1},                  // before any section
        {"[Other]\nCash=9\n[Ruxo!]\nOdds=1\n", "Cash", -1}, // in another section
        {"[Ruxo!]\n;Cash=9\n", "Cash", -1},                 // a comment
        {"[Ruxo!]\nCash=\n", "Cash", 0},                    // blank value
        {"[Ruxo!]\nCash=   42abc\n", "Cash", 42},           // blanks, then junk after digits
        {"[Ruxo!]\nCash=-5\n", "Cash", 0},                  // a minus sign is no digit
        {"[Ruxo!]\nCash=ten\n", "Cash", 0},
        {"[Ruxo!]\nCash=65535\n", "Cash", 65535},
        {"[Ruxo!]\nCash=65536\n", "Cash", 65535},
        {"[Ruxo!]\nCash=99999999999999999999999\n", "Cash", 65535},
        {"[ruxo!]\ncash=3\n", "Cash", 3},            // case of section and key
        {"  [ Ruxo! ]  \n  Cash = 7 \n", "Cash", 7}, // blanks around everything
        {"[Ruxo!]\r\nCash=12\r\n", "Cash", 12},      // CRLF lines
        {"[Ruxo!]\nCash=1\nCash=2\n", "Cash", 1},    // the first key counts
        {"[Ruxo!]\n[Ruxo!]\nCash=2\n", "Cash", -1},  // only the first section
        {"[Ruxo!]\nMinimum=5", "Minimum", 5},        // no final line break
        {std::string("[Ruxo!]\nCash=8\0junk\n", 20), "Cash", 8},
        {"\xEF\xBB\xBF[Ruxo!]\nCash=9\n", "Cash", 9}, // a UTF-8 byte-order mark
        {"\xEF\xBB\xBF[Ruxo!]\r\nCash=9\r\n", "Cash", 9},
        {"[Ruxo!\nCash=9\n", "Cash", -1},           // no "]": no section header
        {"[Ruxo!]\n[Ruxo!\nCash=9\n", "Cash", 9},   // ... so the section goes on
        {"[Ruxo!]\nCash=9 ; was 500\n", "Cash", 9}, // a comment after the value
        {"[Ruxo!]\nCash=;9\n", "Cash", 0},
    };
    for (const ReadCase& c : cases) {
        Put("Ruxo!.ini", c.Content);
        EXPECT_EQ(ReadSettingInt("Ruxo!", c.Key, -1, "Ruxo!.ini"), c.Expected) << c.Content;
    }
}

TEST_F(SettingsFile, MissingFileGivesDefaultsAndCreatesNothing) {
    EXPECT_FALSE(SettingsFileExists("Ruxo!.ini"));
    EXPECT_EQ(ReadSettingInt("Ruxo!", "Cash", 100, "Ruxo!.ini"), 100);
    // Reading must not even create the folder.
    EXPECT_FALSE(fs::exists(directory));
}

TEST_F(SettingsFile, FirstWritesCreateTheDirectoryAndTheFile) {
    // The first pair is spelled out because the bare braces after it take their type from it. Each
    // pass is a separate rewrite, so later keys must land behind those already written.
    for (auto [key, value] :
         {std::pair{"Cash", "1000"}, {"Odds", "2"}, {"Minimum", "1"}, {"Working", "0"}, {"Sound", "1"}}) {
        WriteSettingText("Ruxo!", key, value, "Ruxo!.ini");
    }
    EXPECT_TRUE(SettingsFileExists("Ruxo!.ini"));
    EXPECT_EQ(Get("Ruxo!.ini"), "[Ruxo!]\nCash=1000\nOdds=2\nMinimum=1\nWorking=0\nSound=1\n");
    EXPECT_EQ(FileCount(), 1); // no temporary file left behind
}

TEST_F(SettingsFile, RewriteKeepsEveryOtherLineInItsOrder) {
    Put("Ruxo!.ini",
        "; my settings\n[Other]\nCash=9\n\n[ruxo!]\nOdds=3\n  cash = 5\njunk line\n\n[Last]\nx=1");
    // The section and key are found without regard to case, and the line is written anew as
    // "Cash=500", with the caller's spelling and without its old blanks. The Cash in [Other] stays
    // 9.
    WriteSettingText("Ruxo!", "Cash", "500", "Ruxo!.ini");
    // A new key goes after the section's last line that is not blank, here "junk line", so the
    // empty line before [Last] still separates the two sections.
    WriteSettingText("Ruxo!", "Sound", "0", "Ruxo!.ini");
    // A new section goes to the end behind an empty line. The file ended in "x=1" without a line
    // break, so one is added first.
    WriteSettingText("New", "Key", "v", "Ruxo!.ini");
    EXPECT_EQ(Get("Ruxo!.ini"), "; my settings\n[Other]\nCash=9\n\n[ruxo!]\nOdds=3\nCash=500\njunk line\n"
                                "Sound=0\n\n[Last]\nx=1\n\n[New]\nKey=v\n");
}

TEST_F(SettingsFile, KeepsCrlfLineEndings) {
    Put("Ruxo!.ini", "[Ruxo!]\r\nCash=5\r\n");
    // The added line and the replaced one both take the CRLF ending the file already uses.
    WriteSettingText("Ruxo!", "Odds", "1", "Ruxo!.ini");
    WriteSettingText("Ruxo!", "Cash", "7", "Ruxo!.ini");
    EXPECT_EQ(Get("Ruxo!.ini"), "[Ruxo!]\r\nCash=7\r\nOdds=1\r\n");
}

TEST_F(SettingsFile, FileNamesIgnoreCase) {
    Put("ruxo!.INI", "[Ruxo!]\nCash=5\n");
    EXPECT_TRUE(SettingsFileExists("Ruxo!.ini"));
    EXPECT_EQ(ReadSettingInt("Ruxo!", "Cash", 0, "RUXO!.ini"), 5);
    // The rewrite goes to the file found under the other spelling and keeps that name. Creating
    // "Ruxo!.ini" beside it would leave two files that match the same name.
    WriteSettingText("Ruxo!", "Cash", "6", "Ruxo!.ini");
    EXPECT_EQ(Get("ruxo!.INI"), "[Ruxo!]\nCash=6\n");
    EXPECT_EQ(FileCount(), 1);
}

// A player's folder may be named in any script, and so may the other files beside the settings
// (on Windows, beyond any code page: the file calls take UTF-16 names).
TEST_F(SettingsFile, FoldersAndNeighboursMayHaveAnyName) {
    const fs::path folder = root / fs::path(u8"J\u00fcrgen \u2660 \u65e5\u672c");
    platform::SetSettingsDirectory(folder);
    WriteSettingText("Ruxo!", "Cash", "6", "Ruxo!.ini");
    std::ofstream(folder / fs::path(u8"\u2663 notes.txt")) << "x";
    EXPECT_TRUE(SettingsFileExists("ruxo!.INI"));
    EXPECT_EQ(ReadSettingInt("Ruxo!", "Cash", 0, "RUXO!.ini"), 6);
    WriteSettingText("Ruxo!", "Odds", "2", "ruxo!.ini");
    std::ifstream file(folder / "Ruxo!.ini", std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    EXPECT_EQ(content.str(), "[Ruxo!]\nCash=6\nOdds=2\n");
}

TEST_F(SettingsFile, FailedWritesLeaveEverythingAsItWas) {
    Put("Ruxo!.ini", "[Ruxo!]\nCash=5\n");
    fs::permissions(directory / "Ruxo!.ini", fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(WriteSettingText("Ruxo!", "Cash", "6", "Ruxo!.ini"), SettingsSave::Failed);
    EXPECT_EQ(Get("Ruxo!.ini"), "[Ruxo!]\nCash=5\n");

    // A directory that cannot be made: its parent is a file.
    std::ofstream(root / "plain") << "x";
    platform::SetSettingsDirectory(root / "plain" / "ruxo");
    EXPECT_EQ(WriteSettingText("Ruxo!", "Cash", "6", "Ruxo!.ini"), SettingsSave::Failed);
    EXPECT_FALSE(SettingsFileExists("Ruxo!.ini"));
    EXPECT_EQ(ReadSettingInt("Ruxo!", "Cash", 100, "Ruxo!.ini"), 100);
}

TEST_F(SettingsFile, NamesAndTextsCannotEscapeTheirPlace) {
    Put("Ruxo!.ini", "[Ruxo!]\nCash=5\n");
    for (const char* name : {"../escaped.ini", "sub/x.ini", "/tmp/ruxo-escaped.ini", "", ".", "..", "a\\b",
                             "c:x.ini", "x.ini:hidden"}) {
        WriteSettingText("Ruxo!", "Cash", "6", name);
        EXPECT_FALSE(SettingsFileExists(name)) << name;
    }
    EXPECT_FALSE(fs::exists(root / "escaped.ini"));
    WriteSettingText("Ruxo!", "Cash", "6\n[Evil]", "Ruxo!.ini");
    WriteSettingText("Ruxo!", "Cash=1\nOdds", "6", "Ruxo!.ini");
    WriteSettingText("Ruxo!]\n[Evil", "Cash", "6", "Ruxo!.ini");
    WriteSettingText("Ruxo!", "", "6", "Ruxo!.ini");
    WriteSettingText("Ruxo!", "Cash", " 6", "Ruxo!.ini"); // would read back without its blank
    EXPECT_EQ(Get("Ruxo!.ini"), "[Ruxo!]\nCash=5\n");
    EXPECT_EQ(FileCount(), 1);
}

struct RewriteCase {
    const char* What;
    std::string Before;
    std::string After; // with Cash=7 and Odds=3 written in one go
};

TEST_F(SettingsFile, RewritesKeepMarksCommentsAndHandWrittenLines) {
    // Keys already there are replaced where they stand, and missing ones follow in the order
    // given: with Odds=1 in the file, Odds=3 keeps its line and Cash=7 comes after it. A ';'
    // starts a comment at the start of a value or after a blank. So "5;6" is all value and is
    // replaced whole, while "Cash=;x" becomes "Cash=7 ;x", with a blank added because "7;x" would
    // be all value.
    const RewriteCase cases[] = {
        {"byte-order mark kept", "\xEF\xBB\xBF[Ruxo!]\nCash=5\n", "\xEF\xBB\xBF[Ruxo!]\nCash=7\nOdds=3\n"},
        {"mark and CRLF", "\xEF\xBB\xBF[Ruxo!]\r\nOdds=1\r\n", "\xEF\xBB\xBF[Ruxo!]\r\nOdds=3\r\nCash=7\r\n"},
        {"mark alone", "\xEF\xBB\xBF", "\xEF\xBB\xBF[Ruxo!]\nCash=7\nOdds=3\n"},
        {"comments after values kept", "[Ruxo!]\nCash=500 ; was 100\nOdds=2\t;max\n",
         "[Ruxo!]\nCash=7 ; was 100\nOdds=3\t;max\n"},
        {"comment right after '='", "[Ruxo!]\nCash=;x\n", "[Ruxo!]\nCash=7 ;x\nOdds=3\n"},
        {"CRLF comment", "[Ruxo!]\r\nCash=5 ;x\r\n", "[Ruxo!]\r\nCash=7 ;x\r\nOdds=3\r\n"},
        {"'[' line without ']' is kept, not a header", "[Ruxo!\nCash=5\n",
         "[Ruxo!\nCash=5\n\n[Ruxo!]\nCash=7\nOdds=3\n"},
        {"new keys after the section's last line, in order", "[Ruxo!]\nSound=0\n\n[Next]\nCash=1\n",
         "[Ruxo!]\nSound=0\nCash=7\nOdds=3\n\n[Next]\nCash=1\n"},
        {"a ';' inside a value is no comment", "[Ruxo!]\nCash=5;6\n", "[Ruxo!]\nCash=7\nOdds=3\n"},
    };
    for (const RewriteCase& c : cases) {
        Put("Ruxo!.ini", c.Before);
        platform::WriteSettingTexts("Ruxo!", {{"Cash", "7"}, {"Odds", "3"}}, "Ruxo!.ini");
        EXPECT_EQ(Get("Ruxo!.ini"), c.After) << c.What;
        // The result must also read back through the reader. The defaults are 0, so a key that was
        // lost would show.
        EXPECT_EQ(platform::ReadSettingInts("Ruxo!", {{"Cash", 0}, {"Odds", 0}}, "Ruxo!.ini"),
                  (std::vector<int>{7, 3}))
            << c.What;
    }
}

TEST_F(SettingsFile, OversizedFilesAreNeitherReadNorRewritten) {
    const std::string head = "[Ruxo!]\nCash=5\n";
    const std::string filler = std::string(platform::MaxSettingsFileBytes - head.size() - 1, ';') + "\n";
    Put("Ruxo!.ini", head + filler); // exactly at the limit: read and written
    EXPECT_EQ(ReadSettingInt("Ruxo!", "Cash", 100, "Ruxo!.ini"), 5);
    EXPECT_EQ(WriteSettingText("Ruxo!", "Cash", "6", "Ruxo!.ini"), SettingsSave::Kept);
    EXPECT_EQ(ReadSettingInt("Ruxo!", "Cash", 100, "Ruxo!.ini"), 6);
    // Would grow past the limit: refused, and said so.
    EXPECT_EQ(WriteSettingText("Ruxo!", "Odds", "2", "Ruxo!.ini"), SettingsSave::TooLarge);
    EXPECT_EQ(WriteSettingText("Ruxo!", "Cash", "60", "Ruxo!.ini"), SettingsSave::TooLarge);
    EXPECT_EQ(ReadSettingInt("Ruxo!", "Cash", 100, "Ruxo!.ini"), 6);
    EXPECT_EQ(ReadSettingInt("Ruxo!", "Odds", 9, "Ruxo!.ini"), 9);

    const std::string over = head + filler + "\n";
    Put("Ruxo!.ini", over);
    EXPECT_EQ(ReadSettingInt("Ruxo!", "Cash", 100, "Ruxo!.ini"), 100);
    EXPECT_EQ(WriteSettingText("Ruxo!", "Cash", "6", "Ruxo!.ini"), SettingsSave::TooLarge);
    EXPECT_TRUE(Get("Ruxo!.ini") == over) << "an oversized file must stay as it is";
    EXPECT_EQ(FileCount(), 1);
}

struct LeftoverCase {
    const char* Name;
    bool Old;
    bool Removed;
};

// Temporary files of rewrites that were cut off go with the next rewrite, when they are old
// enough that no other running game can still be writing them; nothing else is touched.
TEST_F(SettingsFile, StaleTemporaryFilesOfOurOwnAreRemoved) {
    const LeftoverCase cases[] = {
        {".Ruxo!.ini.a1B2c3", true, true},   {".Ruxo!.ini.Zz9yX8", true, true},
        {".Ruxo!.ini.a1B2c4", false, false}, // fresh: maybe another game's rewrite
        {".Ruxo!.ini.a1B2c", true, false},   {".Ruxo!.ini.a1B2c3d", true, false},
        {".Ruxo!.ini.a1-2c3", true, false},  {"Ruxo!.ini.a1B2c3", true, false},
        {".Other.ini.a1B2c3", true, false},
#ifndef _WIN32
        {".ruxo!.ini.a1B2c3", true, false}, // on Windows the same file as ".Ruxo!.ini.a1B2c3"
#endif
    };
    Put("Ruxo!.ini", "[Ruxo!]\nCash=5\n");
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const LeftoverCase& c : cases) {
        Put(c.Name, "[Ruxo!]\nCash=");
        if (c.Old) {
            fs::last_write_time(directory / c.Name, old);
        }
    }
    fs::create_directory(directory / ".Ruxo!.ini.dir123"); // not a file: stays
    // Windows' C library cannot date a folder back; there the folder is a fresh one.
    std::error_code undated;
    fs::last_write_time(directory / ".Ruxo!.ini.dir123", old, undated);
    WriteSettingText("Ruxo!", "Cash", "6", "Ruxo!.ini");
    for (const LeftoverCase& c : cases) {
        EXPECT_EQ(fs::exists(directory / c.Name), !c.Removed) << c.Name;
    }
    EXPECT_TRUE(fs::is_directory(directory / ".Ruxo!.ini.dir123"));
    EXPECT_EQ(Get("Ruxo!.ini"), "[Ruxo!]\nCash=6\n");
}

#ifndef _WIN32
// File modes, symbolic links and file size limits are those of POSIX systems.

mode_t ModeOf(const fs::path& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

struct UmaskCase {
    mode_t Umask;
    mode_t Mode;
};

// A new file is made as any file the player makes, with the umask's mode; a rewritten file
// keeps its own.
TEST_F(SettingsFile, NewFilesTakeTheUmasksModeAndRewrittenOnesKeepTheirs) {
    const UmaskCase cases[] = {{022, 0644}, {077, 0600}, {002, 0664}, {0, 0666}, {0277, 0400}};
    for (const UmaskCase& c : cases) {
        std::error_code error;
        fs::remove(directory / "Ruxo!.ini", error);
        const mode_t saved = umask(c.Umask);
        const SettingsSave outcome = WriteSettingText("Ruxo!", "Cash", "6", "Ruxo!.ini");
        umask(saved);
        EXPECT_EQ(outcome, SettingsSave::Kept) << std::oct << c.Umask;
        EXPECT_EQ(ModeOf(directory / "Ruxo!.ini"), c.Mode) << std::oct << c.Umask;
    }
    fs::permissions(directory / "Ruxo!.ini", static_cast<fs::perms>(0640));
    const mode_t saved = umask(077);
    WriteSettingText("Ruxo!", "Cash", "7", "Ruxo!.ini");
    umask(saved);
    EXPECT_EQ(ModeOf(directory / "Ruxo!.ini"), 0640u);
}

struct LinkCase {
    const char* What;
    fs::path Link;   // what the settings file's link names
    fs::path Target; // the file that takes the save, under root
};

// A settings file that is a symbolic link stays one; the file it names takes the save, replaced
// in its own folder.
TEST_F(SettingsFile, ALinkedFileStaysLinkedAndItsTargetTakesTheSave) {
    const LinkCase cases[] = {
        {"absolute", root / "dotfiles" / "ruxo.ini", "dotfiles/ruxo.ini"},
        {"relative", "../dotfiles/ruxo.ini", "dotfiles/ruxo.ini"},
        {"a link to a link", root / "dotfiles" / "link.ini", "dotfiles/ruxo.ini"},
        {"named file not there yet", "../dotfiles/new.ini", "dotfiles/new.ini"},
    };
    for (const LinkCase& c : cases) {
        fs::remove_all(root / "dotfiles");
        fs::create_directories(root / "dotfiles");
        std::ofstream(root / "dotfiles" / "ruxo.ini") << "[Ruxo!]\nCash=5\n";
        fs::create_symlink("ruxo.ini", root / "dotfiles" / "link.ini");
        fs::create_directories(directory);
        std::error_code error;
        fs::remove(directory / "Ruxo!.ini", error);
        fs::create_symlink(c.Link, directory / "Ruxo!.ini");

        EXPECT_EQ(WriteSettingText("Ruxo!", "Cash", "6", "Ruxo!.ini"), SettingsSave::Kept) << c.What;
        EXPECT_TRUE(fs::is_symlink(directory / "Ruxo!.ini")) << c.What;
        EXPECT_EQ(fs::read_symlink(directory / "Ruxo!.ini"), c.Link) << c.What;
        std::ifstream target(root / c.Target);
        std::ostringstream content;
        content << target.rdbuf();
        EXPECT_EQ(content.str(), "[Ruxo!]\nCash=6\n") << c.What;
        EXPECT_EQ(ReadSettingInt("Ruxo!", "Cash", 0, "Ruxo!.ini"), 6) << c.What;
        EXPECT_EQ(FileCount(), 1) << c.What;
        EXPECT_TRUE(fs::is_symlink(root / "dotfiles" / "link.ini")) << c.What;
    }
    // Links that go round in a loop name no file: nothing is written.
    fs::remove(directory / "Ruxo!.ini");
    fs::create_symlink("Loop.ini", directory / "Ruxo!.ini");
    fs::create_symlink("Ruxo!.ini", directory / "Loop.ini");
    EXPECT_EQ(WriteSettingText("Ruxo!", "Cash", "6", "Ruxo!.ini"), SettingsSave::Failed);
    EXPECT_TRUE(fs::is_symlink(directory / "Ruxo!.ini"));
}

// A file-size limit (ulimit -f) below the file's size fails the save as a full disk does, at a
// rewrite and at a first start, and the program goes on.
TEST_F(SettingsFile, AFileSizeLimitFailsTheWriteAndTheProgramGoesOn) {
    Put("Ruxo!.ini", "[Ruxo!]\nCash=5\n");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const SettingsSave rewritten = WriteSettingText("Ruxo!", "Cash", "500", "Ruxo!.ini");
    const SettingsSave created = WriteSettingText("Ruxo!", "Cash", "500", "New.ini");
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
    EXPECT_EQ(rewritten, SettingsSave::Failed);
    EXPECT_EQ(created, SettingsSave::Failed);
    EXPECT_EQ(Get("Ruxo!.ini"), "[Ruxo!]\nCash=5\n");
    EXPECT_FALSE(SettingsFileExists("New.ini"));
    EXPECT_EQ(FileCount(), 1);
}
#endif

// Keeps the settings somewhere else, as the browser does: before a write it may bring in what
// another game kept, or find the kept copy unreadable; after it, it may fail to keep the file.
class KeepingBackend final : public platform_test::QuietBackend {
public:
    bool LoadKeptSettingsFile(const fs::path& file) override {
        if (!OtherGameWrote.empty()) {
            std::ofstream(file, std::ios::binary) << OtherGameWrote;
        }
        return Readable;
    }
    bool KeepSettingsFile(const fs::path&) override {
        ++Keeps;
        return Keeping;
    }

    std::string OtherGameWrote;
    bool Readable = true;
    bool Keeping = true;
    int Keeps = 0;
};

TEST_F(SettingsFile, WhatIsKeptElsewhereIsReadBeforeAWriteAndPutBackWhenNotKept) {
    auto owned = std::make_unique<KeepingBackend>();
    KeepingBackend& backend = *owned;
    platform::InstallBackend(std::move(owned));

    // Another game's save since this one read the file stays: only the key written changes.
    Put("Ruxo!.ini", "[Ruxo!]\nCash=1000\nTips=1\n");
    backend.OtherGameWrote = "[Ruxo!]\nCash=500\nTips=1\n";
    EXPECT_EQ(WriteSettingText("Ruxo!", "Tips", "0", "Ruxo!.ini"), SettingsSave::Kept);
    EXPECT_EQ(Get("Ruxo!.ini"), "[Ruxo!]\nCash=500\nTips=0\n");
    backend.OtherGameWrote = "[Ruxo!]\nCash=100\nTips=0\n";
    EXPECT_EQ(ReadSettingInt("Ruxo!", "Cash", 0, "Ruxo!.ini"), 100) << "a read brings in the kept copy too";
    backend.OtherGameWrote.clear();

    // A kept copy that cannot be read is not written over, nor is anything kept.
    backend.Readable = false;
    const int keeps = backend.Keeps;
    EXPECT_EQ(WriteSettingText("Ruxo!", "Tips", "1", "Ruxo!.ini"), SettingsSave::Failed);
    EXPECT_EQ(backend.Keeps, keeps);
    EXPECT_EQ(Get("Ruxo!.ini"), "[Ruxo!]\nCash=100\nTips=0\n");
    backend.Readable = true;

    // A file that could not be kept is put back as it was, or goes when it is new.
    backend.Keeping = false;
    EXPECT_EQ(platform::WriteSettingTexts("Ruxo!", {{"Cash", "100"}, {"Tips", "1"}}, "Ruxo!.ini"),
              SettingsSave::Failed);
    EXPECT_EQ(Get("Ruxo!.ini"), "[Ruxo!]\nCash=100\nTips=0\n");
    EXPECT_EQ(WriteSettingText("Ruxo!", "Cash", "100", "New.ini"), SettingsSave::Failed);
    EXPECT_FALSE(SettingsFileExists("New.ini"));
    EXPECT_EQ(FileCount(), 1);
    platform::InstallBackend(nullptr);
}

// Counts the rewrites a backend is told of, and keeps the settings in a folder of its own when
// given one; the rest does nothing.
class WriteCountingBackend final : public platform_test::QuietBackend {
public:
    explicit WriteCountingBackend(int& writes, fs::path folder = {})
        : Writes(writes), Folder(std::move(folder)) {}
    fs::path SettingsDirectory() override { return Folder.empty() ? Backend::SettingsDirectory() : Folder; }
    bool KeepSettingsFile(const fs::path&) override {
        ++Writes;
        return true;
    }

private:
    int& Writes;
    fs::path Folder;
};

TEST_F(SettingsFile, TheBackendNamesWhereTheSettingsLiveUnlessATestDoes) {
    int writes = 0;
    platform::InstallBackend(std::make_unique<WriteCountingBackend>(writes, root / "elsewhere"));
    EXPECT_EQ(platform::SettingsDirectory(), directory) << "the folder set for a test comes first";
    platform::SetSettingsDirectory({});
    EXPECT_EQ(platform::SettingsDirectory(), root / "elsewhere");
    WriteSettingText("Ruxo!", "Cash", "500", "Ruxo!.ini");
    EXPECT_TRUE(fs::is_regular_file(root / "elsewhere" / "Ruxo!.ini"));
    platform::InstallBackend(std::make_unique<WriteCountingBackend>(writes));
#ifdef _WIN32
    EXPECT_EQ(platform::SettingsDirectory(), fs::path(_wgetenv(L"APPDATA")) / "ruxo")
        << "by default the desktop's place";
#else
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::optional<std::string> saved =
        config != nullptr ? std::optional<std::string>(config) : std::nullopt;
    PutVariable("XDG_CONFIG_HOME", root.c_str());
    EXPECT_EQ(platform::SettingsDirectory(), root / "ruxo") << "by default the desktop's place";
    PutVariable("XDG_CONFIG_HOME", saved ? saved->c_str() : nullptr);
#endif
    platform::InstallBackend(nullptr);
}

TEST_F(SettingsFile, TheBackendHearsOfEachRewriteThatHappened) {
    int writes = 0;
    platform::InstallBackend(std::make_unique<WriteCountingBackend>(writes));
    WriteSettingText("Ruxo!", "Cash", "500", "Ruxo!.ini");
    WriteSettingText("Ruxo!", "Sound", "1", "Ruxo!.ini");
    EXPECT_EQ(writes, 2);
    platform::WriteSettingTexts("Ruxo!", {{"Cash", "1"}, {"Odds", "2"}, {"Sound", "0"}}, "Ruxo!.ini");
    EXPECT_EQ(writes, 3) << "several keys are one rewrite";

    WriteSettingText("Ruxo!", "Cash", " 6", "Ruxo!.ini"); // refused: would not read back
    WriteSettingText("Ruxo!", "Cash", "6", "../escaped.ini");
    fs::create_directory(directory / "Odd.ini");
    WriteSettingText("Ruxo!", "Cash", "6", "Odd.ini"); // a directory cannot be renamed over
    std::ofstream(root / "plain") << "x";
    platform::SetSettingsDirectory(root / "plain" / "ruxo");
    WriteSettingText("Ruxo!", "Cash", "6", "Ruxo!.ini"); // its directory cannot be made
    EXPECT_EQ(writes, 3);
    platform::InstallBackend(nullptr);
}

#ifdef _WIN32
// Windows keeps a program's settings in the player's roaming application data, whatever the
// variables of other systems say.
TEST(SettingsDirectory, IsInTheRoamingApplicationData) {
    PutVariable("XDG_CONFIG_HOME", "C:\\somewhere\\config");
    EXPECT_EQ(platform::SettingsDirectory(), fs::path(_wgetenv(L"APPDATA")) / "ruxo");
    PutVariable("XDG_CONFIG_HOME", nullptr);
}
#else
TEST(SettingsDirectory, FollowsXdgConfigHome) {
    const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
    std::string saved = savedXdg ? savedXdg : "";
    PutVariable("XDG_CONFIG_HOME", "/somewhere/config");
    EXPECT_EQ(platform::SettingsDirectory(), fs::path("/somewhere/config/ruxo"));
    setenv("HOME", "/home/player", 0);
    fs::path home = std::getenv("HOME");
    PutVariable("XDG_CONFIG_HOME", "relative/config"); // relative: ignored
    EXPECT_EQ(platform::SettingsDirectory(), home / ".config" / "ruxo");
    PutVariable("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(platform::SettingsDirectory(), home / ".config" / "ruxo");
    if (savedXdg) {
        PutVariable("XDG_CONFIG_HOME", saved.c_str());
    }
}
#endif

// Whatever a file holds, a written value reads back.
TEST(SettingsText, WrittenValuesReadBackFromAnyContent) {
    // The fixed seed gives the same 2000 contents on every run, so a failure can be repeated.
    std::mt19937 random(1234);
    // Made of the characters that matter to the parser plus the letters of the section and key, so
    // that pieces of headers and keys turn up by chance. The length of 21 takes in the final NUL.
    const std::string alphabet("[]=;\r\n \tCashRuxo!05x\0", 21);
    for (int round = 0; round < 2000; ++round) {
        std::string content;
        int length = static_cast<int>(random() % 60);
        for (int i = 0; i < length; ++i) {
            content += alphabet[random() % alphabet.size()];
        }
        // Runs up to 69999, past the reader's limit, so some rounds check the cap too: 69999 must
        // read back as 65535.
        std::string value = std::to_string(random() % 70000);
        auto updated = platform::detail::SetSettingValue(content, "Ruxo!", "Cash", value);
        // Plain digits are a valid value, so no content, however broken, may cause a refusal.
        ASSERT_TRUE(updated.has_value());
        auto read = platform::detail::FindSettingValue(*updated, "Ruxo!", "Cash");
        ASSERT_TRUE(read.has_value()) << testing::PrintToString(content);
        EXPECT_EQ(platform::detail::ParseSettingInt(*read), std::min(std::stoi(value), 65535));
    }
}

// Values that would not read back as written are refused: blanks around them (found by
// fuzzing) and a "; comment" in them, which reading cuts off.
TEST(SettingsText, ValuesThatWouldNotReadBackAreRefused) {
    for (const char* value : {" w", "w ", "\tw", ";w", "w ;x", "w\t;x"}) {
        EXPECT_FALSE(platform::detail::SetSettingValue("", "Ruxo!", "Cash", value).has_value()) << value;
    }
    // Blanks or a ';' inside a value are fine as long as the ';' does not follow a blank, and an
    // empty value is allowed.
    for (const char* value : {"w w", "w;x", ""}) {
        EXPECT_TRUE(platform::detail::SetSettingValue("", "Ruxo!", "Cash", value).has_value()) << value;
    }
    // Keys match without regard to case, so "Cash" and "cash" are one key given two values, and
    // the whole call is refused.
    EXPECT_FALSE(platform::detail::SetSettingValues("", "Ruxo!", {{"Cash", "1"}, {"cash", "2"}}).has_value())
        << "a key named twice";
}

// A file brought from elsewhere is taken only when the reading would give what it says.
TEST(SettingsText, ContentIsCheckedAsItWouldBeRead) {
    using platform::SettingsContent;
    const std::vector<std::string_view> keys = {"Cash", "Odds"};
    struct Case {
        std::string Content;
        SettingsContent Verdict;
        std::string_view Key;
    };
    const std::vector<Case> cases = {
        {"[Ruxo!]\nCash=1000\nOdds=2\n", SettingsContent::Readable, {}},
        {"\xEF\xBB\xBF[ruxo!]\r\nodds = 3 ; mine\r\n", SettingsContent::Readable, {}},
        {"[Ruxo!]\nCash=65535\nOdds=00007\n", SettingsContent::Readable, {}},
        {"[Other]\nCash=100\n[Ruxo!]\nOdds=1\n", SettingsContent::Readable, {}},
        {"[Ruxo!]\nCash=65536\n", SettingsContent::NotANumber, "Cash"},
        {"[Ruxo!]\nCash=100\nOdds=two\n", SettingsContent::NotANumber, "Odds"},
        {"[Ruxo!]\nOdds=-1\n", SettingsContent::NotANumber, "Odds"},
        {"[Ruxo!]\nOdds=\n", SettingsContent::NotANumber, "Odds"},
        {"[Ruxo!]\nOdds=1\nOdds=x\n", SettingsContent::Readable, {}}, // the first line of a key counts
        {"[Ruxo!]\nSound=1\n", SettingsContent::NoKeys, {}},
        {"[Other]\nCash=100\n", SettingsContent::NoKeys, {}},
        {"", SettingsContent::NoKeys, {}},
        {std::string("[Ruxo!]\nCash=1\0\n", 16), SettingsContent::NotText, {}},
        {"[Ruxo!]\nCash=1\n" + std::string(platform::MaxSettingsFileBytes, ';'),
         SettingsContent::TooLarge,
         {}},
    };
    for (const Case& c : cases) {
        const platform::SettingsContentCheck check = platform::CheckSettingInts(c.Content, "Ruxo!", keys);
        EXPECT_EQ(check.Verdict, c.Verdict) << testing::PrintToString(c.Content.substr(0, 40));
        EXPECT_EQ(check.Key, c.Key) << testing::PrintToString(c.Content.substr(0, 40));
    }
}

} // namespace
