// The recording double of the rules engine's services.
#include "tests/rules/recording_services.h"

#include "rules/table_services.h"
#include "rules/table_state.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace rules_test {

// Turns calls to the engine's services into lines of text that tests can compare. The functions
// below append to this one global log, and a static initialiser at the bottom hands them to the
// engine. A test scripts Answers and Ticks, runs the rules, then reads back Calls and the menu
// maps. The winner dialog also moves money in TableState, so the scripted answers steer bets and
// cash.
ServiceLog Services;

void ResetServices() {
    // Replacing the whole struct also zeroes Ticks and empties both menu maps. The installed
    // functions stay in place, as the log holds data only.
    Services = ServiceLog{};
}

std::string CallOn(const std::string& name, int id) {
    return name + " " + std::to_string(id);
}

// Matches by prefix, not by call name: "Repaint" finds both RepaintTable and RepaintAfterSeven.
// The result holds copies, so it outlives a ResetServices.
std::vector<std::string> CallsStartingWith(const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& call : Services.Calls) {
        if (call.starts_with(prefix)) {
            found.push_back(call);
        }
    }
    return found;
}

namespace {

void Record(std::string call) {
    Services.Calls.push_back(std::move(call));
}

std::string Join(std::string_view name, std::initializer_list<long long> numbers) {
    std::string text(name);
    for (long long n : numbers) {
        text += ' ';
        text += std::to_string(n);
    }
    return text;
}

} // namespace

} // namespace rules_test

namespace rules_test {
namespace {

using namespace rules;

void RecordedShowAlert(int alertCode) {
    Record(Join("ShowAlert", {alertCode}));
}

// Returns the bet to leave standing and puts the rest into the cash. With a bet of 10, a win of 10
// and 1000 in cash, Parlay returns 20 and leaves 1000, SameBet returns 10 and leaves 1010,
// TakeAllBack returns 0 and leaves 1020.
std::int32_t RecordedShowWinner(std::string_view betName, std::int32_t betAmount, std::int32_t winAmount,
                                std::int32_t rollTotal) {
    Record(Join("ShowWinner " + std::string(betName), {betAmount, winAmount, rollTotal}));
    WinnerChoice choice = WinnerChoice::SameBet;
    if (!Services.Answers.empty()) {
        choice = Services.Answers.front();
        Services.Answers.pop_front();
    }
    // The payments the winner dialog makes for each choice.
    switch (choice) {
    case WinnerChoice::Parlay:
        return AddMoney(betAmount, winAmount);
    case WinnerChoice::SameBet:
        TableState.Cash = AddMoney(TableState.Cash, winAmount);
        return betAmount;
    case WinnerChoice::TakeAllBack:
        // Widened before adding, since a bet and a win both near INT32_MAX would overflow a 32-bit
        // sum before AddMoney saw it.
        TableState.Cash = AddMoney(TableState.Cash, static_cast<std::int64_t>(betAmount) + winAmount);
        return 0;
    }
    return betAmount;
}

void RecordedRedrawRegionChips(int regionId) {
    Record(Join("RedrawRegionChips", {regionId}));
}

void RecordedRestoreRegion() {
    Record(Join("RestoreRegion", {TableState.RegionId}));
}

void RecordedRestoreRegionById(int regionId) {
    Record(Join("RestoreRegionById", {regionId}));
}

void RecordedDrawDice(int face1, int face2) {
    Record(Join("DrawDice", {face1, face2}));
}

void RecordedDrawPuck(int point) {
    Record(Join("DrawPuck", {point}));
}

void RecordedErasePuckStrip() {
    Record("ErasePuckStrip");
}

void RecordedRepaintTable() {
    Record("RepaintTable");
}

void RecordedRepaintAfterSeven() {
    Record("RepaintAfterSeven");
}

void RecordedDrawStatusLine() {
    Record("DrawStatusLine");
}

// Reads the point at the moment of the call, so a refresh made before the point moves would record
// the old state.
void RecordedUpdateOddsItem(std::int32_t amount, int itemNumber) {
    // Recorded as the outcome the menu would show.
    const bool enabled = amount >= 1 && TableState.Point > 0;
    Services.ItemEnabled[itemNumber] = enabled;
    Record(Join(enabled ? "UpdateOddsItem on" : "UpdateOddsItem off", {itemNumber}));
}

void RecordedRelabelMenuItem(int itemNumber, std::string_view text) {
    Services.ItemText[itemNumber] = std::string(text);
    Record(Join("RelabelMenuItem", {itemNumber}) + " " + std::string(text));
}

// Leaves no line in Calls, so tests that index into the log need not count clock reads.
std::uint32_t RecordedTicksSinceMidnight() {
    return Services.Ticks;
}

void RecordedSoundTone(int frequency, int extraTicks) {
    Record(Join("SoundTone", {frequency, extraTicks}));
}

// The test program's services, installed before any test runs.
const bool Installed = [] {
    // Runs while this file's globals are initialised, after Services above has been constructed.
    // The bool exists to give the lambda something to initialise.
    TableServices services;
    services.ShowAlert = RecordedShowAlert;
    services.ShowWinner = RecordedShowWinner;
    services.RedrawRegionChips = RecordedRedrawRegionChips;
    services.RestoreRegion = RecordedRestoreRegion;
    services.RestoreRegionById = RecordedRestoreRegionById;
    services.DrawDice = RecordedDrawDice;
    services.DrawPuck = RecordedDrawPuck;
    services.ErasePuckStrip = RecordedErasePuckStrip;
    services.RepaintTable = RecordedRepaintTable;
    services.RepaintAfterSeven = RecordedRepaintAfterSeven;
    services.DrawStatusLine = RecordedDrawStatusLine;
    services.UpdateOddsItem = RecordedUpdateOddsItem;
    services.RelabelMenuItem = RecordedRelabelMenuItem;
    services.TicksSinceMidnight = RecordedTicksSinceMidnight;
    services.SoundTone = RecordedSoundTone;
    InstallTableServices(services);
    return true;
}();

} // namespace
} // namespace rules_test
