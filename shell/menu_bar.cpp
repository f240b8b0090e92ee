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

std::array<std::string, MenuTextCount> MenuText;

namespace {

// The item numbers are those of the original menu; a command item is never renumbered.
static_assert(MenuTextCount == 66);
static_assert(NewGameItem == 1 && ConfigureItem == 2 && RetrieveConfigItem == 3 && SaveConfigItem == 4 &&
              ResultsItem == 6 && ExitItem == 8);
static_assert(RollItem == 11 && AllBetsOffItem == 12 && AllBetsDownItem == 13 && BetsWorkOnComeItem == 14);
static_assert(HelpItem == 62 && AboutItem == 63 && TipsItem == 64);

void ReadMenuText() {
    std::string_view rest = rules::MenuSource;
    for (std::string& entry : MenuText) {
        const std::size_t end = rest.find('\n');
        entry = std::string(rest.substr(0, end));
        if (entry.find("*/") != std::string::npos) {
            entry.clear();
            return;
        }
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
}

} // namespace

void BuildMenuBar() {
    ReadMenuText();
    table::Table.TableMenuBar = platform::CreateMenuBar();
    int number = 0;
    while (number < MenuTextCount && !MenuText[number].empty()) {
        const std::string& title = MenuText[number];
        const platform::MenuHandle popup = platform::CreatePopupMenu();
        ++number;
        for (; number < MenuTextCount && !MenuText[number].empty(); ++number) {
            if (MenuText[number] == "-")
                platform::AppendMenuSeparator(popup);
            else
                platform::AppendMenuItem(popup, number, MenuText[number]);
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
    platform::EnableMenuItem(table::Table.TableMenuBar, item, amount >= 1 && rules::TableState.Point > 0);
}

void RelabelMenuItem(int item, std::string_view text) {
    platform::ModifyMenuItem(table::Table.TableMenuBar, item, text, false);
}

void SetMenuCheck(int item, bool checked) {
    platform::ModifyMenuItem(table::Table.TableMenuBar, item,
                             platform::MenuItemText(table::Table.TableMenuBar, item), checked);
}

} // namespace shell
