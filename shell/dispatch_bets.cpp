// The bet items of the menu bar and the region each one places.
#include "platform/gui/menu.h"
#include "rules/bet_catalogue.h"
#include "rules/table_state.h"
#include "shell/dispatch_items.h"
#include "table/table_window.h"

namespace shell {

int MenuBetRegion(int itemNumber) {
    if (itemNumber == rules::DontBetItem) {
        // Whatever its label says, the item places a don't pass bet on the come-out roll and a
        // don't come bet while a point stands.
        return rules::TableState.Point == 0 ? rules::DontPassRegion : rules::DontComeRegion;
    }
    for (const rules::BetEntry& bet : rules::BetCatalogue) {
        if (bet.MenuItem == 0 || bet.MenuItem != itemNumber) {
            continue;
        }
        // A grey odds item is never taken, however its command arrives.
        if (bet.Family == rules::RuleFamily::Odds &&
            !platform::IsMenuItemEnabled(table::Table.TableMenuBar, itemNumber)) {
            return 0;
        }
        return bet.Regions[0];
    }
    return 0;
}

} // namespace shell
