// The menu bar of the table window: its texts, its building and the items that change.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace shell {

inline constexpr int MenuTextCount = 66;
// The items that are commands rather than bets, by their ItemNumber.
inline constexpr int NewGameItem = 1;
inline constexpr int ConfigureItem = 2;
inline constexpr int RetrieveConfigItem = 3;
inline constexpr int SaveConfigItem = 4;
inline constexpr int ResultsItem = 6;
inline constexpr int ExitItem = 8;
inline constexpr int RollItem = 11;
inline constexpr int AllBetsOffItem = 12;
inline constexpr int AllBetsDownItem = 13;
inline constexpr int BetsWorkOnComeItem = 14;
inline constexpr int HelpItem = 62;
inline constexpr int AboutItem = 63;
inline constexpr int TipsItem = 64;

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
