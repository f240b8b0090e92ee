// The results file: the figures a reader wants, and the exact sums a merge needs.
#include "lab/run_file.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace lab {
namespace {

using Json = nlohmann::ordered_json;

// The second argument is the hash so far, which lets calls be chained: Fnv(b, Fnv(a)) gives the
// same value as hashing a followed directly by b. An empty text returns the hash it was given.
std::uint64_t Fnv(std::string_view text, std::uint64_t hash = 14695981039346656037u) {
    for (char c : text) {
        // The cast keeps a byte above 127 from being sign-extended where char is signed, which
        // would give other hashes there. The product wraps modulo 2^64, as unsigned arithmetic
        // may.
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    }
    return hash;
}

// Pads with zeros so that each hash has 16 digits: 255 becomes 00000000000000ff. The 17th char
// holds the terminating zero.
std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// 128-bit sums are written as decimal strings: JSON numbers stop at 64 bits.
std::string WideText(__int128 value) {
    const bool negative = value < 0;
    // Negated after the cast to unsigned, because the magnitude of the lowest value, 2^127, does
    // not fit the signed type.
    unsigned __int128 magnitude =
        negative ? -static_cast<unsigned __int128>(value) : static_cast<unsigned __int128>(value);
    std::string digits;
    // Digits come out lowest first and go in at the front: 305 yields 5, 0, 3. The test stands at
    // the end so that zero still writes one digit.
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    return negative ? "-" + digits : digits;
}

// Takes what WideText writes, an optional minus and then digits alone. An empty text and a lone
// "-" fail, as do spaces and a plus sign. The value is assigned only on success, so false leaves
// the caller's old one in place.
bool ReadWide(const std::string& text, __int128& value) {
    std::size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
    if (i == text.size() || text.size() > 41) {
        return false;
    }
    unsigned __int128 magnitude = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        magnitude = magnitude * 10 + static_cast<unsigned>(text[i] - '0');
    }
    value = text[0] == '-' ? -static_cast<__int128>(magnitude) : static_cast<__int128>(magnitude);
    return true;
}

Json HistogramJson(const Histogram& histogram) {
    // Made an array at once, so that an empty histogram is written as [] and not as null.
    Json rows = Json::array();
    for (const auto& [value, count] : histogram) {
        rows.push_back({value, count});
    }
    return rows;
}

// A row that is no pair of numbers throws, and ReadRunJson catches it. If a value appears twice,
// the later count replaces the earlier one.
Histogram ReadHistogram(const Json& rows) {
    Histogram histogram;
    for (const Json& row : rows) {
        histogram[row.at(0).get<std::int64_t>()] = row.at(1).get<std::int64_t>();
    }
    return histogram;
}

// Serves three callers: RunJson writes it, RunHashOf hashes its text and SameRun compares it. A
// new option must be added here to count in any of them, and in ReadRunJson to survive a merge.
// Renaming or reordering keys changes the run hashes.
Json OptionsJson(const RunOptions& options) {
    const TableSettings& table = options.Table;
    return Json{{"sessions", options.Sessions},
                {"first_session", options.FirstSession},
                {"rolls", table.Rolls},
                {"bankroll", table.Bankroll},
                {"seed", options.Seed},
                {"dice", table.Dice == DiceKind::Fast ? "fast" : "game"},
                {"working", table.BetsWorkOnCome != 0},
                {"odds", table.OddsMultiple},
                {"minimum", table.Minimum},
                {"checkpoints", table.Checkpoints}};
}

