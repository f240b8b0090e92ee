// The table services for the house-edge tool: nothing is drawn, and every win is taken down.
#include "rules/table_services.h"
#include "rules/table_state.h"

namespace rules {

void ShowAlert(int) {
}

// "Take Winnings and Bet Back": the bet is decided the moment it wins.
std::int32_t ShowWinner(std::string_view, std::int32_t betAmount, std::int32_t winAmount, std::int32_t) {
    TableState.Cash = AddMoney(TableState.Cash, static_cast<std::int64_t>(betAmount) + winAmount);
    return 0;
}

void RedrawRegionChips(int) {
}
void RestoreRegion() {
}
void RestoreRegionById(int) {
}
void DrawDice(int, int) {
}
void DrawPuck(int) {
}
void ErasePuckStrip() {
}
void RepaintTable() {
}
void RepaintAfterSeven() {
}
void DrawStatusLine() {
}
void UpdateOddsItem(std::int32_t, int) {
}
void RelabelMenuItem(int, std::string_view) {
}
std::uint32_t TicksSinceMidnight() {
    return 0;
}
void SoundTone(int, int) {
}

} // namespace rules
