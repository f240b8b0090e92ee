// What each menu item does.
#include "shell/command_dispatch.h"

#include "betting/bet_flows.h"
#include "dialogs/settings_alert.h"
#include "rules/dice.h"
#include "rules/table_state.h"
#include "settings/tips_setting.h"
#include "shell/bet_tip.h"
#include "shell/dispatch_items.h"
#include "shell/menu_bar.h"
#include "shell/start_program.h"
#include "table/event_poll.h"
#include "table/modal_state.h"

namespace shell {

namespace {

void ToggleAllBetsOff() {
    auto& state = rules::TableState;
    state.AllBetsOff = state.AllBetsOff == 1 ? 0 : 1;
    SetMenuCheck(AllBetsOffItem, state.AllBetsOff == 1);
}

// The tips are the player's own choice: kept in the settings file as soon as it changes.
void ToggleTips() {
    TipsEnabled = TipsEnabled == 1 ? 0 : 1;
    SetMenuCheck(TipsItem, TipsEnabled == 1);
    settings::WriteTipsSetting(TipsEnabled == 1);
}

void ToggleBetsWorkOnCome() {
    auto& state = rules::TableState;
    state.BetsWorkOnCome = state.BetsWorkOnCome == 1 ? 0 : 1;
    SetMenuCheck(BetsWorkOnComeItem, state.BetsWorkOnCome == 1);
}

} // namespace

void DispatchCommand() {
    // A command of the table's menu that was already queued when a dialog opened would start
    // its own dialog inside that one; while a dialog waits the menu bar is disabled, so it is dropped.
    if (table::Event.DialogNumber != 0 || table::Modal.DialogOpen != 0)
        return;
    rules::TableState.MenuBetId = 0;
    switch (table::Event.ItemNumber) {
    case NewGameItem:
        rules::NewGame();
        break;
    case ExitItem:
        ShutDown();
    case RollItem:
        rules::RollDice();
        break;
    case AllBetsOffItem:
        ToggleAllBetsOff();
        break;
    case AllBetsDownItem:
        rules::ReturnAllBets();
        break;
    case BetsWorkOnComeItem:
        ToggleBetsWorkOnCome();
        break;
    case TipsItem:
        ToggleTips();
        break;
    default:
        rules::TableState.MenuBetId = MenuBetRegion(table::Event.ItemNumber);
        if (rules::TableState.MenuBetId == 0)
            DispatchDialogItem(table::Event.ItemNumber);
        break;
    }
    if (rules::TableState.MenuBetId >= 1)
        betting::PlaceFromMenu();
    // A save the command asked for that failed is told once the command is over.
    dialogs::TellSettingsNotSaved();
}

} // namespace shell