// Writes derived figures beside the totals they come from. ReadStrategy takes back only the
// totals, so edge, percentiles and shares are worked out afresh whenever merged totals are
// written.
Json StrategyJson(const std::string& name, const Totals& totals) {
    const Summary summary = Summarise(totals);
    // With no sessions the shares below are divided by 1, which avoids 0/0.
    const double sessions = totals.Sessions > 0 ? static_cast<double>(totals.Sessions) : 1.0;
    Json percentiles = Json::object();
    for (std::size_t i = 0; i < ReportedPercentiles.size(); ++i) {
        percentiles["p" + std::to_string(ReportedPercentiles[i])] = summary.Percentiles[i];
    }
    Json bands = Json::array();
    for (const Histogram& band : totals.Bands) {
        Json row = Json::object();
        for (int p : {5, 25, 50, 75, 95}) {
            // The histogram's values count bins, so the percentile is scaled back: bin 40 at a
            // width of 5 is written as 200.
            row["p" + std::to_string(p)] = Percentile(band, totals.Sessions, p) * totals.BinWidth;
        }
        bands.push_back(row);
    }
    Json checkpoints = Json::array();
    // The same bands again, now as unscaled counts, since percentiles of two shards cannot be
    // added but counts can.
    for (const Histogram& band : totals.Bands) {
        checkpoints.push_back(HistogramJson(band));
    }
    return Json{
        {"name", name},
        {"rolls", totals.Rolls},
        {"sessions", totals.Sessions},
        {"decisions", totals.Decisions},
        {"action", totals.Action},
        {"net", totals.Net},
        {"edge",
         {{"realised", summary.Realised},
          {"exact", summary.Exact},
          {"standard_error", summary.StandardError},
          {"ci95", {summary.Low, summary.High}}}},
        {"bankroll_percentiles", percentiles},
        {"risk_of_ruin", static_cast<double>(totals.Ruined) / sessions},
        {"reached_goal", static_cast<double>(totals.ReachedGoal) / sessions},
        {"max_drawdown", totals.MaxDrawdown},
        {"refused_bets", totals.Refused},
        {"cash_limit_sessions", totals.CashLimit},
        {"bankroll_bands", bands},
        {"sums",
         {{"net_squares", WideText(totals.NetSquares)},
          {"action_squares", WideText(totals.ActionSquares)},
          {"net_times_action", WideText(totals.NetTimesAction)},
          {"expected_loss_micros", WideText(totals.ExpectedMicros)},
          {"ruined", totals.Ruined},
          {"reached_goal", totals.ReachedGoal},
          {"bin_width", totals.BinWidth},
          {"finals", HistogramJson(totals.Finals)},
          {"checkpoints", checkpoints}}},
    };
}

// A missing key or a value of the wrong type throws; false means that one of the four wide sums is
// not written in digits. Either way totals may be half filled and must be dropped.
bool ReadStrategy(const Json& entry, std::string& name, Totals& totals) {
    const Json& sums = entry.at("sums");
    name = entry.at("name").get<std::string>();
    totals.Sessions = entry.at("sessions").get<std::int64_t>();
    totals.Rolls = entry.at("rolls").get<std::int64_t>();
    totals.Decisions = entry.at("decisions").get<std::int64_t>();
    totals.Action = entry.at("action").get<std::int64_t>();
    totals.Net = entry.at("net").get<std::int64_t>();
    totals.Refused = entry.at("refused_bets").get<std::int64_t>();
    totals.CashLimit = entry.at("cash_limit_sessions").get<std::int64_t>();
    totals.MaxDrawdown = entry.at("max_drawdown").get<std::int64_t>();
    totals.Ruined = sums.at("ruined").get<std::int64_t>();
    // The entry has a reached_goal of its own, but that is a share of the sessions, such as 0.25.
    // The count is the one under sums.
    totals.ReachedGoal = sums.at("reached_goal").get<std::int64_t>();
    totals.BinWidth = sums.at("bin_width").get<std::int64_t>();
    totals.Finals = ReadHistogram(sums.at("finals"));
    totals.Bands.clear();
    for (const Json& band : sums.at("checkpoints")) {
        totals.Bands.push_back(ReadHistogram(band));
    }
    return ReadWide(sums.at("net_squares").get<std::string>(), totals.NetSquares) &&
           ReadWide(sums.at("action_squares").get<std::string>(), totals.ActionSquares) &&
           ReadWide(sums.at("net_times_action").get<std::string>(), totals.NetTimesAction) &&
           ReadWide(sums.at("expected_loss_micros").get<std::string>(), totals.ExpectedMicros);
}

} // namespace

// Chains the rules version, then each text followed by a separator. Without the separator, the
// texts "ab", "c" and "a", "bc" would hash alike. The order of the texts counts.
std::string SourceHashOf(const std::vector<std::string>& texts) {
    std::uint64_t hash = Fnv(RUXO_RULES_VERSION);
    for (const std::string& text : texts) {
        hash = Fnv("\n--\n", Fnv(text, hash));
    }
    return Hex(hash);
}

