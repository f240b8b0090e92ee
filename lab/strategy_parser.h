// Reads the strategy language: one rule a line, bets named as the table shows them.
#pragma once

#include "lab/strategy.h"

#include <string>
#include <string_view>

namespace lab {

struct ParseError {
    int Line = 0;
    int Column = 0;
    std::string Message;
};

// Fills strategy from text, or says where the first fault is and returns false.
bool ParseStrategy(std::string_view text, Strategy& strategy, ParseError& error);

} // namespace lab
