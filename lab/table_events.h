// What the table services tell the session that plays the table on this thread.
#pragma once

#include "lab/strategy.h"

#include <cstdint>

namespace lab {

struct TableEvents {
    BetSet WonOnRoll = 0; // bets paid through the winner dialog on this roll
    int Alert = 0;        // the last alert the table showed, 0 for none
    bool Playing = false; // false: every win is taken down, as the exact edges count it
};

// One per thread, beside the thread's table.
extern thread_local constinit TableEvents Events;

// The lab's table services: nothing is drawn or sounded, alerts are noted here,
// and the winner dialog answers as the strategy says. Installed by every run.
void InstallLabServices();

// The winner dialog's answer for the bet of catalogue index; defined by the session.
Choice WinnerChoice(int betIndex);

} // namespace lab
