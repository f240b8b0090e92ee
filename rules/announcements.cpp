// The announcement stream and the texts of what the rules do.
#include "rules/announcements.h"

#include "rules/bet_catalogue.h"

#include <string>

namespace rules {

namespace {

// One per thread, as the table record is: each table the lab plays on a thread of its own says its own.
thread_local AnnouncementListener Listener = nullptr;

std::string Dollars(std::int64_t amount) {
    // The sign goes before the dollar mark: -5 gives "-$5". With 64 bits, even the lowest 32-bit
    // amount can be negated.
    return amount < 0 ? "-$" + std::to_string(-amount) : "$" + std::to_string(amount);
}

// Summed here rather than through TotalOnTable, so that listening changes nothing in the state.
std::string OnTheTable() {
    std::int64_t total = 0;
    for (const BetEntry& bet : BetCatalogue) {
        total += TableState.Bets.*bet.Slot;
    }
    return Dollars(total) + " on the table.";
}

} // namespace

void ListenToAnnouncements(AnnouncementListener listener) {
    // Replaces any earlier listener, on the calling thread only, so it must be installed on the
    // thread that plays the table.
    Listener = listener;
}

bool AnyoneListening() {
    return Listener != nullptr;
}

void Announce(AnnouncementKind kind, std::string_view text) {
    if (Listener != nullptr) {
        // The text often views a temporary string of the caller, so a listener must copy what it
        // keeps.
        Listener(kind, text);
    }
}

void AnnounceRoll() {
    if (!AnyoneListening()) {
        return;
    }
    // Faces are stored as 0 to 5, so 2 and 3 read "Rolled 3 and 4". DiceTotal is taken as it
    // stands and must be set before this call.
    Announce(AnnouncementKind::Roll, "Rolled " + std::to_string(TableState.DieFace1 + 1) + " and " +
                                         std::to_string(TableState.DieFace2 + 1) + ": " +
                                         std::to_string(TableState.DiceTotal) + ".");
}

void AnnouncePointSet() {
    if (AnyoneListening()) {
        Announce(AnnouncementKind::Point, "The point is " + std::to_string(TableState.Point) + ".");
    }
}

void AnnouncePointMade() {
    if (AnyoneListening()) {
        // Reads the point from the state, so this must run before the point is cleared.
        Announce(AnnouncementKind::Point, "Point " + std::to_string(TableState.Point) + " made.");
    }
}

void AnnounceSevenOut() {
    // A fixed text costs no formatting, so the listener test inside Announce is enough.
    Announce(AnnouncementKind::Point, "Seven out.");
}

void AnnounceWin(BetSlot bet, std::int64_t win) {
    if (AnyoneListening()) {
        Announce(AnnouncementKind::Won, std::string(BetOfSlot(bet).BetName) + " wins " + Dollars(win) + ".");
    }
}

void AnnounceLoss(BetSlot bet, std::int32_t amount) {
    // An empty slot loses nothing and stays silent, whereas AnnounceWin speaks even for a win of
    // 0.
    if (AnyoneListening() && amount != 0) {
        Announce(AnnouncementKind::Lost,
                 std::string(BetOfSlot(bet).BetName) + " loses " + Dollars(amount) + ".");
    }
}

void AnnounceMove(BetSlot from, BetSlot to, std::int32_t amount) {
    if (AnyoneListening()) {
        Announce(AnnouncementKind::Bet, std::string(BetOfSlot(from).BetName) + " " + Dollars(amount) +
                                            " moves to " + std::string(BetOfSlot(to).BetName) + ".");
    }
}

void AnnounceCash() {
    if (AnyoneListening()) {
        Announce(AnnouncementKind::Cash, "Cash " + Dollars(TableState.Cash) + ", " + OnTheTable());
    }
}

void AnnounceNewGame() {
    if (AnyoneListening()) {
        Announce(AnnouncementKind::Cash, "New game. Cash " + Dollars(TableState.Cash) + ".");
    }
}

void AnnounceAllBetsDown() {
    if (AnyoneListening()) {
        Announce(AnnouncementKind::Bet, "All bets down. Cash " + Dollars(TableState.Cash) + ".");
    }
}

void AnnounceBetChange(BetSlot bet, std::int32_t before, std::int32_t after) {
    if (!AnyoneListening() || before == after) {
        return;
    }
    const std::string name(BetOfSlot(bet).BetName);
    // Widened before subtracting, so the difference of two 32-bit amounts cannot overflow.
    const std::int64_t change = static_cast<std::int64_t>(after) - before;
    std::string text =
        change > 0 ? Dollars(change) + " on " + name : Dollars(-change) + " taken back from " + name;
    // From 10 to 25 reads "$15 on" the bet, then "$25 on it". From 0, or down to 0, the change is
    // the whole amount and the second part would add nothing.
    if (after != 0 && before != 0) {
        text += ", " + Dollars(after) + " on it";
    }
    // The total is summed from the slots as they are now, so the bet's slot must already hold the
    // new amount.
    Announce(AnnouncementKind::Bet, text + ". " + OnTheTable());
}

} // namespace rules
