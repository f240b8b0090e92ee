// The table services of the lab: nothing is drawn or sounded, alerts are noted,
// and the winner dialog answers as the strategy says.
#include "lab/exact_edges.h"
#include "lab/table_events.h"
#include "rules/bet_catalogue.h"
#include "rules/money.h"
#include "rules/session_figures.h"
#include "rules/silent_services.h"
#include "rules/table_state.h"

namespace lab {

thread_local constinit TableEvents Events;

namespace {

int IndexOfWinner(std::string_view name) {
    // The rules pass the catalogue's own name, so its address tells the bet.
    for (std::size_t i = 0; i < rules::BetCatalogue.size(); ++i) {
        if (rules::BetCatalogue[i].WinnerName.data() == name.data()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void LabShowAlert(int alertCode) {
    Events.Alert = alertCode;
}

std::int32_t LabShowWinner(std::string_view betName, std::int32_t betAmount, std::int32_t winAmount,
                           std::int32_t) {
    const int index = IndexOfWinner(betName);
    const Choice choice = Events.Playing && index >= 0 ? WinnerChoice(index) : Choice::Back;
    rules::TableRecord& table = rules::TableState;
    switch (choice) {
    case Choice::Parlay:
        return rules::AddMoney(betAmount, winAmount);
    case Choice::Same:
        table.Cash = rules::AddMoney(table.Cash, winAmount);
        return betAmount;
    case Choice::Back:
        break;
    }
    table.Cash = rules::AddMoney(table.Cash, static_cast<std::int64_t>(betAmount) + winAmount);
    return 0;
}

} // namespace

void InstallLabServices() {
    rules::TableServices services = rules::SilentServices();
    services.ShowAlert = LabShowAlert;
    services.ShowWinner = LabShowWinner;
    services.NoMenuBar = true;
    rules::InstallTableServices(services);
    rules::InstallEdgeLookup(ExactEdge);
}

} // namespace lab
