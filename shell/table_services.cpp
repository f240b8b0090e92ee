// The services the rules engine calls, provided by the table's drawing, menu bar and platform.
#include "rules/table_services.h"

#include "dialogs/alert.h"
#include "dialogs/winner_dialog.h"
#include "platform/gui/clock.h"
#include "render/chip_stack.h"
#include "render/dice_puck.h"
#include "render/status_line.h"
#include "render/table_repaint.h"
#include "shell/menu_bar.h"

namespace rules {

void ShowAlert(int alertCode) {
    dialogs::ShowAlert(alertCode);
}
std::int32_t ShowWinner(std::string_view betName, std::int32_t betAmount, std::int32_t winAmount,
                        std::int32_t rollTotal) {
    return dialogs::ShowWinner(betName, betAmount, winAmount, rollTotal);
}

void RedrawRegionChips(int regionId) {
    render::RedrawRegionChips(regionId);
}
// An erase by the rules takes the chips standing in the region with it, whole.
void RestoreRegion() {
    render::EraseCurrentRegion();
}
void RestoreRegionById(int regionId) {
    render::EraseRegion(regionId);
}
void DrawDice(int face1, int face2) {
    render::DrawDice(face1, face2);
}
void DrawPuck(int point) {
    render::DrawPuck(point);
}
void ErasePuckStrip() {
    render::ErasePuckStrip();
}
void RepaintTable() {
    render::RepaintTable();
}
void RepaintAfterSeven() {
    render::RepaintAfterSeven();
}
void DrawStatusLine() {
    render::DrawStatusLine();
}
void UpdateOddsItem(std::int32_t amount, int itemNumber) {
    shell::UpdateOddsItem(amount, itemNumber);
}
void RelabelMenuItem(int itemNumber, std::string_view text) {
    shell::RelabelMenuItem(itemNumber, text);
}
std::uint32_t TicksSinceMidnight() {
    return platform::TicksSinceMidnight();
}
void SoundTone(int frequency, int extraTicks) {
    platform::SoundTone(frequency, extraTicks);
}

} // namespace rules
