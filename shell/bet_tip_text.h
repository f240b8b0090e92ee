// The text of a bet tip: what the bet under the pointer is, what is on it and how it stands now.
#pragma once

#include <string>
#include <vector>

namespace shell {

// A win of Times to Per.
struct Ratio {
    int Times = 0;
    int Per = 1;
};
// What the odds behind a point pay (lay: the odds laid against it).
Ratio OddsRatio(int point, bool lay);

// The lines of the tip of a region, as the hit test names it, from the table state as it stands;
// empty for a region that takes no bet.
std::vector<std::string> BetTipLines(int regionId);

} // namespace shell
