// Running the runner as a child process and reading its files.
#include "tests/runner/runner_session.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <png.h>
#include <random>
#include <sstream>
#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace runner_test {

RunnerSession::RunnerSession() {
    std::random_device random;
    // The random number keeps sessions that run at the same time out of each other's files.
    Folder = std::filesystem::temp_directory_path() / ("ruxo_runner_test_" + std::to_string(random()));
    std::filesystem::create_directories(Folder / "settings");
}

RunnerSession::~RunnerSession() {
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do. A folder that cannot be removed is left behind.
    std::error_code ignored;
    std::filesystem::remove_all(Folder, ignored);
}

int RunnerSession::Run(const std::string& script) {
    {
        // The inner block closes the stream, so the whole script is on disk before the runner
        // starts. The settings line goes first to keep the run within this folder. A later Run
        // overwrites the script but keeps the settings and earlier dumps.
        std::ofstream out(Folder / "script.txt");
        out << "settings " << (Folder / "settings").string() << "\n" << script;
    }
#ifdef _WIN32
    // cmd.exe's quotes, and the runner named with its drive.
    const std::string runner = std::filesystem::absolute(RUXO_RUNNER).make_preferred().string();
    // The change of folder makes plain names in a script, such as "dump d.json", land where Text
    // looks for them; /d lets it change the drive too.
    const std::string command = "cd /d \"" + Folder.string() + "\" && \"" + runner + "\" \"" +
                                (Folder / "script.txt").string() + "\" 2> \"" +
                                (Folder / "errors.txt").string() + "\"";
    // Under wine a start of cmd.exe now and then fails (-1, which no runner returns): it is tried again.
    int status = std::system(command.c_str());
    // At most four starts in all; any other status, a failing one included, ends the loop at once.
    for (int retry = 0; status == -1 && retry < 3; ++retry) {
        status = std::system(command.c_str());
    }
    ErrorText = Text("errors.txt");
    return status;
#else
    const std::string command = "cd '" + Folder.string() + "' && '" + RUXO_RUNNER + "' '" +
                                (Folder / "script.txt").string() + "' 2> '" +
                                (Folder / "errors.txt").string() + "'";
    const int status = std::system(command.c_str());
    ErrorText = Text("errors.txt");
    // A runner ended by a signal has no exit status and gives -1, so a crash cannot pass for 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

std::string RunnerSession::Text(const std::string& name) const {
    // Binary keeps line ends as written and lets Png read through here too. A file that does not
    // exist gives an empty string.
    std::ifstream in(Folder / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string RunnerSession::Value(const std::string& dump, const std::string& key) const {
    const std::string text = Text(dump);
    const std::string marker = "\"" + key + "\": ";
    const std::size_t at = text.find(marker);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no key " << key << " in " << dump;
        return {};
    }
    std::size_t begin = at + marker.size();
    // The value runs to the end of its line, less a trailing comma and outer quotes: a line ending
    // in "12," gives 12. Escapes inside a string stay as written.
    std::size_t end = text.find('\n', begin);
    std::string value = text.substr(begin, end - begin);
    if (!value.empty() && value.back() == ',')
        value.pop_back();
    if (value.size() >= 2 && value.front() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

long long RunnerSession::Number(const std::string& dump, const std::string& key) const {
    // After a missing key, or for a value that is no number, stoll throws, which ends the test.
    return std::stoll(Value(dump, key));
}

std::vector<std::string> RunnerSession::Entries(const std::string& dump, const std::string& key) const {
    std::vector<std::string> entries;
    std::istringstream lines(Text(dump));
    // The bracket must end the line, so a list written as [] on one line gives no entries. Unlike
    // in Value, a missing key is no failure here, just an empty result.
    const std::string opening = "  \"" + key + "\": [";
    bool inside = false;
    for (std::string line; std::getline(lines, line);) {
        if (!inside) {
            inside = line == opening;
            continue;
        }
        if (line.starts_with("  ]"))
            break;
        if (line.ends_with(","))
            line.pop_back();
        entries.push_back(line.substr(line.find_first_not_of(' ')));
    }
    return entries;
}

Picture RunnerSession::Png(const std::string& name) const {
    Picture picture;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const std::string bytes = Text(name);
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        ADD_FAILURE() << "cannot read " << name;
        return picture;
    }
    // The format must be set between the two reads: the first fills in the size, and
    // PNG_IMAGE_SIZE below depends on both.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) {
        ADD_FAILURE() << "cannot decode " << name;
        return picture;
    }
    picture.Width = static_cast<int>(image.width);
    picture.Height = static_cast<int>(image.height);
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
        picture.Pixels.push_back(std::uint32_t{rgb[i]} << 16 | std::uint32_t{rgb[i + 1]} << 8 | rgb[i + 2]);
    return picture;
}

} // namespace runner_test
