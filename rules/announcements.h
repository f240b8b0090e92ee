// What the table says as it acts, as text: bets placed and taken back, rolls, the point, wins and
// losses, the cash, dialogs, alerts and tips. One listener outside the game hears it (a screen
// reader's live region in the page, the runner's record); while none listens nothing is formatted.
#pragma once

#include "rules/table_state.h"

#include <cstdint>
#include <string_view>

namespace rules {

enum class AnnouncementKind : std::uint8_t {
    Bet,        // a bet placed or taken back
    Roll,       // the dice of a roll and their total
    Point,      // the point set, made or sevened out
    Won,        // a bet won, with its win
    Lost,       // a bet lost, with its amount
    Cash,       // the cash and the money on the table after a roll's settlement
    Dialog,     // a dialog as it opens: its caption and its texts
    Alert,      // an alert as it opens: its heading and message
    Tip,        // a bet tip as it shows
    StatusLine, // the status line's numbers as drawn: a page shows them as text, no one reads them out
};

using AnnouncementListener = void (*)(AnnouncementKind kind, std::string_view text);

// Installs the one listener; nullptr for none.
void ListenToAnnouncements(AnnouncementListener listener);
// Callers that build a text test this first, so that a game nobody listens to pays nothing.
bool AnyoneListening();
void Announce(AnnouncementKind kind, std::string_view text);

// The rules' own announcements, formatted only while someone listens.
void AnnounceRoll();
void AnnouncePointSet();
void AnnouncePointMade();
void AnnounceSevenOut();
void AnnounceWin(BetSlot bet, std::int64_t win);
void AnnounceLoss(BetSlot bet, std::int32_t amount);
// A come or don't bet of amount moves from its box onto its number.
void AnnounceMove(BetSlot from, BetSlot to, std::int32_t amount);
void AnnounceCash();
void AnnounceNewGame();
void AnnounceAllBetsDown();
// A bet's slot went from before to after by a placement or a take-back.
void AnnounceBetChange(BetSlot bet, std::int32_t before, std::int32_t after);

} // namespace rules
