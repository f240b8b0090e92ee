// The bet tip: after the pointer rests on a bet for a moment, a small window beside it tells
// what the bet is and how it stands; any other input takes it away again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
struct Message;
}

namespace shell {

// How long the pointer rests before the tip shows, and how far it may drift once it shows.
inline constexpr std::uint64_t TipDelayMilliseconds = 600;
inline constexpr int TipDriftPixels = 3;

// 1 while "Bet &Tips" is checked.
extern std::uint8_t TipsEnabled;

// Sees every message the event poll takes: a pointer resting on the table arms the tip; anything
// else takes a shown tip away before the message is acted on.
void WatchForBetTip(const platform::Message& message);
// After every poll of the main loop: shows the tip once the pointer has rested long enough on a
// bet, while the table is active, no button is held and no dialog or menu is open.
void ShowBetTipWhenDue();
// Puts back the table picture under a shown tip and forgets a pending one.
void HideBetTip();
// Forgets a shown or pending tip without drawing and turns the tips on, as a process starts.
void ResetBetTips();
// The lines of the tip now shown; empty when none is.
const std::vector<std::string>& ShownTipLines();

} // namespace shell
