// The linear congruential dice generator, the roll animation and the histogram of totals.
#include "rules/dice.h"

#include "rules/announcements.h"
#include "rules/session_figures.h"
#include "rules/settlement.h"
#include "rules/table_services.h"
#include "rules/table_state.h"

#include <cstddef>

namespace rules {

namespace {

constexpr int FrameCount = 15;
// A 20 Hz tick of the speaker that lasts until the next timer tick paces each frame.
constexpr int ClickFrequency = 20;
constexpr int ClickExtraTicks = 0;

} // namespace

void SeedGenerator() {
    GeneratorState = TicksSinceMidnight();
}

int NextRandom(std::uint16_t count) {
    GeneratorState = GeneratorState * 1103515245u + 12345u;
    const std::uint32_t high = GeneratorState >> 16;
    // Scaled from the high bits, never a remainder: the low bits of this generator are poor.
    return static_cast<int>((static_cast<std::uint32_t>(count) * high) >> 16);
}

void RollDice() {
    for (int frame = 0; frame < FrameCount; ++frame) {
        TableState.DieFace1 = static_cast<std::uint8_t>(NextRandom(6));
        TableState.DieFace2 = static_cast<std::uint8_t>(NextRandom(6));
        DrawDice(TableState.DieFace1, TableState.DieFace2);
        if (TableState.SoundEnabled == 1) {
            SoundTone(ClickFrequency, ClickExtraTicks);
        }
    }
    SettleThrow(TableState.DieFace1, TableState.DieFace2);
}

void SettleThrow(int face1, int face2) {
    const BetLedger before = TableState.Bets;
    const std::int32_t cashBefore = TableState.Cash;
    const int pointBefore = TableState.Point;
    SessionFigures.WonOnRoll = 0;
    TableState.DieFace1 = static_cast<std::uint8_t>(face1);
    TableState.DieFace2 = static_cast<std::uint8_t>(face2);
    TableState.DiceTotal = face1 + face2 + 2;
    ++TableState.RollHistogram[static_cast<std::size_t>(face1 + face2)];
    AnnounceRoll();
    SettleRoll();
    CountSettledRoll(before, cashBefore, pointBefore);
}

} // namespace rules
