// A stand-in for the screen, dialogs, menu bar and clock that records every call in order.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace rules_test {

// What the player picks in a winner dialog.
enum class WinnerChoice { Parlay, SameBet, TakeAllBack };

struct ServiceLog {
    std::vector<std::string> Calls;      // e.g. "ShowWinner Pass Line 10 10 7", "RedrawRegionChips 1"
    std::deque<WinnerChoice> Answers;    // consumed by ShowWinner; SameBet once it runs dry
    std::uint32_t Ticks = 0;             // what TicksSinceMidnight answers
    std::map<int, bool> ItemEnabled;     // menu state left by UpdateOddsItem
    std::map<int, std::string> ItemText; // menu state left by RelabelMenuItem
};

extern ServiceLog Services;

// Clears the log and the scripted answers.
void ResetServices();
// The record of a call with one id, as in "RedrawRegionChips 1".
std::string CallOn(const std::string& name, int id);
// The calls whose text starts with prefix, in order.
std::vector<std::string> CallsStartingWith(const std::string& prefix);

} // namespace rules_test
