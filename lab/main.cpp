// ruxo-lab: betting strategies played on the table's own rules, with the exact edges beside them.
#include "lab/plots.h"
#include "lab/report_text.h"
#include "lab/run.h"
#include "lab/run_file.h"
#include "lab/shipped_strategies.h"
#include "lab/strategy_parser.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using lab::RunOptions;
using lab::Strategy;

// Turns the command line into one of four jobs: listing the shipped strategies, checking files,
// playing strategies, or joining the results of shards. main picks the command; Run reads the
// options for both run and merge, tests the output paths before any work starts, and then plays or
// hands over to Merge. Both paths build one RunRecord, which feeds the text report and the files
// written by WriteOutputs. The exit status is 2 for a fault in the command line, including an
// output that fails the early test, and 1 for a fault in reading, parsing, combining or writing.
constexpr char Usage[] = R"(usage:
  ruxo-lab list                       the shipped strategies, one a line
  ruxo-lab check FILE...              checks strategy files; errors as FILE:LINE:COLUMN: message
  ruxo-lab run STRATEGY... [options]  plays each strategy (a file or a shipped name) on the same dice
  ruxo-lab merge RESULT.json... [--json FILE]
                                      combines the results of shards of one run
options of run:
  --sessions N (1000)   --rolls N (1000 a session)   --bankroll DOLLARS (1000)   --seed N (1)
  --jobs N (all cores)  --dice fast|game (fast)      --working on|off (off)
  --odds N (2)          --minimum N (1)              --first-session N (0)
  --json FILE  --svg FILE  --png FILE  --quiet
)";

// Ends the process, so callers carry on below it as if the value were good, and main needs no
// return after its last call.
[[noreturn]] void BadUsage(const std::string& message) {
    std::fprintf(stderr, "ruxo-lab: %s\n(ruxo-lab --help shows the usage)\n", message.c_str());
    std::exit(2);
}

bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    // Opening a directory for reading can succeed on some systems, so it is refused by name. On
    // false, text keeps its old value.
    if (!in || std::filesystem::is_directory(path)) {
        return false;
    }
    std::stringstream buffer;
    // An empty file sets the fail bit of buffer only; the result is then an empty text and still
    // true.
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// Returns only with a number inside the range; anything else ends in BadUsage.
std::int64_t WholeNumber(const std::string& option, const std::string& value, std::int64_t lowest,
                         std::int64_t highest) {
    std::size_t used = 0;
    long long number = 0;
    // stoll would accept a sign, so signs are refused before it is called.
    bool good = !value.empty() && value[0] != '-' && value[0] != '+';
    if (good) {
        try {
            // stoll throws when there are no digits or the number overflows. It stops quietly at
            // the first other character, so "12x" gives 12 with used = 2, and the comparison with
            // the length of 3 refuses it.
            number = std::stoll(value, &used);
        } catch (const std::exception&) {
            good = false;
        }
    }
    if (!good || used != value.size() || number < lowest || number > highest) {
        BadUsage(option + ": expected a whole number from " + std::to_string(lowest) + " to " +
                 std::to_string(highest) + ", not '" + value + "'");
    }
    return number;
}

// An empty path means that this output was not asked for.
struct Outputs {
    std::string Json;
    std::string Svg;
    std::string Png;
    bool Quiet = false;
};

// Where an output goes. A device or a pipe (/dev/stdout, a FIFO) is written straight, since a file
// renamed onto it would take its place; a link to a file is followed, so that it stays a link.
struct OutputPlace {
    std::filesystem::path Path;
    bool Straight = false;
};

