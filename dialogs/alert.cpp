// The four alerts that tell the player why the table refused what was asked.
#include "dialogs/alert.h"

#include "dialogs/modal_frame.h"
#include "platform/controls/message_box.h"
#include "platform/core/fatal.h"
#include "rules/table_state.h"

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

void ShowAlert(int alertCode) {
    const AlertText text = AlertTextOf(alertCode);
    CaptureSavedScreen();
    platform::ShowMessageBox(text.Heading, text.Message);
    PutBackSavedScreen();
    // The box's own loop takes the table's repaints while it is up, so a mark left by a dialog
    // just before would stand and swallow a later one. As after a dialog, only the repaint the
    // box's going asked for is skipped: the picture is back already.
    SkipQueuedRepaint();
}

} // namespace dialogs
