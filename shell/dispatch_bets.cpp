// The bet items of the menu bar and the region each one places.
#include "platform/menu.h"
#include "rules/table_state.h"
#include "shell/dispatch_items.h"
#include "shell/table_window.h"

namespace shell {
namespace {

struct BetItem {
    int Item;
    int Region;
};

// The don't bet item (18) is decided by the point, below.
constexpr BetItem BetItems[] = {
    {17, 1},  {19, 5},  {20, 6},  {21, 7},  {22, 8},  {23, 9},  {24, 10}, {25, 11}, {26, 27},
    {27, 26}, {30, 22}, {31, 23}, {32, 24}, {33, 25}, {36, 2},  {37, 20}, {38, 19}, {39, 17},
    {40, 12}, {41, 13}, {42, 15}, {43, 21}, {44, 28}, {47, 41}, {48, 54}, {49, 55}, {50, 56},
    {51, 57}, {52, 58}, {53, 59}, {54, 48}, {55, 49}, {56, 50}, {57, 51}, {58, 52}, {59, 53},
};

constexpr int DontBetItem = 18;
constexpr int FirstOddsItem = 47;
constexpr int LastOddsItem = 59;

} // namespace

int MenuBetRegion(int itemNumber) {
    if (itemNumber == DontBetItem) {
        // Whatever its label says, the item places a don't pass bet on the come-out roll and a
        // don't come bet while a point stands.
        return rules::TableState.Point == 0 ? 3 : 4;
    }
    // A grey odds item is never taken, however its command arrives.
    if (itemNumber >= FirstOddsItem && itemNumber <= LastOddsItem &&
        !platform::IsMenuItemEnabled(TableMenuBar, itemNumber)) {
        return 0;
    }
    for (const BetItem& bet : BetItems) {
        if (bet.Item == itemNumber) {
            return bet.Region;
        }
    }
    return 0;
}

} // namespace shell
