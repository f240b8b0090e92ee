// Reading the runner's script language.
#include "tools/runner/script.h"

#include "platform/headless/key_names.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <sstream>

namespace runner {

namespace {

// Built on the first call and kept, so the reference stays good. "burst" and "end-burst" are not
// listed, because ParseScript handles them itself before it looks a name up here.
const std::map<std::string, CommandKind>& CommandNames() {
    static const std::map<std::string, CommandKind> names = {
        {"time", CommandKind::Time},
        {"settings", CommandKind::Settings},
        {"seed", CommandKind::Seed},
        {"move", CommandKind::Move},
        {"hover", CommandKind::Hover},
        {"press", CommandKind::Press},
        {"release", CommandKind::Release},
        {"click", CommandKind::Click},
        {"right-click", CommandKind::RightClick},
        {"double-click", CommandKind::DoubleClick},
        {"key", CommandKind::Key},
        {"key-down", CommandKind::KeyDown},
        {"key-up", CommandKind::KeyUp},
        {"type", CommandKind::Type},
        {"menu", CommandKind::Menu},
        {"control", CommandKind::Control},
        {"set", CommandKind::Set},
        {"winner", CommandKind::Winner},
        {"wait", CommandKind::Wait},
        {"screenshot", CommandKind::Screenshot},
        {"dump", CommandKind::Dump},
        {"repaint", CommandKind::Repaint},
        {"minimize", CommandKind::Minimize},
        {"restore", CommandKind::Restore},
        {"focus-lost", CommandKind::FocusLost},
        {"focus-gained", CommandKind::FocusGained},
        {"close", CommandKind::Close},
    };
    return names;
}

// The whole word must be a decimal number that fits 64 bits: "-5" passes, "12x" and an empty word
// do not. The value may have been written even when the result is false, so callers must test the
// result first.
bool ReadInteger(const std::string& word, std::int64_t& value) {
    const char* end = word.data() + word.size();
    const auto [rest, error] = std::from_chars(word.data(), end, value);
    return error == std::errc{} && rest == end;
}

// "HH:MM:SS" or "HH:MM:SS.mmm" as milliseconds since midnight.
bool ReadTimeOfDay(const std::string& word, std::int64_t& milliseconds) {
    int h = 0;
    int m = 0;
    int s = 0;
    int ms = 0;
    char tail = 0;
    // The last %c catches text behind the milliseconds: "12:30:00.250x" reads five items and is
    // refused. Three items mean that no milliseconds were given, and ms keeps its 0.
    const int read = std::sscanf(word.c_str(), "%2d:%2d:%2d.%3d%c", &h, &m, &s, &ms, &tail);
    if ((read != 3 && read != 4) || h > 23 || m > 59 || s > 59 || h < 0 || m < 0 || s < 0 || ms < 0)
        return false;
    // 12:30:05.250 becomes 750 minutes, 45005 seconds and then 45005250 milliseconds.
    milliseconds = ((h * 60LL + m) * 60 + s) * 1000 + ms;
    return true;
}

// The values are single bits, so that Feed can hold several buttons in one mask. An unknown word
// leaves the button as it was.
bool ReadButton(const std::string& word, std::uint32_t& button) {
    if (word == "left")
        button = 1;
    else if (word == "right")
        button = 2;
    else if (word == "middle")
        button = 4;
    else
        return false;
    return true;
}

// Fills the command from the words after its name; false when they do not fit.
bool ReadArguments(Command& c, const std::vector<std::string>& words, const std::string& restOfLine) {
    const std::size_t n = words.size();
    std::int64_t x = 0;
    std::int64_t y = 0;
    switch (c.Kind) {
    case CommandKind::Time:
        return n == 1 && ReadTimeOfDay(words[0], c.Number);
    case CommandKind::Settings:
    case CommandKind::Dump:
        // The path is the whole rest of the line, so it may hold spaces.
        c.Text = restOfLine;
        return !restOfLine.empty();
    case CommandKind::Type:
        // Taken from the line and not from the words, so that runs of spaces between characters
        // are typed as written.
        c.Text = restOfLine;
        return true;
    case CommandKind::Seed:
    case CommandKind::Menu:
    case CommandKind::Wait:
        return n == 1 && ReadInteger(words[0], c.Number) && c.Number >= 0;
    case CommandKind::Move:
    case CommandKind::Click:
    case CommandKind::RightClick:
    case CommandKind::DoubleClick:
    case CommandKind::Press:
    case CommandKind::Release:
    case CommandKind::Hover:
        if (n < 2 || !ReadInteger(words[0], x) || !ReadInteger(words[1], y))
            return false;
        c.X = static_cast<int>(x);
        c.Y = static_cast<int>(y);
        if (c.Kind == CommandKind::Hover)
            return n == 3 && ReadInteger(words[2], c.Number) && c.Number >= 0;
        // Without a button word the command keeps the button it was created with.
        if (c.Kind == CommandKind::Press || c.Kind == CommandKind::Release)
            return n == 2 || (n == 3 && ReadButton(words[2], c.Button));
        return n == 2;
    case CommandKind::Key:
    case CommandKind::KeyDown:
    case CommandKind::KeyUp:
        c.Text = n == 1 ? words[0] : "";
        // A misspelt key would otherwise pass for a key the program ignored.
        return n == 1 && platform::headless::ParseKeyName(c.Text).has_value();
    case CommandKind::Control:
        // The dialog number goes into Number and the control's id into X, which is how Perform
        // reads them back.
        if (n != 2 || !ReadInteger(words[0], c.Number) || !ReadInteger(words[1], x))
            return false;
        c.X = static_cast<int>(x);
        return true;
    case CommandKind::Set:
        c.Text = n == 2 ? words[0] : "";
        return n == 2 && ReadInteger(words[1], c.Number);
    case CommandKind::Winner:
        for (const std::string& w : words) {
            if (w != "parlay" && w != "same" && w != "back")
                return false;
        }
        c.Words = words;
        return n >= 1;
    case CommandKind::Screenshot:
        if (n < 1 || n > 2)
            return false;
        // The file name is a single word here, unlike that of a dump, because a scale from 1 to 8
        // may follow it. Without one the scale is 1.
        c.Text = words[0];
        if (n == 2 && (!ReadInteger(words[1], x) || x < 1 || x > 8))
            return false;
        c.Scale = n == 2 ? static_cast<int>(x) : 1;
        return true;
    case CommandKind::Close:
    case CommandKind::Repaint:
    case CommandKind::Minimize:
    case CommandKind::Restore:
    case CommandKind::FocusLost:
    case CommandKind::FocusGained:
        return n == 0;
    }
    return false;
}

// The commands that make only input, which a burst may hold.
bool IsInput(CommandKind kind) {
    // Hover is left out although it moves the pointer: it also makes a rest step, and Pump feeds
    // the later steps of a burst as input without looking at their kind.
    switch (kind) {
    case CommandKind::Move:
    case CommandKind::Press:
    case CommandKind::Release:
    case CommandKind::Click:
    case CommandKind::RightClick:
    case CommandKind::DoubleClick:
    case CommandKind::Key:
    case CommandKind::KeyDown:
    case CommandKind::KeyUp:
    case CommandKind::Type:
        return true;
    default:
        return false;
    }
}

} // namespace

// Reading stops at the first error, and the commands read up to then stay in the script, so the
// caller must look at Error before using them.
Script ParseScript(const std::string& text) {
    Script script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    bool inBurst = false;
    bool burstStarted = false;
    const auto lineError = [&number](const std::string& what) {
        return "line " + std::to_string(number) + ": " + what;
    };
    while (std::getline(lines, line)) {
        // Blank lines and comments are counted too, so the number in an error is the line's place
        // in the script.
        ++number;
        // main opens the script in binary, so a line ended by CR LF still has its CR here, which
        // would otherwise become part of a path or of typed text.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream in(line);
        std::string name;
        if (!(in >> name) || name[0] == '#')
            continue;
        std::string rest;
        // Blanks before the arguments are dropped and those inside are kept; with no arguments the
        // rest stays empty.
        std::getline(in >> std::ws, rest);
        std::vector<std::string> words;
        std::istringstream split(rest);
        for (std::string w; split >> w;)
            words.push_back(w);

        if (name == "burst" || name == "end-burst") {
            // The second test catches both wrong orders: "burst" inside a burst compares true with
            // true, and "end-burst" outside one compares false with false.
            if (!words.empty() || inBurst == (name == "burst")) {
                script.Error = lineError(
                    "\"" + name + "\" " +
                    (words.empty() ? (inBurst ? "inside a burst" : "without a burst") : "takes nothing"));
                return script;
            }
            inBurst = name == "burst";
            burstStarted = false;
            continue;
        }
        const auto found = CommandNames().find(name);
        Command c;
        c.Line = number;
        if (found == CommandNames().end()) {
            script.Error = lineError("unknown command \"" + name + "\"");
            return script;
        }
        c.Kind = found->second;
        if (!ReadArguments(c, words, rest)) {
            script.Error = lineError("bad arguments for \"" + name + "\"");
            return script;
        }
        // The time of day and the settings directory are fixed before the program starts.
        const auto isPreamble = [](const Command& k) {
            return k.Kind == CommandKind::Time || k.Kind == CommandKind::Settings;
        };
        // With no commands yet the test holds, so the first may be of this kind, and more may
        // follow it. After a single command of another kind, such as seed, it is refused.
        if (isPreamble(c) && !std::all_of(script.Commands.begin(), script.Commands.end(), isPreamble)) {
            script.Error = lineError("\"" + name + "\" must come first");
            return script;
        }
        if (inBurst) {
            if (!IsInput(c.Kind)) {
                script.Error = lineError("\"" + name + "\" inside a burst");
                return script;
            }
            c.InBurst = true;
            // Only the first command since the "burst" line gets this mark, and Expand uses it to
            // start a new moment.
            c.StartsBurst = !burstStarted;
            burstStarted = true;
        }
        script.Commands.push_back(std::move(c));
    }
    // The script has run out by now, so this error names its last line and not the one where the
    // burst began.
    if (inBurst)
        script.Error = lineError("a burst without its \"end-burst\"");
    return script;
}

} // namespace runner
