// The calls of the rules engine, each to the service the program installed for it.
#include "rules/table_services.h"

#include <cstdio>
#include <cstdlib>

namespace rules {
namespace {

// Routes the engine's plain calls through one table of function pointers, which stays empty until
// InstallTableServices fills it. Each forwarding call fetches its pointer through Use, which stops
// the program if it is null; the two menu calls first ask MenuBarServed. Unlike TableState this
// table is shared by every thread, so it must be filled before any of them plays.
TableServices Installed;

// A call before the program installed its services is a fault of its wiring, not of the game.
template <typename Service>
Service Use(Service TableServices::*service) {
    const Service installed = Installed.*service;
    // Calling through a null function pointer is undefined behaviour, so the run ends here with a
    // message instead.
    if (installed == nullptr) {
        std::fputs("ruxo: the rules called a table service before one was installed\n", stderr);
        std::abort();
    }
    return installed;
}

} // namespace

// Replaces the whole set: a service left null here is null afterwards, even if an earlier set had
// it.
void InstallTableServices(const TableServices& services) {
    Installed = services;
}

void ShowAlert(int alertCode) {
    Use (&TableServices::ShowAlert)(alertCode);
}
std::int32_t ShowWinner(std::string_view betName, std::int32_t betAmount, std::int32_t winAmount,
                        std::int32_t rollTotal) {
    return Use(&TableServices::ShowWinner)(betName, betAmount, winAmount, rollTotal);
}
void RedrawRegionChips(int regionId) {
    Use (&TableServices::RedrawRegionChips)(regionId);
}
void RestoreRegion() {
    Use (&TableServices::RestoreRegion)();
}
void RestoreRegionById(int regionId) {
    Use (&TableServices::RestoreRegionById)(regionId);
}
void DrawDice(int face1, int face2) {
    Use (&TableServices::DrawDice)(face1, face2);
}
void DrawPuck(int point) {
    Use (&TableServices::DrawPuck)(point);
}
void ErasePuckStrip() {
    Use (&TableServices::ErasePuckStrip)();
}
void RepaintTable() {
    Use (&TableServices::RepaintTable)();
}
void RepaintAfterSeven() {
    Use (&TableServices::RepaintAfterSeven)();
}
void DrawStatusLine() {
    Use (&TableServices::DrawStatusLine)();
}
// Read without Use, so before any installation it answers true.
bool MenuBarServed() {
    return !Installed.NoMenuBar;
}
void UpdateOddsItem(std::int32_t amount, int itemNumber) {
    if (MenuBarServed()) {
        Use (&TableServices::UpdateOddsItem)(amount, itemNumber);
    }
}
// The test comes before Use, so SetPointOff and NewGame can call this unconditionally even when
// the menu services are null.
void RelabelMenuItem(int itemNumber, std::string_view text) {
    if (MenuBarServed()) {
        Use (&TableServices::RelabelMenuItem)(itemNumber, text);
    }
}
std::uint32_t TicksSinceMidnight() {
    return Use(&TableServices::TicksSinceMidnight)();
}
void SoundTone(int frequency, int extraTicks) {
    Use (&TableServices::SoundTone)(frequency, extraTicks);
}

} // namespace rules
