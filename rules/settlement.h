// Settling every bet after a roll, and moving the point.
#pragma once

#include <cstdint>

namespace rules {

// Whether the bets that are off on the come-out roll work on it: only a setting of 1 makes them,
// whatever else a settings file may hold.
bool BetsWorkOnComeOut();
// Whether those bets act on the coming roll: with a point, or when they work on the come-out.
bool NumberBetsWork();

// Settles the roll in DiceTotal: the point statistics, the twelve resolvers in their fixed order
// (none while AllBetsOff is 1), the point, the status line and the odds menu items.
void SettleRoll();

// Line bets, in the order SettleRoll runs them.
void SettlePassLine();
void SettleComeNumbers();
void SettleComeBox();
void SettleDontNumbers();
void SettleDontComeBox();
void SettleDontPassBox();
// Clears the table on a seven that counts: a seven-out, or any seven while bets work on the come-out.
void SweepOnSeven();
// Establishes the point, or takes it down on a seven or when it is made; moves the puck.
void UpdatePoint();

// Number bets.
void SettlePlaceBets();
void SettleBigSixEight();
void SettleHardways();

// One-roll bets.
void SettleField();
void SettleOneRollBets();

// The odds against a point number being rolled before a seven, Against to For; 0 to 1 for a total
// that is no point. Odds behind a bet are paid at these, lay odds at their inverse.
struct TrueOdds {
    int Against = 0;
    int For = 1;
};
TrueOdds TrueOddsAgainst(int number);

// Pays a winning odds bet on number at true odds, the bet coming back with the win, into Cash.
void PayOdds(std::int32_t amount, int number);
// The same for lay odds behind a don't bet.
void PayLayOdds(std::int32_t amount, int number);

} // namespace rules
