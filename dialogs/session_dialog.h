// The Session window: the player's time at the table in figures, beside what the table's exact
// edges expect of the same bets.
#pragma once

#include "rules/session_figures.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dialogs {

// The window's lines, in the order they stand: time, rolls, action, net result, the expected
// result, how far luck has taken the player from it, and the last rolls in two rows, oldest first.
std::vector<std::string> SessionLines(const rules::SessionRecord& figures, std::uint32_t nowTicks);

// Shows the session so far; changes nothing.
void ShowSessionDialog();

} // namespace dialogs
