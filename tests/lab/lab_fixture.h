// Runs strategies given as text through the lab, as the program does.
#pragma once

#include "lab/run.h"
#include "lab/strategy_parser.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace lab_test {

// Parses strategy texts, fills in the run options from three numbers and plays the sessions. A
// text that does not parse is a non-fatal failure, so Run still goes on with whatever strategy
// Parsed hands back.
inline lab::Strategy Parsed(const std::string& text) {
    lab::Strategy strategy;
    lab::ParseError error;
    EXPECT_TRUE(lab::ParseStrategy(text, strategy, error))
        << text << "\n"
        << error.Line << ":" << error.Column << ": " << error.Message;
    return strategy;
}

inline lab::RunOptions Options(std::int64_t sessions, std::int64_t rolls, std::int32_t bankroll) {
    lab::RunOptions options;
    options.Sessions = sessions;
    options.Table.Rolls = rolls;
    options.Table.Bankroll = bankroll;
    // A run shorter than 20 rolls gets one checkpoint a roll: 3 rolls give 3, 200 give 20.
    options.Table.Checkpoints = rolls < 20 ? static_cast<int>(rolls) : 20;
    return options;
}

inline std::vector<lab::Totals> Run(const std::vector<std::string>& texts, const lab::RunOptions& options) {
    std::vector<lab::Strategy> strategies;
    for (const std::string& text : texts) {
        strategies.push_back(Parsed(text));
    }
    return lab::RunSessions(strategies, options, nullptr);
}

} // namespace lab_test