// Sessions and FirstSession are among the options hashed, so shards of one run normally have
// different run hashes; SameRun is the test for shards.
std::string RunHashOf(const RunRecord& record) {
    return Hex(Fnv(OptionsJson(record.Options).dump(), Fnv(record.SourceHash)));
}

bool SameRun(const RunRecord& a, const RunRecord& b) {
    RunOptions left = a.Options;
    RunOptions right = b.Options;
    // Blanked in the copies only, so that sessions 0 to 999 and 1000 to 1999 of one seed still
    // match.
    left.Sessions = right.Sessions = 0;
    left.FirstSession = right.FirstSession = 0;
    return a.SourceHash == b.SourceHash && a.Names == b.Names && OptionsJson(left) == OptionsJson(right);
}

std::string RunJson(const RunRecord& record) {
    Json file = Json{{"program", "ruxo-lab " RUXO_VERSION},
                     {"rules_version", RUXO_RULES_VERSION},
                     {"run_hash", RunHashOf(record)},
                     {"source_hash", record.SourceHash},
                     {"options", OptionsJson(record.Options)}};
    // A single result is laid flat into the file's top level; any other number goes into a list.
    // Names and Results are paired by index and must be equally long.
    if (record.Results.size() == 1) {
        file.update(StrategyJson(record.Names[0], record.Results[0]));
    } else {
        Json list = Json::array();
        for (std::size_t i = 0; i < record.Results.size(); ++i) {
            list.push_back(StrategyJson(record.Names[i], record.Results[i]));
        }
        file["strategies"] = list;
    }
    return file.dump(2) + "\n";
}

bool ReadRunJson(std::string_view text, RunRecord& record, std::string& error) {
    // The last argument turns parse exceptions off, so bad text comes back as a discarded value,
    // tested next. Testing for an object as well refuses valid JSON such as a bare list.
    const Json file = Json::parse(text, nullptr, false);
    if (file.is_discarded() || !file.is_object()) {
        error = "not a JSON file";
        return false;
    }
    try {
        // Tested before the record is touched. Later failures can leave the record partly
        // overwritten, so it is to be used only after true.
        if (file.at("rules_version").get<std::string>() != RUXO_RULES_VERSION) {
            error = "written with other rules (" + file.at("rules_version").get<std::string>() + ")";
            return false;
        }
        const Json& options = file.at("options");
        record.Options.Sessions = options.at("sessions").get<std::int64_t>();
        record.Options.FirstSession = options.at("first_session").get<std::int64_t>();
        record.Options.Seed = options.at("seed").get<std::uint64_t>();
        TableSettings& table = record.Options.Table;
        table.Rolls = options.at("rolls").get<std::int64_t>();
        table.Bankroll = options.at("bankroll").get<std::int32_t>();
        table.Dice = options.at("dice").get<std::string>() == "game" ? DiceKind::Game : DiceKind::Fast;
        table.BetsWorkOnCome = options.at("working").get<bool>() ? 1 : 0;
        table.OddsMultiple = options.at("odds").get<std::uint8_t>();
        table.Minimum = options.at("minimum").get<std::int32_t>();
        table.Checkpoints = options.at("checkpoints").get<int>();
        record.SourceHash = file.at("source_hash").get<std::string>();
        record.Names.clear();
        record.Results.clear();
        const bool several = file.contains("strategies");
        // A file with one strategy is itself the entry, so it is wrapped in a list and one loop
        // reads both forms.
        const Json single = Json::array({file});
        for (const Json& entry : several ? file.at("strategies") : single) {
            std::string name;
            Totals totals;
            if (!ReadStrategy(entry, name, totals)) {
                error = "a sum is not a whole number";
                return false;
            }
            record.Names.push_back(name);
            record.Results.push_back(std::move(totals));
        }
    } catch (const Json::exception& fault) {
        // Reached when a key is absent or has the wrong type, as in valid JSON from another
        // program.
        error = std::string("not a results file of ruxo-lab: ") + fault.what();
        return false;
    }
    return true;
}

} // namespace lab
