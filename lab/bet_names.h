// The bets a strategy can name: the catalogue's names, "Place ..." for the place bets, and the
// groups of come and don't bets that stand on the numbers.
#pragma once

#include "lab/strategy.h"

#include <string>
#include <vector>

namespace lab {

struct BetName {
    std::string Words; // lower case, one blank between words
    BetSet Bets = 0;
    bool CanBet = true; // false for bets the table moves there itself
};

// Every name, longest first, so that "Pass Line Odds" is found before "Pass Line".
const std::vector<BetName>& BetNames();
// Every bet of the catalogue.
BetSet AllBets();

} // namespace lab
