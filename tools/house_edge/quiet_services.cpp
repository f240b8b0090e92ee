// The table services for the house-edge tool: nothing is drawn, and every win is taken down.
#include "tools/house_edge/quiet_services.h"

#include "rules/table_services.h"
#include "rules/table_state.h"

namespace house_edge {
namespace {

using namespace rules;

void QuietShowAlert(int) {
}

// "Take Winnings and Bet Back": the bet is decided the moment it wins.
std::int32_t QuietShowWinner(std::string_view, std::int32_t betAmount, std::int32_t winAmount, std::int32_t) {
    TableState.Cash = AddMoney(TableState.Cash, static_cast<std::int64_t>(betAmount) + winAmount);
    return 0;
}

void QuietRedrawRegionChips(int) {
}
void QuietRestoreRegion() {
}
void QuietRestoreRegionById(int) {
}
void QuietDrawDice(int, int) {
}
void QuietDrawPuck(int) {
}
void QuietErasePuckStrip() {
}
void QuietRepaintTable() {
}
void QuietRepaintAfterSeven() {
}
void QuietDrawStatusLine() {
}
void QuietUpdateOddsItem(std::int32_t, int) {
}
void QuietRelabelMenuItem(int, std::string_view) {
}
std::uint32_t QuietTicksSinceMidnight() {
    return 0;
}
void QuietSoundTone(int, int) {
}

} // namespace

void InstallQuietServices() {
    TableServices services;
    services.ShowAlert = QuietShowAlert;
    services.ShowWinner = QuietShowWinner;
    services.RedrawRegionChips = QuietRedrawRegionChips;
    services.RestoreRegion = QuietRestoreRegion;
    services.RestoreRegionById = QuietRestoreRegionById;
    services.DrawDice = QuietDrawDice;
    services.DrawPuck = QuietDrawPuck;
    services.ErasePuckStrip = QuietErasePuckStrip;
    services.RepaintTable = QuietRepaintTable;
    services.RepaintAfterSeven = QuietRepaintAfterSeven;
    services.DrawStatusLine = QuietDrawStatusLine;
    services.UpdateOddsItem = QuietUpdateOddsItem;
    services.RelabelMenuItem = QuietRelabelMenuItem;
    services.TicksSinceMidnight = QuietTicksSinceMidnight;
    services.SoundTone = QuietSoundTone;
    InstallTableServices(services);
}

} // namespace house_edge
