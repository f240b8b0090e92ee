// The shipped strategies. Each names itself and says in one line what it does.
#include "lab/shipped_strategies.h"

namespace lab {

namespace {

// Each text starts right after the opening parenthesis, so its first line is the name line with no
// blank before it, and that name must match the one beside it. Rules run in the order written,
// before each roll, and that order matters. In martingale the lines for a lost or won bet come
// before the come-out bet: after losing $10 the stake becomes 20 first, and then $20 is bet. Odds
// in units follow the base bet, so 2 units behind $10 are $20, and would grow with it if the pass
// line were raised.
constexpr ShippedStrategy Shipped[] = {
    {"pass-line", R"(name pass-line
summary Pass line $10, flat
on come-out: bet Pass Line $10
)"},
    {"pass-odds", R"(name pass-odds
summary Pass line $10 with 2x odds
on come-out: bet Pass Line $10
on point set: bet Pass Line Odds 2 units
)"},
    {"pass-odds-stops", R"(name pass-odds-stops
summary Pass line $10 with 2x odds, leaving $200 up or $300 down
on come-out: bet Pass Line $10
on point set: bet Pass Line Odds 2 units
stop at win 200
stop at loss 300
)"},
    {"dont-pass", R"(name dont-pass
summary Don't pass $10, flat
on come-out: bet Don't Pass $10
)"},
    {"dont-lay", R"(name dont-lay
summary Don't pass $10 laying 2x odds
on come-out: bet Don't Pass $10
on point set: bet Don't Odds 2 units
)"},
    {"iron-cross", R"(name iron-cross
summary Iron Cross: field $5 and place 5, 6 and 8 while a point is on
on roll if point > 0: bet Field $5, bet Place Five $5, bet Place Six $6, bet Place Eight $6
)"},
    {"place-6-8", R"(name place-6-8
summary Place 6 and 8 for $12 each once the point is on
on roll if point > 0: bet Place Six $12, bet Place Eight $12
)"},
    {"place-inside", R"(name place-inside
summary $22 inside: place 5, 6, 8 and 9 once the point is on
on roll if point > 0: bet Place Five $5, bet Place Six $6, bet Place Eight $6, bet Place Nine $5
)"},
    {"three-point-molly", R"(name three-point-molly
summary Three-point Molly: pass line and two come bets of $10, each with 2x odds
on come-out: bet Pass Line $10
on point set: bet Pass Line Odds 2 units
on roll if point > 0 and count Come Numbers < 2: bet Come $10
on roll if point > 0: bet Come Odds 2 units
)"},
    {"martingale", R"(name martingale
summary Martingale: pass line from $10, doubled after a loss, back to $10 after a win
let stake = 10
on bet lost Pass Line: set stake = stake * 2
on bet won Pass Line: set stake = 10
on come-out: bet Pass Line stake
winner Pass Line: back
)"},
    {"big-six-eight", R"(name big-six-eight
summary Big Six and Big Eight $5 each, put down on the come-out
on come-out: bet Big Six $5, bet Big Eight $5
)"},
    {"field-parlay", R"(name field-parlay
summary Field $5, a win let ride twice and then taken back
on roll: bet Field $5
winner Field: parlay if wins < 2
winner Field: back
)"},
    {"hardways", R"(name hardways
summary $1 on each hardway while the point is on
on roll if point > 0: bet Hard Four $1, bet Hard Six $1, bet Hard Eight $1, bet Hard Ten $1
)"},
    {"pass-come-odds", R"(name pass-come-odds
summary Pass line and a come bet every roll of the point, $5 each with 2x odds
on come-out: bet Pass Line $5
on point set: bet Pass Line Odds 2 units
on roll if point > 0: bet Come $5, bet Come Odds 2 units
)"},
};

} // namespace

// The span refers to the constant array above, so it stays valid for the whole program and nothing
// is copied. Its length comes from the array: a new entry needs no count changed.
std::span<const ShippedStrategy> ShippedStrategies() {
    return Shipped;
}

} // namespace lab
