// The dice generator and the roll.
#pragma once

#include <cstdint>

namespace rules {

// Seeds GeneratorState from the timer ticks since midnight; done once, before the game starts.
void SeedGenerator();
// Advances GeneratorState one step and returns a number 0..count - 1 from its high bits.
int NextRandom(std::uint16_t count);
// Tumbles the dice for fifteen frames, counts the total and settles the roll.
void RollDice();
// The dice come to rest on faces 0..5: the total is counted, the roll settled and its figures
// counted.
void SettleThrow(int face1, int face2);

} // namespace rules
