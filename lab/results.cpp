// Adding sessions to the sums, and the figures made of them.
#include "lab/results.h"

#include <cmath>

namespace lab {

Totals EmptyTotals(const TableSettings& settings) {
    Totals totals;
    // One hundredth of the starting bankroll, but at least a dollar: 1000 gives bins of 10, and 50
    // gives bins of 1.
    totals.BinWidth = settings.Bankroll / 100 > 1 ? settings.Bankroll / 100 : 1;
    totals.Bands.resize(static_cast<std::size_t>(settings.Checkpoints));
    return totals;
}

namespace {

// Rounded to the nearest millionth of a dollar, so that the sums add exactly in any order.
__int128 Micros(double dollars) {
    return static_cast<__int128>(std::llround(dollars * 1e6));
}

// Division that rounds down, where C++ rounds towards zero. With a width of 10, -5 goes to bin -1
// and not in with 5 in bin 0, while -10 divides evenly and stays at -1.
std::int64_t BinOf(std::int64_t value, std::int64_t width) {
    const std::int64_t bin = value / width;
    return value < 0 && bin * width != value ? bin - 1 : bin;
}

} // namespace

void AddSession(Totals& totals, const SessionResult& session) {
    ++totals.Sessions;
    totals.Rolls += session.Rolls;
    totals.Decisions += session.Decisions;
    totals.Action += session.Action;
    totals.Net += session.Net;
    totals.Refused += session.Refused;
    totals.Ruined += session.Ruined ? 1 : 0;
    totals.ReachedGoal += session.ReachedGoal ? 1 : 0;
    totals.CashLimit += session.HitCashLimit ? 1 : 0;
    totals.MaxDrawdown = session.MaxDrawdown > totals.MaxDrawdown ? session.MaxDrawdown : totals.MaxDrawdown;
    // Widened before multiplying, since a product can outgrow 64 bits: 5 billion squared is
    // 2.5e19, and the limit is about 9.2e18.
    const __int128 net = session.Net;
    const __int128 action = session.Action;
    totals.NetSquares += net * net;
    totals.ActionSquares += action * action;
    totals.NetTimesAction += net * action;
    totals.ExpectedMicros += Micros(session.ExpectedLoss);
    ++totals.Finals[session.Final];
    // Percentiles of a band are taken out of Sessions entries, so a session should bring a
    // bankroll for every checkpoint.
    for (std::size_t k = 0; k < totals.Bands.size() && k < session.Bankrolls.size(); ++k) {
        ++totals.Bands[k][BinOf(session.Bankrolls[k], totals.BinWidth)];
    }
}

// Everything adds up except MaxDrawdown, which is a maximum. Bins are added by number, so both
// sides must have the same BinWidth and checkpoints, as they do when EmptyTotals made them from
// the same settings.
void Combine(Totals& totals, const Totals& more) {
    totals.Sessions += more.Sessions;
    totals.Rolls += more.Rolls;
    totals.Decisions += more.Decisions;
    totals.Action += more.Action;
    totals.Net += more.Net;
    totals.Refused += more.Refused;
    totals.Ruined += more.Ruined;
    totals.ReachedGoal += more.ReachedGoal;
    totals.CashLimit += more.CashLimit;
    totals.MaxDrawdown = more.MaxDrawdown > totals.MaxDrawdown ? more.MaxDrawdown : totals.MaxDrawdown;
    totals.NetSquares += more.NetSquares;
    totals.ActionSquares += more.ActionSquares;
    totals.NetTimesAction += more.NetTimesAction;
    totals.ExpectedMicros += more.ExpectedMicros;
    for (const auto& [value, count] : more.Finals) {
        totals.Finals[value] += count;
    }
    for (std::size_t k = 0; k < totals.Bands.size() && k < more.Bands.size(); ++k) {
        for (const auto& [bin, count] : more.Bands[k]) {
            totals.Bands[k][bin] += count;
        }
    }
}

std::int64_t Percentile(const Histogram& histogram, std::int64_t count, double percent) {
    if (count == 0) {
        return 0;
    }
    // Of 10 entries, 25 percent gives 2.5 and so the third smallest. Zero percent is raised to
    // rank 1, the minimum.
    std::int64_t rank = static_cast<std::int64_t>(std::ceil(percent / 100.0 * static_cast<double>(count)));
    rank = rank < 1 ? 1 : rank;
    std::int64_t seen = 0;
    // The map runs in ascending order, so the running count reaches the rank at the value sought.
    for (const auto& [value, n] : histogram) {
        seen += n;
        if (seen >= rank) {
            return value;
        }
    }
    // Reached only if count exceeds the entries held. A histogram with a nonzero count must not be
    // empty.
    return histogram.rbegin()->first;
}

// Without action the edge figures all stay zero, but the percentiles are still filled in.
Summary Summarise(const Totals& totals) {
    Summary summary;
    if (totals.Action > 0) {
        const long double action = static_cast<long double>(totals.Action);
        // Net is the player's gain, hence the minus sign: a net of -14 on an action of 1000 is an
        // edge of 0.014.
        const long double r = -static_cast<long double>(totals.Net) / action;
        summary.Realised = static_cast<double>(r);
        summary.Exact = static_cast<double>(static_cast<long double>(totals.ExpectedMicros) / 1e6L / action);
        if (totals.Sessions >= 2) {
            // The ratio's spread from the sessions' residuals -net - r * action.
            const long double residuals = static_cast<long double>(totals.NetSquares) +
                                          2 * r * static_cast<long double>(totals.NetTimesAction) +
                                          r * r * static_cast<long double>(totals.ActionSquares);
            const long double n = static_cast<long double>(totals.Sessions);
            // Rounding can leave a sum that should be zero slightly negative, and its square root
            // would not be a number.
            const long double variance = n / (n - 1) * (residuals > 0 ? residuals : 0) / (action * action);
            summary.StandardError = static_cast<double>(std::sqrt(variance));
        }
    }
    // The normal 95 percent interval. Below two sessions the error is zero and both ends equal
    // Realised.
    summary.Low = summary.Realised - 1.96 * summary.StandardError;
    summary.High = summary.Realised + 1.96 * summary.StandardError;
    for (std::size_t i = 0; i < ReportedPercentiles.size(); ++i) {
        summary.Percentiles[i] = Percentile(totals.Finals, totals.Sessions, ReportedPercentiles[i]);
    }
    return summary;
}

} // namespace lab
