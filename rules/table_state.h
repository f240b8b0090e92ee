// The one global table record: settings, money, the 50 bet slots, the last roll and the placement
// in progress.
#pragma once

#include "rules/bet_catalogue.h"
#include "rules/bet_ledger.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace rules {

struct TableRecord {
    // Settings, kept in the settings file.
    std::int32_t StartingCash = 1000;
    std::int32_t MinimumBet = 1;
    std::uint8_t OddsMultiple = 2;
    std::uint8_t SoundEnabled = 1;
    std::uint8_t BetsWorkOnCome = 0;

    // Game state.
    std::int32_t Cash = 1000;
    std::uint8_t Point = 0; // 0 on the come-out roll, else 4, 5, 6, 8, 9 or 10
    std::uint8_t AllBetsOff = 0;
    BetLedger Bets;
    std::uint8_t DieFace1 = 0; // 0 shows one pip, 5 shows six
    std::uint8_t DieFace2 = 5;
    std::int32_t DiceTotal = 0;                   // 2..12 once rolled
    std::array<std::int32_t, 11> RollHistogram{}; // element k counts the totals k + 2
    std::int32_t PointsMade = 0;
    std::int32_t PointsLost = 0;

    // The placement in progress.
    std::int32_t ChipAmount = 0; // 0: a click takes the bet back
    std::int32_t BetAmount = 0;
    std::uint8_t TakeBack = 0;
    std::uint8_t BetRefused = 0;
    std::int32_t RegionId = 0;
    std::string_view RegionName; // the region table's own text, which lives as long as the program
    std::int32_t RegionLeft = 0;
    std::int32_t RegionRight = 0;
    std::int32_t RegionTop = 0;
    std::int32_t RegionBottom = 0;
    std::int32_t MouseX = 0;
    std::int32_t MouseY = 0;
    std::int32_t MenuBetId = 0;
    std::int32_t TotalOnTable = 0;
    std::uint8_t RegionCount = NoRegion;
};

// The table; every part of the program reads and writes it directly. One per thread, so that the
// strategy lab can play a table on each core; the game has one thread and so one table.
extern thread_local constinit TableRecord TableState;

// State of the dice generator, seeded once at start-up and never reset; one per thread too.
extern thread_local constinit std::uint32_t GeneratorState;

// Starts the table over: statistics, cash, chip amount, slots and point; the settings stay.
void NewGame();
// TotalOnTable = the sum of the 50 slots.
void ComputeTotalOnTable();
// Every bet goes back into Cash; the point stays.
void ReturnAllBets();
// Enables each odds menu item whose base bet stands while a point is established, greys the rest.
void RefreshOddsItems();

} // namespace rules
