// The four alerts that tell the player why the table refused what was asked.
#include "dialogs/alert.h"

#include "dialogs/modal_frame.h"
#include "platform/core/fatal.h"
#include "rules/announcements.h"
#include "rules/table_state.h"

#include <string>

namespace dialogs {

AlertText AlertTextOf(int alertCode) {
    switch (alertCode) {
    case BetTooSmallAlert:
        return {"BET TOO SMALL",
                "The minimum bet on | this table is $" + std::to_string(rules::TableState.MinimumBet) + "."};
    case OutOfCashAlert:
        return {"OUT OF CASH", "You've run out of money. | Go use the teller machine!"};
    case CannotRemoveBetAlert:
        return {"CANNOT REMOVE BET", "Passline bet cannot be removed | while point is established."};
    case IncreaseBetAlert:
        // Two blanks after the break, as the table always wrote it.
        return {"INCREASE BET", "The offered bet is insufficient. |  Increase bet amount."};
    default:
        RUXO_ASSERT(false, "an alert code from 1 to 4");
        return {};
    }
}

namespace {

// The heading and the message's lines as one sentence, without the blanks around the breaks.
void AnnounceAlert(const AlertText& text) {
    if (!rules::AnyoneListening()) {
        return;
    }
    std::string spoken(text.Heading);
    spoken += ":";
    std::string_view rest = text.Message;
    while (!rest.empty()) {
        const std::size_t bar = rest.find('|');
        std::string_view line = rest.substr(0, bar);
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
        while (!line.empty() && line.front() == ' ') {
            line.remove_prefix(1);
        }
        while (!line.empty() && line.back() == ' ') {
            line.remove_suffix(1);
        }
        if (!line.empty()) {
            spoken += " " + std::string(line);
        }
    }
    rules::Announce(rules::AnnouncementKind::Alert, spoken);
}

} // namespace

void ShowAlert(int alertCode) {
    ShowAlertBox(AlertTextOf(alertCode));
}

void ShowAlertBox(const AlertText& text) {
    AnnounceAlert(text);
    RunMessageBox(text.Heading, text.Message);
}

} // namespace dialogs
