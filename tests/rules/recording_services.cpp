// The recording double of the rules engine's services.
#include "tests/rules/recording_services.h"

#include "rules/table_services.h"
#include "rules/table_state.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace rules_test {

// Supplies the service functions the rules engine calls and writes the calls as text into this one
// global log, so tests can compare their order and arguments. ShowWinner also acts for the player:
// it takes the next scripted answer and moves the money that choice implies. The two menu
// functions keep the latest state of each item as well, and the clock just answers from the log
// without leaving a record.
ServiceLog Services;

void ResetServices() {
    // Ticks and the remembered menu states go too, so an item not updated since then reads as
    // disabled.
    Services = ServiceLog{};
}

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

// Join("DrawDice", {3, 4}) gives "DrawDice 3 4". Tests compare whole strings and cut numbers off
// the end, so the single spaces matter.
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

namespace rules {

using rules_test::Join;
using rules_test::Record;
using rules_test::Services;

void ShowAlert(int alertCode) {
    Record(Join("ShowAlert", {alertCode}));
}

// The return value is the bet that remains up; the cash is changed here.
std::int32_t ShowWinner(std::string_view betName, std::int32_t betAmount, std::int32_t winAmount,
                        std::int32_t rollTotal) {
    Record(Join("ShowWinner " + std::string(betName), {betAmount, winAmount, rollTotal}));
    rules_test::WinnerChoice choice = rules_test::WinnerChoice::SameBet;
    if (!Services.Answers.empty()) {
        choice = Services.Answers.front();
        Services.Answers.pop_front();
    }
    // The payments the winner dialog makes for each choice.
    switch (choice) {
    case rules_test::WinnerChoice::Parlay:
        // The win joins the bet and the cash stays as it was: 10 with a win of 10 returns 20.
        return AddMoney(betAmount, winAmount);
    case rules_test::WinnerChoice::SameBet:
        TableState.Cash = AddMoney(TableState.Cash, winAmount);
        return betAmount;
    case rules_test::WinnerChoice::TakeAllBack:
        // Widening first keeps bet plus win from overflowing 32 bits before it reaches AddMoney.
        TableState.Cash = AddMoney(TableState.Cash, static_cast<std::int64_t>(betAmount) + winAmount);
        return 0;
    }
    return betAmount;
}

void RedrawRegionChips(int regionId) {
    Record(Join("RedrawRegionChips", {regionId}));
}

void RestoreRegion() {
    // The region is read at the time of the call, so RegionId must still hold the clicked one.
    Record(Join("RestoreRegion", {TableState.RegionId}));
}

void RestoreRegionById(int regionId) {
    Record(Join("RestoreRegionById", {regionId}));
}

void DrawDice(int face1, int face2) {
    Record(Join("DrawDice", {face1, face2}));
}

void DrawPuck(int point) {
    Record(Join("DrawPuck", {point}));
}

void ErasePuckStrip() {
    Record("ErasePuckStrip");
}

void RepaintTable() {
    Record("RepaintTable");
}

void RepaintAfterSeven() {
    Record("RepaintAfterSeven");
}

void DrawStatusLine() {
    Record("DrawStatusLine");
}

void UpdateOddsItem(std::int32_t amount, int itemNumber) {
    // Recorded as the outcome the menu would show.
    const bool enabled = amount >= 1 && TableState.Point > 0;
    Services.ItemEnabled[itemNumber] = enabled;
    Record(Join(enabled ? "UpdateOddsItem on" : "UpdateOddsItem off", {itemNumber}));
}

void RelabelMenuItem(int itemNumber, std::string_view text) {
    Services.ItemText[itemNumber] = std::string(text);
    Record(Join("RelabelMenuItem", {itemNumber}) + " " + std::string(text));
}

std::uint32_t TicksSinceMidnight() {
    return Services.Ticks;
}

void SoundTone(int frequency, int extraTicks) {
    Record(Join("SoundTone", {frequency, extraTicks}));
}

} // namespace rules
