// The four alerts that tell the player why the table refused what was asked.
#pragma once

#include "rules/table_services.h"

#include <string>
#include <string_view>

namespace dialogs {

// The codes are the rules engine's, which raises two of them itself.
using rules::BetTooSmallAlert;
using rules::CannotRemoveBetAlert;
using rules::IncreaseBetAlert;
using rules::OutOfCashAlert;

struct AlertText {
    std::string_view Heading;
    std::string Message; // "|" breaks the lines
};

// The heading and message of alert code 1 to 4; alert 1 names the current table minimum.
AlertText AlertTextOf(int alertCode);

// Shows the alert with its stop sign and "  OK  " button and returns once it is pressed; the table
// picture under it is saved before and put back after.
void ShowAlert(int alertCode);
// The same for a text of the game's other alerts.
void ShowAlertBox(const AlertText& text);

} // namespace dialogs
