// One row per strategy: the money, the edge with its interval beside the exact one, the risk.
#include "lab/report_text.h"

#include <cstdio>

namespace lab {

namespace {

// The arguments pass through C varargs, so each must have the very type its format names: strings
// go in as char pointers and 64-bit integers as long long. A line longer than 255 characters is
// cut short.
std::string Format(const char* format, auto... values) {
    char text[256];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

} // namespace

std::string ReportText(const RunRecord& record) {
    const RunOptions& options = record.Options;
    std::string text =
        Format("%lld sessions of up to %lld rolls from $%d, seed %llu, %s dice, bets %s on the "
               "come-out\n\n",
               static_cast<long long>(options.Sessions), static_cast<long long>(options.Table.Rolls),
               options.Table.Bankroll, static_cast<unsigned long long>(options.Seed),
               options.Table.Dice == DiceKind::Fast ? "fast" : "game",
               options.Table.BetsWorkOnCome != 0 ? "working" : "off");
    // These widths must stay in step with the row format below. The interval's 19 columns are made
    // up of 9 for the low end, 3 for " .." and 7 for the high end.
    text += Format("%-20s %12s %14s %12s %9s %19s %9s %7s %9s %8s\n", "strategy", "rolls", "action", "net",
                   "edge %", "95 % interval", "exact %", "ruin %", "median $", "refused");
    for (std::size_t i = 0; i < record.Results.size(); ++i) {
        const Totals& totals = record.Results[i];
        const Summary summary = Summarise(totals);
        // With no sessions the divisor becomes 1, so the ruin column shows 0 instead of dividing
        // by zero.
        const double sessions = totals.Sessions > 0 ? static_cast<double>(totals.Sessions) : 1.0;
        // Edges and ruin are kept as fractions and turned into percent here. Percentiles[3] is the
        // median because 50 is the fourth entry of ReportedPercentiles; changing that list means
        // changing this index.
        text +=
            Format("%-20s %12lld %14lld %12lld %9.3f %9.3f ..%7.3f %9.3f %7.2f %9lld %8lld\n",
                   record.Names[i].c_str(), static_cast<long long>(totals.Rolls),
                   static_cast<long long>(totals.Action), static_cast<long long>(totals.Net),
                   100 * summary.Realised, 100 * summary.Low, 100 * summary.High, 100 * summary.Exact,
                   100 * static_cast<double>(totals.Ruined) / sessions,
                   static_cast<long long>(summary.Percentiles[3]), static_cast<long long>(totals.Refused));
        // Printed directly beneath the strategy's row, and only when at least one of its sessions
        // hit the limit.
        if (totals.CashLimit > 0) {
            text += Format(
                "  %lld sessions reached the table's 32-bit cash limit: their figures are cut off there\n",
                static_cast<long long>(totals.CashLimit));
        }
    }
    return text;
}

} // namespace lab
