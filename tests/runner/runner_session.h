// Runs the headless runner on a script in a fresh folder and reads back what it wrote.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace runner_test {

struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels; // 0x00RRGGBB
    std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
    bool operator==(const Picture&) const = default;
};

class RunnerSession {
public:
    RunnerSession();
    ~RunnerSession();

    // Runs the script (lines joined with line ends); returns the runner's exit status.
    int Run(const std::string& script);
    std::string Text(const std::string& name) const;
    // Where a file of the session's folder is (the settings file: "settings/Ruxo!.ini").
    std::filesystem::path Path(const std::string& name) const { return Folder / name; }
    // A number, a string (unquoted) or a list (as written) of a state dump, by key.
    std::string Value(const std::string& dump, const std::string& key) const;
    long long Number(const std::string& dump, const std::string& key) const;
    // The entries of a list written one a line (Winners, Dialogs), each as written.
    std::vector<std::string> Entries(const std::string& dump, const std::string& key) const;
    Picture Png(const std::string& name) const;
    const std::string& Errors() const { return ErrorText; }

private:
    std::filesystem::path Folder;
    std::string ErrorText;
};

} // namespace runner_test
