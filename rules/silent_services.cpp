// Services that do nothing, but for the winner dialog's, which answers as the player who takes all.
#include "rules/silent_services.h"

#include "rules/table_state.h"

namespace rules {
namespace {

// "Take Winnings and Bet Back": the bet is decided as it wins.
std::int32_t TakeAllBack(std::string_view, std::int32_t betAmount, std::int32_t winAmount, std::int32_t) {
    TableState.Cash = AddMoney(TableState.Cash, static_cast<std::int64_t>(betAmount) + winAmount);
    return 0;
}

void Nothing() {
}
void NothingFor(int) {
}
void NothingForTwo(int, int) {
}
void NoOddsItem(std::int32_t, int) {
}
void NoLabel(int, std::string_view) {
}
std::uint32_t Midnight() {
    return 0;
}

} // namespace

TableServices SilentServices() {
    TableServices services;
    services.ShowAlert = NothingFor;
    services.ShowWinner = TakeAllBack;
    services.RedrawRegionChips = NothingFor;
    services.RestoreRegion = Nothing;
    services.RestoreRegionById = NothingFor;
    services.DrawDice = NothingForTwo;
    services.DrawPuck = NothingFor;
    services.ErasePuckStrip = Nothing;
    services.RepaintTable = Nothing;
    services.RepaintAfterSeven = Nothing;
    services.DrawStatusLine = Nothing;
    services.UpdateOddsItem = NoOddsItem;
    services.RelabelMenuItem = NoLabel;
    services.TicksSinceMidnight = Midnight;
    services.SoundTone = NothingForTwo;
    return services;
}

} // namespace rules
