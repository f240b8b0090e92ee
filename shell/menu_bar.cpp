// The menu text and the building of the bar from it.
#include "shell/menu_bar.h"

#include "platform/gui/menu.h"
#include "rules/bet_catalogue.h"
#include "rules/menu_text.h"
#include "rules/table_state.h"
#include "shell/bet_tip.h"
#include "table/table_window.h"

#include <initializer_list>

namespace shell {

// Cuts the menu source into numbered entries and builds the table's menu bar from them. An entry's
// index is also its command number, so titles, separators and empty entries use up numbers too.
// ReadMenuText fills the array, then BuildMenuBar walks it pop-up by pop-up and appends the late
// items by their pop-up's title. The remaining functions change items of the finished bar through
// the handle kept in the table's record.
std::array<std::string, MenuTextCount> MenuText;

namespace {

// The item numbers are those of the original menu; a command item is never renumbered.
static_assert(MenuTextCount == 67);
static_assert(NewGameItem == 1 && ConfigureItem == 2 && RetrieveConfigItem == 3 && SaveConfigItem == 4 &&
              ResultsItem == 6 && ExitItem == 8 && SessionItem == 66);
static_assert(RollItem == 11 && AllBetsOffItem == 12 && AllBetsDownItem == 13 && BetsWorkOnComeItem == 14);
static_assert(HelpItem == 62 && AboutItem == 63 && TipsItem == 64);

// An item added after the bar's marker: the pop-up it joins, and its label.
struct LateItem {
    int Number = 0;
    std::string_view Popup;
    std::string_view Label;
};
// Index of the marker entry that ends the original menu. Without a marker this is MenuTextCount,
// the size of LateItems becomes -1 and the build fails.
constexpr int MenuEnd = [] {
    for (int number = 0; number < MenuTextCount; ++number) {
        if (rules::MenuEntry(number) == "*/")
            return number;
    }
    return MenuTextCount;
}();
constexpr std::array<LateItem, MenuTextCount - MenuEnd - 1> LateItems = [] {
    std::array<LateItem, MenuTextCount - MenuEnd - 1> items{};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int number = MenuEnd + 1 + static_cast<int>(i);
        const std::string_view entry = rules::MenuEntry(number);
        const std::size_t tab = entry.find('\t');
        // The entry reads pop-up title, tab, label; without a tab both parts would be the whole
        // entry.
        items[i] = {number, entry.substr(0, tab), entry.substr(tab + 1)};
    }
    return items;
}();

void ReadMenuText() {
    std::string_view rest = rules::MenuSource;
    for (int number = 0; number < MenuEnd; ++number) {
        const std::size_t end = rest.find('\n');
        MenuText[static_cast<std::size_t>(number)] = std::string(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    MenuText[static_cast<std::size_t>(MenuEnd)].clear();
    for (const LateItem& item : LateItems)
        MenuText[static_cast<std::size_t>(item.Number)] = std::string(item.Label);
}

} // namespace

// The table window must exist, and the settings and TipsEnabled must be read already, as the first
// check marks come from them.
void BuildMenuBar() {
    ReadMenuText();
    table::Table.TableMenuBar = platform::CreateMenuBar();
    int number = 0;
    while (number < MenuEnd && !MenuText[number].empty()) {
        const std::string& title = MenuText[number];
        const platform::MenuHandle popup = platform::CreatePopupMenu();
        ++number;
        // The title takes a number first: with "&Game" at 0, "&New" gets 1, which is NewGameItem.
        for (; number < MenuEnd && !MenuText[number].empty(); ++number) {
            if (MenuText[number] == "-")
                platform::AppendMenuSeparator(popup);
            else
                platform::AppendMenuItem(popup, number, MenuText[number]);
        }
        // Late items land below the pop-up's own: Session, number 66, comes after Exit, number 8.
        // The title must match exactly, ampersand included.
        for (const LateItem& item : LateItems) {
            if (item.Popup == title)
                platform::AppendMenuItem(popup, item.Number, MenuText[static_cast<std::size_t>(item.Number)]);
        }
        platform::AppendPopup(table::Table.TableMenuBar, popup, title);
        ++number; // past the empty entry that ends the pop-up
    }
    platform::AttachMenuBar(table::Table.TableWindow, table::Table.TableMenuBar);
    platform::DrawMenuBar(table::Table.TableWindow);
    for (int item = rules::FirstOddsItem; item <= rules::LastOddsItem; ++item)
        platform::EnableMenuItem(table::Table.TableMenuBar, item, false);
    for (int item : {AllBetsOffItem, BetsWorkOnComeItem, TipsItem})
        platform::SetMenuItemCheckable(table::Table.TableMenuBar, item);
    if (rules::TableState.BetsWorkOnCome == 1)
        SetMenuCheck(BetsWorkOnComeItem, true);
    SetMenuCheck(TipsItem, TipsEnabled == 1);
}

void UpdateOddsItem(std::int32_t amount, int item) {
    // A bet of 5 with the point on 6 enables the item; with no point, or an amount of 0, it is
    // greyed.
    platform::EnableMenuItem(table::Table.TableMenuBar, item, amount >= 1 && rules::TableState.Point > 0);
}

void RelabelMenuItem(int item, std::string_view text) {
    platform::ModifyMenuItem(table::Table.TableMenuBar, item, text, false);
}

void SetMenuCheck(int item, bool checked) {
    // Text and check mark are set together, so the present text is read back from the bar;
    // MenuText would undo a RelabelMenuItem.
    platform::ModifyMenuItem(table::Table.TableMenuBar, item,
                             platform::MenuItemText(table::Table.TableMenuBar, item), checked);
}

} // namespace shell
