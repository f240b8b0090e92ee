// The menu text and the building of the bar from it.
#include "shell/menu_bar.h"

#include "platform/gui/menu.h"
#include "rules/bet_catalogue.h"
#include "rules/table_state.h"
#include "shell/bet_tip.h"
#include "table/table_window.h"

namespace shell {

std::array<std::string, MenuTextCount> MenuText;

namespace {

// One entry a line: a pop-up's title, its items ("-" a separator), an empty line to end it.
// The text ends with the marker entry, which becomes the empty entry that ends the bar.
constexpr std::string_view MenuSource = "&Game\n"
                                        "&New\n"
                                        "&Configure\n"
                                        "R&etrieve Config\n"
                                        "&Save Config\n"
                                        "-\n"
                                        "&Results\n"
                                        "-\n"
                                        "&Exit\n"
                                        "\n"
                                        "&Action\n"
                                        "R&oll   R Btn\n"
                                        "All Bets &Off\n"
                                        "All Bets &Down\n"
                                        "&Bets Work on Come\n"
                                        "\n"
                                        "&Point Bets\n"
                                        "&Pass Line\n"
                                        "&Don't Pass\n"
                                        "&Come\n"
                                        "&Four\n"
                                        "F&ive\n"
                                        "&Six\n"
                                        "&Eight\n"
                                        "&Nine\n"
                                        "&Ten\n"
                                        "&Big Six\n"
                                        "Big Eig&ht\n"
                                        "\n"
                                        "&Hardways\n"
                                        "&Four\n"
                                        "&Six\n"
                                        "&Eight\n"
                                        "&Ten\n"
                                        "\n"
                                        "&One Roll Bets\n"
                                        "&Field\n"
                                        "&Horn\n"
                                        "T&wo\n"
                                        "&Three\n"
                                        "&Seven\n"
                                        "&Eleven\n"
                                        "Twel&ve\n"
                                        "&Any Craps\n"
                                        "&C and E\n"
                                        "\n"
                                        "O&dds\n"
                                        "&Passline Odds\n"
                                        "Come &Four Odds\n"
                                        "Come F&ive Odds\n"
                                        "Come &Six Odds\n"
                                        "Come &Eight Odds\n"
                                        "Come &Nine Odds\n"
                                        "Come &Ten Odds\n"
                                        "Don't &4 Odds\n"
                                        "Don't &5 Odds\n"
                                        "Don't &6 Odds\n"
                                        "Don't &8 Odds\n"
                                        "Don't &9 Odds\n"
                                        "Don't &10 Odds\n"
                                        "\n"
                                        "&Help\n"
                                        "&Help\n"
                                        "About &Ruxo\n"
                                        "Bet &Tips\n"
                                        "*/";

void ReadMenuText() {
    std::string_view rest = MenuSource;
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
