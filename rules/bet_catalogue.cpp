// The catalogue of all 50 bets.
#include "rules/bet_catalogue.h"

namespace rules {

namespace {

using L = BetLedger;
using F = RuleFamily;

constexpr BetEntry FlatBet(BetSlot slot, std::string_view name, int region, int item, int secondRegion = 0) {
    return {slot, name, {region, secondRegion}, item, F::Flat};
}

constexpr BetEntry PlaceBet(BetSlot slot, std::string_view name, int region, int item, int placeUnit) {
    return {slot, name, {region, 0}, item, F::Place, placeUnit};
}

constexpr BetEntry MovedBet(BetSlot slot, std::string_view name, int region) {
    return {slot, name, {region, 0}, 0, F::None};
}

constexpr BetEntry OddsBet(BetSlot slot, std::string_view name, int region, int item, BetSlot base,
                           bool fourToFive) {
    return {slot, name, {region, 0}, item, F::Odds, 0, base, fourToFive};
}

} // namespace

constinit const std::array<BetEntry, BetSlotCount> BetCatalogue = {
    FlatBet(&L::PassLine, "Pass Line", 1, 17),
    FlatBet(&L::Field, "Field", 2, 36),
    FlatBet(&L::DontPass, "Don't Pass", 3, DontBetItem),
    FlatBet(&L::DontCome, "Don't Come", 4, DontBetItem),
    FlatBet(&L::Come, "Come", 5, 19),
    PlaceBet(&L::Four, "Four", 6, 20, 5),
    PlaceBet(&L::Five, "Five", 7, 21, 5),
    PlaceBet(&L::Six, "Six", 8, 22, 6),
    PlaceBet(&L::Eight, "Eight", 9, 23, 6),
    PlaceBet(&L::Nine, "Nine", 10, 24, 5),
    PlaceBet(&L::Ten, "Ten", 11, 25, 5),
    FlatBet(&L::Seven, "Seven", 12, 40),
    FlatBet(&L::Eleven, "Eleven", 13, 41, 14),
    FlatBet(&L::Twelve, "Twelve", 15, 42, 16),
    FlatBet(&L::Three, "Three", 17, 39, 18),
    FlatBet(&L::Two, "Two", 19, 38),
    BetEntry{&L::Horn, "Horn", {20, 0}, 37, F::Horn},
    FlatBet(&L::AnyCraps, "Any Craps", 21, 43),
    FlatBet(&L::HardFour, "Hard Four", 22, 30),
    FlatBet(&L::HardSix, "Hard Six", 23, 31),
    FlatBet(&L::HardEight, "Hard Eight", 24, 32),
    FlatBet(&L::HardTen, "Hard Ten", 25, 33),
    FlatBet(&L::BigEight, "Big Eight", 26, 27),
    FlatBet(&L::BigSix, "Big Six", 27, 26),
    FlatBet(&L::CAndE, "C and E", 28, 44),
    MovedBet(&L::DontFour, "Don't 4", 29),
    MovedBet(&L::DontFive, "Don't 5", 30),
    MovedBet(&L::DontSix, "Don't 6", 31),
    MovedBet(&L::DontEight, "Don't 8", 32),
    MovedBet(&L::DontNine, "Don't 9", 33),
    MovedBet(&L::DontTen, "Don't 10", 34),
    OddsBet(&L::PassLineOdds, "Pass Line Odds", 41, PassLineOddsItem, &L::PassLine, true),
    MovedBet(&L::ComeFour, "Come Four", 42),
    MovedBet(&L::ComeFive, "Come Five", 43),
    MovedBet(&L::ComeSix, "Come Six", 44),
    MovedBet(&L::ComeEight, "Come Eight", 45),
    MovedBet(&L::ComeNine, "Come Nine", 46),
    MovedBet(&L::ComeTen, "Come Ten", 47),
    OddsBet(&L::DontFourOdds, "Don't 4 Odds", 48, 54, &L::DontFour, false),
    OddsBet(&L::DontFiveOdds, "Don't 5 Odds", 49, 55, &L::DontFive, false),
    OddsBet(&L::DontSixOdds, "Don't 6 Odds", 50, 56, &L::DontSix, true),
    OddsBet(&L::DontEightOdds, "Don't 8 Odds", 51, 57, &L::DontEight, true),
    OddsBet(&L::DontNineOdds, "Don't 9 Odds", 52, 58, &L::DontNine, false),
    OddsBet(&L::DontTenOdds, "Don't 10 Odds", 53, 59, &L::DontTen, false),
    OddsBet(&L::ComeFourOdds, "Come 4 Odds", 54, 48, &L::ComeFour, false),
    OddsBet(&L::ComeFiveOdds, "Come 5 Odds", 55, 49, &L::ComeFive, false),
    OddsBet(&L::ComeSixOdds, "Come 6 Odds", 56, 50, &L::ComeSix, true),
    OddsBet(&L::ComeEightOdds, "Come 8 Odds", 57, 51, &L::ComeEight, true),
    OddsBet(&L::ComeNineOdds, "Come 9 Odds", 58, 52, &L::ComeNine, false),
    OddsBet(&L::ComeTenOdds, "Come 10 Odds", 59, 53, &L::ComeTen, false),
};

const BetEntry* FindBet(int regionId) {
    if (regionId < 1) {
        return nullptr;
    }
    for (const BetEntry& bet : BetCatalogue) {
        if (bet.Regions[0] == regionId || bet.Regions[1] == regionId) {
            return &bet;
        }
    }
    return nullptr;
}

std::int32_t* SlotOfRegion(int regionId) {
    const BetEntry* bet = FindBet(regionId);
    return bet == nullptr ? nullptr : &(TableState.Bets.*bet->Slot);
}

} // namespace rules
