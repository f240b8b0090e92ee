// What the rules engine needs from the screen, the dialogs, the menu bar and the clock.
//
// The engine never draws or talks to the platform itself. It calls these plain functions, which
// go to the services the program that runs the rules installed at its start (the game, a tool, a
// test's recording double), as the platform's backend is installed.
#pragma once

#include "rules/money.h"

#include <cstdint>
#include <string_view>

namespace rules {

// Alerts and dialogs.

inline constexpr int BetTooSmallAlert = 1;
inline constexpr int OutOfCashAlert = 2;
inline constexpr int CannotRemoveBetAlert = 3;
inline constexpr int IncreaseBetAlert = 4;

// Shows alert 1 to 4 ("BET TOO SMALL", "OUT OF CASH", "CANNOT REMOVE BET", "INCREASE BET") and
// returns once the player has pressed its button.
void ShowAlert(int alertCode);
// The winner dialog for a bet of betAmount that has won winAmount on the roll total. Returns what
// stays on the bet and pays the rest into TableState.Cash itself: parlay leaves bet + win and pays
// nothing, "Same Bet" (the default) leaves the bet and pays the win, "Take Winnings and Bet Back"
// leaves 0 and pays bet + win. Sums are formed in 64 bits and saturated with SaturateMoney.
std::int32_t ShowWinner(std::string_view betName, std::int32_t betAmount, std::int32_t winAmount,
                        std::int32_t rollTotal);

// The layout and the chips on it.

// Erases one region back to the clean layout and draws the chips of its bets again.
void RedrawRegionChips(int regionId);
// Copies the rectangle TableState.RegionLeft/Top/Right/Bottom back from the clean layout.
void RestoreRegion();
// The same for the rectangle of the region with this id; TableState.RegionId is not touched.
void RestoreRegionById(int regionId);

// Dice, puck and whole-table repaints.

// Draws both dice with faces 0..5 straight onto the window.
void DrawDice(int face1, int face2);
// Draws the puck ON at a point number, or OFF (point 0) where the last point was.
void DrawPuck(int point);
// Clears the strip of point boxes where the puck can stand.
void ErasePuckStrip();
// Full repaint: layout, dice, puck, every chip stack and the status line.
void RepaintTable();
// The repaint after a seven: layout without the dice, the OFF puck, the chips of "Come" and "Seven".
void RepaintAfterSeven();
// Redraws the chip amount, the cash and the total on the table (it refreshes TotalOnTable).
void DrawStatusLine();

// The menu bar.

// Enables odds item itemNumber (47 to 59) when amount is at least 1 and a point stands; else greys it.
void UpdateOddsItem(std::int32_t amount, int itemNumber);
// Replaces the text of menu item itemNumber, keeping its number, enabled and without check mark.
void RelabelMenuItem(int itemNumber, std::string_view text);

// The clock and the speaker.

// Timer ticks (1193180 / 65536 a second) since local midnight.
std::uint32_t TicksSinceMidnight();
// Sounds a tone until the next timer tick boundary plus extraTicks ticks, and only then returns.
void SoundTone(int frequency, int extraTicks);

// The services behind the calls above, one for each; a program installs all of them before it
// runs the rules.
struct TableServices {
    void (*ShowAlert)(int alertCode) = nullptr;
    std::int32_t (*ShowWinner)(std::string_view betName, std::int32_t betAmount, std::int32_t winAmount,
                               std::int32_t rollTotal) = nullptr;
    void (*RedrawRegionChips)(int regionId) = nullptr;
    void (*RestoreRegion)() = nullptr;
    void (*RestoreRegionById)(int regionId) = nullptr;
    void (*DrawDice)(int face1, int face2) = nullptr;
    void (*DrawPuck)(int point) = nullptr;
    void (*ErasePuckStrip)() = nullptr;
    void (*RepaintTable)() = nullptr;
    void (*RepaintAfterSeven)() = nullptr;
    void (*DrawStatusLine)() = nullptr;
    void (*UpdateOddsItem)(std::int32_t amount, int itemNumber) = nullptr;
    void (*RelabelMenuItem)(int itemNumber, std::string_view text) = nullptr;
    std::uint32_t (*TicksSinceMidnight)() = nullptr;
    void (*SoundTone)(int frequency, int extraTicks) = nullptr;
    // A program without a menu bar (the strategy lab) leaves out the two menu services: the
    // rules then skip the menu's calls, and the odds items are not walked on every roll.
    bool NoMenuBar = false;
};
void InstallTableServices(const TableServices& services);
// Whether the installed services have a menu bar to keep up to date.
bool MenuBarServed();

} // namespace rules
