// Reading input scripts: each line becomes one or more steps of the headless backend.
#include "platform/headless/input_script.h"

#include "platform/headless/key_names.h"

#include <cctype>
#include <charconv>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

namespace platform::headless {
namespace {

using Step = std::function<void(HeadlessBackend&)>;

// Reads a whole word as a decimal int. from_chars stops at the first character it cannot use, so
// the check against the word's end is what refuses "12px". An empty word, a leading '+' or a value
// outside int fails too, while "-3" is read.
std::optional<int> Number(const std::string& word) {
    int value = 0;
    const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (fault != std::errc() || end != word.data() + word.size()) {
        return std::nullopt;
    }
    return value;
}

// An empty word counts as left, so a caller can pass "" for a button that was left out. Names
// match exactly, in lower case.
std::optional<std::uint32_t> ButtonNamed(const std::string& word) {
    if (word.empty() || word == "left") {
        return Button::Left;
    }
    if (word == "right") {
        return Button::Right;
    }
    if (word == "middle") {
        return Button::Middle;
    }
    return std::nullopt;
}

InputEvent EventOf(InputEvent::Type kind) {
    InputEvent event;
    event.Kind = kind;
    return event;
}

// The step of one line, or nothing with the fault in error.
std::optional<Step> ReadLine(const std::string& line, std::string& error) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    std::vector<std::string> args;
    for (std::string word; words >> word;) {
        args.push_back(word);
    }
    // Both coordinates must be whole numbers; negative ones pass. The fault goes straight into the
    // caller's error, so a step only has to return nothing.
    auto point = [&]() -> std::optional<Point> {
        if (args.size() < 2 || !Number(args[0]) || !Number(args[1])) {
            error = "expected X and Y";
            return std::nullopt;
        }
        return Point{*Number(args[0]), *Number(args[1])};
    };
    auto button = [&]() -> std::optional<std::uint32_t> {
        const auto found = ButtonNamed(args.size() > 2 ? args[2] : "");
        if (!found) {
            // Reached only with a third word, since a missing one is read as left, so args[2]
            // exists here.
            error = "unknown button " + args[2];
        }
        return found;
    };
    if (command == "move") {
        const auto p = point();
        return p ? std::optional<Step>([p](HeadlessBackend& b) { b.MovePointer(*p); }) : std::nullopt;
    }
    if (command == "press" || command == "release" || command == "click") {
        const auto p = point();
        // Without a point the button is not looked at, which keeps "expected X and Y" from being
        // overwritten.
        const auto b = p ? button() : std::nullopt;
        if (!b) {
            return std::nullopt;
        }
        // The closure holds copies because it runs after ReadLine has returned.
        return Step([command, p, b](HeadlessBackend& backend) {
            if (command == "press") {
                backend.Press(*p, *b);
            } else if (command == "release") {
                backend.Release(*p, *b);
            } else {
                backend.Click(*p, *b);
            }
        });
    }
    if (command == "key") {
        if (args.size() != 1) {
            error = "expected one key";
            return std::nullopt;
        }
        const auto stroke = ParseKeyName(args[0]);
        if (!stroke) {
            error = "unknown key " + args[0];
            return std::nullopt;
        }
        return Step([stroke](HeadlessBackend& b) { b.PressKey(stroke->Key, stroke->Modifiers); });
    }
    if (command == "type") {
        // AppendScript has cut the leading blanks, so find gives 0 and the 5 skips "type" and one
        // separator. Further blanks belong to the text: two spaces before "hi" type " hi". A bare
        // "type" has start 5 beyond its size 4 and types an empty text.
        const auto start = line.find("type") + 5;
        const std::string text = start < line.size() ? line.substr(start) : std::string();
        return Step([text](HeadlessBackend& b) { b.TypeText(text); });
    }
    if (command == "wait") {
        const auto ms = args.size() == 1 ? Number(args[0]) : std::nullopt;
        if (!ms || *ms < 0) {
            error = "expected milliseconds";
            return std::nullopt;
        }
        return Step([ms](HeadlessBackend& b) { b.Wait(std::chrono::milliseconds(*ms)); });
    }
    if (command == "shot") {
        // A file alone means scale 1. With no words the scale is 1 as well, so the empty check
        // below is what refuses that line.
        const auto scale = args.size() == 2 ? Number(args[1]) : std::optional<int>(1);
        if (args.empty() || args.size() > 2 || !scale || *scale < 1) {
            error = "expected a file and a scale of 1 or more";
            return std::nullopt;
        }
        const std::string file = args[0];
        return Step([file, scale](HeadlessBackend& b) {
            // The step hands Run a closure that saves the picture instead of saving it itself. The
            // backend is held by reference and must outlive that closure; file and scale are
            // copies.
            b.Run([&b, file, scale] { b.SaveScreenshot(file, *scale); });
        });
    }
    static const std::pair<const char*, InputEvent::Type> events[] = {
        {"quit", InputEvent::Type::QuitRequest},         {"minimize", InputEvent::Type::Minimized},
        {"restore", InputEvent::Type::Restored},         {"focus-lost", InputEvent::Type::FocusLost},
        {"focus-gained", InputEvent::Type::FocusGained},
    };
    for (const auto& event : events) {
        // An event name with more words after it does not match and ends in the unknown step
        // error.
        if (command == event.first && args.empty()) {
            // Captured by value, not as a structured binding, which clang before 16 cannot capture.
            const InputEvent::Type kind = event.second;
            return Step([kind](HeadlessBackend& b) { b.Queue(EventOf(kind)); });
        }
    }
    error = "unknown step " + command;
    return std::nullopt;
}

} // namespace

// Works in two passes: each line is first read into a Step, and only when all were readable do the
// steps run, in script order. A fault in the last line therefore leaves the backend untouched.
int AppendScript(HeadlessBackend& backend, std::string_view script, std::string& error) {
    std::vector<Step> steps;
    std::istringstream lines{std::string(script)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        // getline leaves the '\r' of a CRLF line end, which a "type" step would otherwise type.
        // The index in first stays valid, as it points at a character other than '\r'.
        if (line.back() == '\r') {
            line.pop_back();
        }
        auto step = ReadLine(line.substr(first), error);
        if (!step) {
            error = "line " + std::to_string(number) + ": " + error;
            return number;
        }
        steps.push_back(std::move(*step));
    }
    for (const Step& step : steps) {
        step(backend);
    }
    error.clear();
    return 0;
}

} // namespace platform::headless
