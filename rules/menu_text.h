// The menu bar's description, whose entries are numbered by their place: the ItemNumber that a
// command carries and that the bet catalogue and the shell name.
#pragma once

#include <cstddef>
#include <string_view>

namespace rules {

// One entry a line: a pop-up's title, its items ("-" a separator), an empty line to end it.
// The bar ends with the marker entry, which becomes the empty entry that ends it. Items added
// later follow the marker as "title<tab>label": they join the end of their pop-up with numbers of
// their own, so that no item of the bar changes its number.
inline constexpr std::string_view MenuSource = "&Game\n"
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
                                               "*/\n"
                                               "&Game\tSess&ion";

// The entries of the text, the end marker included.
inline constexpr int MenuTextCount = [] {
    int count = 1;
    for (char c : MenuSource) {
        count += c == '\n' ? 1 : 0;
    }
    return count;
}();

// The entry with the given ItemNumber, as the text spells it.
constexpr std::string_view MenuEntry(int number) {
    std::string_view rest = MenuSource;
    for (int i = 0; i < number; ++i) {
        rest.remove_prefix(rest.find('\n') + 1);
    }
    return rest.substr(0, rest.find('\n'));
}

// The ItemNumber of the item labelled label in the pop-up titled popup, or 0 when there is none.
constexpr int ItemNumber(std::string_view popup, std::string_view label) {
    bool inPopup = false;
    bool atTitle = true;
    for (int number = 0; number < MenuTextCount; ++number) {
        const std::string_view entry = MenuEntry(number);
        const std::size_t tab = entry.find('\t');
        if (tab != std::string_view::npos) {
            if (entry.substr(0, tab) == popup && entry.substr(tab + 1) == label) {
                return number;
            }
        } else if (entry.empty()) {
            atTitle = true;
        } else if (atTitle) {
            inPopup = entry == popup;
            atTitle = false;
        } else if (inPopup && entry == label) {
            return number;
        }
    }
    return 0;
}

} // namespace rules
