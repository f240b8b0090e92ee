// The menu bar of the table window: its texts, its building and the items that change.
#pragma once

#include "rules/menu_text.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace shell {

using rules::MenuTextCount;
// The items that are commands rather than bets.
inline constexpr int NewGameItem = rules::ItemNumber("&Game", "&New");
inline constexpr int ConfigureItem = rules::ItemNumber("&Game", "&Configure");
inline constexpr int RetrieveConfigItem = rules::ItemNumber("&Game", "R&etrieve Config");
inline constexpr int SaveConfigItem = rules::ItemNumber("&Game", "&Save Config");
inline constexpr int ResultsItem = rules::ItemNumber("&Game", "&Results");
inline constexpr int ExitItem = rules::ItemNumber("&Game", "&Exit");
// Added after the original items, with a number of its own.
inline constexpr int SessionItem = rules::ItemNumber("&Game", "Sess&ion");
inline constexpr int RollItem = rules::ItemNumber("&Action", "R&oll   R Btn");
inline constexpr int AllBetsOffItem = rules::ItemNumber("&Action", "All Bets &Off");
inline constexpr int AllBetsDownItem = rules::ItemNumber("&Action", "All Bets &Down");
inline constexpr int BetsWorkOnComeItem = rules::ItemNumber("&Action", "&Bets Work on Come");
inline constexpr int HelpItem = rules::ItemNumber("&Help", "&Help");
inline constexpr int AboutItem = rules::ItemNumber("&Help", "About &Ruxo");
inline constexpr int TipsItem = rules::ItemNumber("&Help", "Bet &Tips");

// The entries of the bar, numbered by ItemNumber; filled by BuildMenuBar.
extern std::array<std::string, MenuTextCount> MenuText;

// Builds the bar from the menu text, attaches it to the table window and greys the odds items.
void BuildMenuBar();
// Enables an odds item while its base bet stands and a point is established, else greys it.
void UpdateOddsItem(std::int32_t amount, int item);
// Replaces an item's text, same number, no check mark.
void RelabelMenuItem(int item, std::string_view text);
// Shows or removes an item's check mark, keeping its text.
void SetMenuCheck(int item, bool checked);

} // namespace shell