OutputPlace PlaceOf(const std::string& path) {
    std::error_code fault;
    // status follows links, so a link to a device is treated as the device.
    const std::filesystem::file_status status = std::filesystem::status(path, fault);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        return {path, true};
    }
    std::filesystem::path target = path;
    // symlink_status looks at the link itself, so a link whose target does not exist yet is
    // followed too. The limit of 40 ends a ring of links.
    for (int hops = 0;
         hops < 40 && std::filesystem::is_symlink(std::filesystem::symlink_status(target, fault)); ++hops) {
        const std::filesystem::path next = std::filesystem::read_symlink(target, fault);
        if (fault) {
            break;
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return {target, false};
}

// Writes a file through a temporary one beside it, so that a failed run leaves nothing behind.
bool WriteOutput(const std::string& path, const std::function<bool(const std::string&)>& write) {
    const OutputPlace place = PlaceOf(path);
    if (place.Straight) {
        return write(place.Path.string());
    }
    // The temporary file shares the folder of the target, so the rename stays on one file system
    // and replaces an older file in one step.
    const std::string temporary = place.Path.string() + ".part";
    // The rename is tried only after a complete write, so until then an older output stays
    // untouched. Either failure removes the temporary file.
    if (!write(temporary) || std::rename(temporary.c_str(), place.Path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing here brings out errors such as a full disk while they can still be returned. A file
    // that did not open gives false as well.
    return static_cast<bool>(out.flush());
}

// The outputs must be writable before a long run starts.
void CheckWritable(const std::string& option, const std::string& path) {
    if (path.empty()) {
        return;
    }
    const OutputPlace place = PlaceOf(path);
    const std::filesystem::path folder = place.Path.parent_path();
    std::error_code fault;
    // A device or pipe must be writable itself. For a file it is the folder that counts, since
    // WriteOutput creates the temporary file there and renames it; an empty folder means the
    // current one.
    const bool writable = place.Straight ? !std::filesystem::is_directory(place.Path, fault) &&
                                               access(place.Path.c_str(), W_OK) == 0
                                         : (folder.empty() || std::filesystem::is_directory(folder, fault)) &&
                                               access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
    if (!writable) {
        BadUsage(option + ": cannot write '" + path + "'");
    }
}

bool WriteOutputs(const lab::RunRecord& record, const Outputs& outputs) {
    // Each path is paired with its writer. The writers are called later and only for a path that
    // was given, so a plot nobody asked for is not drawn.
    const std::pair<const std::string&, std::function<bool(const std::string&)>> writes[] = {
        {outputs.Json, [&record](const std::string& path) { return WriteText(path, lab::RunJson(record)); }},
        {outputs.Svg, [&record](const std::string& path) { return WriteText(path, lab::PlotsSvg(record)); }},
        {outputs.Png, [&record](const std::string& path) { return lab::WritePlotsPng(record, path); }},
    };
    bool good = true;
    for (const auto& [path, write] : writes) {
        if (!path.empty() && !WriteOutput(path, write)) {
            std::fprintf(stderr, "ruxo-lab: cannot write %s\n", path.c_str());
            // The loop goes on after a failure, so one bad path does not cost the other outputs.
            good = false;
        }
    }
    return good;
}

// Names and summaries are taken from the strategy texts themselves by parsing them.
int List() {
    for (const lab::ShippedStrategy& shipped : lab::ShippedStrategies()) {
        Strategy strategy;
        lab::ParseError error;
        lab::ParseStrategy(shipped.Text, strategy, error);
        std::printf("%-20s %s\n", strategy.Name.c_str(), strategy.Summary.c_str());
    }
    return 0;
}

// Reads a strategy file or a shipped strategy; false after printing the fault.
bool LoadStrategy(const std::string& argument, bool shippedToo, Strategy& strategy) {
    std::string text;
    // The fallback name for a strategy that states none: plans/mine.txt becomes "mine".
    std::string name = std::filesystem::path(argument).stem().string();
    // The file is tried first, so a readable file hides a shipped strategy of the same name.
    if (!ReadFile(argument, text)) {
        bool found = false;
        for (const lab::ShippedStrategy& shipped : lab::ShippedStrategies()) {
            // With shippedToo false, as Check calls it, a shipped name that is not a file is
            // reported as missing.
            if (shippedToo && shipped.Name == argument) {
                text = std::string(shipped.Text);
                found = true;
            }
        }
        if (!found) {
            std::fprintf(stderr, "%s: no such file%s\n", argument.c_str(),
                         shippedToo ? " or shipped strategy (ruxo-lab list shows them)" : "");
            return false;
        }
    }
    lab::ParseError error;
    if (!lab::ParseStrategy(text, strategy, error)) {
        std::fprintf(stderr, "%s:%d:%d: %s\n", argument.c_str(), error.Line, error.Column,
                     error.Message.c_str());
        return false;
    }
    // Filled in after parsing, so that a name given in the text wins over the file's.
    if (strategy.Name.empty()) {
        strategy.Name = name;
    }
    return true;
}

int Check(const std::vector<std::string>& files) {
    if (files.empty()) {
        BadUsage("check: name at least one strategy file");
    }
    int status = 0;
    for (const std::string& file : files) {
        Strategy strategy;
        if (!LoadStrategy(file, false, strategy)) {
            // The loop continues, so one call reports a fault for every bad file and not just for
            // the first.
            status = 1;
        }
    }
    return status;
}

// The progress line on a terminal: sessions done, rolls a second, time left.
class ProgressLine {
public:
    // The clock starts when the object is made, so it should be made right before the sessions are
    // played.
    explicit ProgressLine(bool shown, std::int64_t sessions) : Shown(shown), Sessions(sessions) {}
    ~ProgressLine() {
        // The line is erased only if one was drawn, which keeps escape codes out of a redirected
        // standard error.
        if (Drawn) {
            std::fputs("\r\033[K", stderr);
        }
    }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void Report(std::int64_t done, std::int64_t rolls) {
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
        // A run shorter than about a second shows nothing.
        if (!Shown || elapsed < 1.0 || done == 0) {
            return;
        }
        // Assumes the remaining sessions take as long as the finished ones: 250 of 1000 done after
        // 10 s leaves 10 * 750 / 250 = 30 s. The test above also keeps done = 0 away from this
        // division.
        const double left = elapsed * static_cast<double>(Sessions - done) / static_cast<double>(done);
        // The carriage return overwrites the previous line, and the code at the end erases what a
        // longer one left behind.
        std::fprintf(stderr, "\r%lld of %lld sessions  %.2f million rolls/s  %.0f s left\033[K",
                     static_cast<long long>(done), static_cast<long long>(Sessions),
                     static_cast<double>(rolls) / elapsed / 1e6, left);
        Drawn = true;
    }

private:
    bool Shown;
    std::int64_t Sessions;
    bool Drawn = false;
    std::chrono::steady_clock::time_point Start = std::chrono::steady_clock::now();
};

// Reads all shards, checks that they belong to one run, and adds them up in the order of their
// sessions. The files may be named in any order, and the first fault ends the merge before
// anything is written.
int Merge(const std::vector<std::string>& files, const Outputs& outputs) {
    if (files.empty()) {
        BadUsage("merge: name the results files of the shards");
    }
    std::vector<lab::RunRecord> shards(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string text;
        std::string error;
        if (!ReadFile(files[i], text)) {
            std::fprintf(stderr, "%s: cannot read it\n", files[i].c_str());
            return 1;
        }
        if (!lab::ReadRunJson(text, shards[i], error)) {
            std::fprintf(stderr, "%s: %s\n", files[i].c_str(), error.c_str());
            return 1;
        }
        // Comparing with the first shard is enough to tie all of them to the same run.
        if (i > 0 && !lab::SameRun(shards[0], shards[i])) {
            std::fprintf(stderr, "%s: a shard of another run than %s (strategies, rules or options differ)\n",
                         files[i].c_str(), files[0].c_str());
            return 1;
        }
    }
    // Positions are sorted and not the records, so that files[order[k]] still names the right file
    // in a message.
    std::vector<std::size_t> order(files.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(), [&shards](std::size_t a, std::size_t b) {
        return shards[a].Options.FirstSession < shards[b].Options.FirstSession;
    });
    lab::RunRecord merged = shards[order[0]];
    for (std::size_t k = 1; k < order.size(); ++k) {
        const lab::RunRecord& shard = shards[order[k]];
        // The session after the last one merged so far. When the first shard holds sessions 0 to
        // 499, the next must start at 500: a start of 400 would count sessions twice and 600 would
        // leave some out.
        const std::int64_t expected = merged.Options.FirstSession + merged.Options.Sessions;
        if (shard.Options.FirstSession != expected) {
            std::fprintf(stderr,
                         "%s: its sessions start at %lld, where %lld was expected: shards must follow "
                         "each other without gaps or overlaps\n",
                         files[order[k]].c_str(), static_cast<long long>(shard.Options.FirstSession),
                         static_cast<long long>(expected));
            return 1;
        }
        // Growing the count also moves the start expected of the next shard.
        merged.Options.Sessions += shard.Options.Sessions;
        for (std::size_t i = 0; i < merged.Results.size(); ++i) {
            // Results are matched by position, so the shards must list their strategies in the
            // same order.
            lab::Combine(merged.Results[i], shard.Results[i]);
        }
    }
    // Without --json the merged JSON itself goes to standard output, and the report is left out so
    // that the output can be piped on as it is.
    if (outputs.Json.empty()) {
        std::fputs(lab::RunJson(merged).c_str(), stdout);
        return 0;
    }
    if (!outputs.Quiet) {
        std::fputs(lab::ReportText(merged).c_str(), stdout);
    }
    return WriteOutputs(merged, outputs) ? 0 : 1;
}

// Takes the value of an option given as "--name value" or "--name=value".
std::string ValueOf(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
                    const std::string& inline_value, bool hasInline) {
    // The part after the equals sign may be empty; "--json=" thus means no JSON file.
    if (hasInline) {
        return inline_value;
    }
    if (i + 1 >= args.size()) {
        BadUsage(name + ": a value is missing");
    }
    // Advances the caller's index, so that the loop in Run does not read the value again as a name
    // or option.
    return args[++i];
}

// Parses the arguments of both run and merge. Names and options may be mixed, and a repeated
// option keeps its last value.
int Run(const std::vector<std::string>& args, bool merging) {
    RunOptions options;
    Outputs outputs;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.rfind("--", 0) != 0) {
            names.push_back(arg);
            continue;
        }
        const std::size_t equals = arg.find('=');
        // "--seed=7" splits into "--seed" and "7". Without an equals sign substr takes the whole
        // argument.
        const std::string name = arg.substr(0, equals);
        const bool hasInline = equals != std::string::npos;
        const std::string inlineValue = hasInline ? arg.substr(equals + 1) : "";
        // Fetched only when called, so an option without a value, such as --quiet, does not
        // swallow the argument after it.
        const auto value = [&] { return ValueOf(args, i, name, inlineValue, hasInline); };
        constexpr std::int64_t Most32 = std::numeric_limits<std::int32_t>::max();
        constexpr std::int64_t Most64 = std::numeric_limits<std::int64_t>::max();
        if (name == "--json") {
            outputs.Json = value();
        } else if (name == "--quiet" && !hasInline) {
            // "--quiet=..." does not reach this branch and ends as an unknown option.
            outputs.Quiet = true;
        } else if (merging) {
            // Standing behind --json and --quiet, this refuses every other option for merge, so
            // the branches below serve run alone.
            BadUsage("merge: unknown option " + name + " (merge takes --json FILE)");
        } else if (name == "--svg") {
            outputs.Svg = value();
        } else if (name == "--png") {
            outputs.Png = value();
        } else if (name == "--sessions") {
            // Half the 64-bit range, here and for --first-session, lets the sum of first session
            // and sessions still fit in 64 bits.
            options.Sessions = WholeNumber(name, value(), 1, Most64 / 2);
        } else if (name == "--rolls") {
            options.Table.Rolls = WholeNumber(name, value(), 1, Most64 / 2);
        } else if (name == "--bankroll") {
            options.Table.Bankroll = static_cast<std::int32_t>(WholeNumber(name, value(), 1, Most32));
        } else if (name == "--seed") {
            options.Seed = static_cast<std::uint64_t>(WholeNumber(name, value(), 0, Most64));
        } else if (name == "--jobs") {
            options.Jobs = static_cast<int>(WholeNumber(name, value(), 1, 1024));
        } else if (name == "--odds") {
            // The upper bound of 100 keeps the value within the eight bits it is cast to.
            options.Table.OddsMultiple = static_cast<std::uint8_t>(WholeNumber(name, value(), 1, 100));
        } else if (name == "--minimum") {
            options.Table.Minimum = static_cast<std::int32_t>(WholeNumber(name, value(), 1, Most32));
        } else if (name == "--first-session") {
            options.FirstSession = WholeNumber(name, value(), 0, Most64 / 2);
        } else if (name == "--dice") {
            const std::string dice = value();
            if (dice != "fast" && dice != "game") {
                BadUsage("--dice: expected fast or game, not '" + dice + "'");
            }
            options.Table.Dice = dice == "fast" ? lab::DiceKind::Fast : lab::DiceKind::Game;
        } else if (name == "--working") {
            const std::string working = value();
            if (working != "on" && working != "off") {
                BadUsage("--working: expected on or off, not '" + working + "'");
            }
            options.Table.BetsWorkOnCome = working == "on" ? 1 : 0;
        } else {
            BadUsage("unknown option " + name);
        }
    }
    // Tested once all options are known and before any file is read or session played.
    CheckWritable("--json", outputs.Json);
    CheckWritable("--svg", outputs.Svg);
    CheckWritable("--png", outputs.Png);
    if (merging) {
        return Merge(names, outputs);
    }
    if (names.empty()) {
        BadUsage("run: name at least one strategy (a file, or one of ruxo-lab list)");
    }
    std::vector<Strategy> strategies(names.size());
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // All strategies are loaded before the first is played, so a fault in the last one costs
        // no playing time.
        if (!LoadStrategy(names[i], true, strategies[i])) {
            return 1;
        }
        // Collected in the order of the command line for the hash that goes into the record.
        texts.push_back(strategies[i].Text);
    }
    // At most one checkpoint a roll: 40 rolls get 40 checkpoints, 1000 rolls get 100.
    options.Table.Checkpoints = static_cast<int>(options.Table.Rolls < 100 ? options.Table.Rolls : 100);
    // The product is taken in double because the two counts may overflow 64 bits when multiplied.
    // A million sessions of 1000 rolls stay below 2^31; three million exceed it and draw the
    // warning, but the run goes on.
    if (options.Table.Dice == lab::DiceKind::Game &&
        static_cast<double>(options.Sessions) * static_cast<double>(options.Table.Rolls) > 2147483648.0) {
        std::fputs("ruxo-lab: warning: the game's generator repeats its rolls after 2^31 of them; this run "
                   "can roll more, and its sessions may replay each other's dice\n",
                   stderr);
    }
    lab::RunRecord record;
    record.Options = options;
    record.SourceHash = lab::SourceHashOf(texts);
    // Shown only when standard error is a terminal. The report goes to standard output, so
    // redirecting that one leaves the progress visible.
    ProgressLine progress(!outputs.Quiet && isatty(STDERR_FILENO) != 0, options.Sessions);
    // The callback holds progress by reference, so progress must outlive this call.
    record.Results =
        lab::RunSessions(strategies, options, [&progress](std::int64_t done, std::int64_t rolls) {
            progress.Report(done, rolls);
        });
    for (const Strategy& strategy : strategies) {
        record.Names.push_back(strategy.Name);
    }
    if (!outputs.Quiet) {
        // Printed before the files are written, so the figures of a long run are on the screen
        // even if an output then fails.
        std::fputs(lab::ReportText(record).c_str(), stdout);
    }
    return WriteOutputs(record, outputs) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        BadUsage("name a command: list, check, run or merge");
    }
    const std::string& command = args[0];
    // The arguments without the command, which is how List, Check and Run expect them.
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (command == "--help" || command == "-h") {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (command == "--version") {
        std::puts("ruxo-lab " RUXO_VERSION);
        return 0;
    }
    if (command == "list") {
        if (!rest.empty()) {
            BadUsage("list takes no arguments");
        }
        return List();
    }
    if (command == "check") {
        return Check(rest);
    }
    if (command == "run" || command == "merge") {
        return Run(rest, command == "merge");
    }
    BadUsage("unknown command '" + command + "'");
}
