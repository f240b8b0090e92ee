// The bet catalogue: everything the program knows about each of the 50 bets, in one table.
#pragma once

#include "rules/bet_ledger.h"
#include "rules/menu_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>

namespace rules {

// How a bet is placed.
enum class RuleFamily : std::uint8_t {
    None,  // moved come and don't bets: never placed directly
    Flat,  // the offer goes on as it is
    Place, // whole units of PlaceUnit, counted in fives
    Horn,  // whole units of 4, at least the table minimum
    Odds,  // capped at OddsMultiple times the base bet
};

// How the settlement after a roll treats a bet.
enum class BetKind : std::uint8_t {
    LineBox,   // pass line, don't pass, don't come, come: the line resolvers
    Field,     // one roll, settled before everything but the pass line
    OneRoll,   // the propositions in the centre, one roll
    Place,     // wins on its number while number bets work
    BigNumber, // big six and big eight: win on their number on every roll
    Hardway,   // wins on its number rolled as a pair
    MovedCome, // a come bet standing on its number
    MovedDont, // a don't pass or don't come bet standing on its number
    Odds,      // paid or lost together with its base bet
};

// A win of Times / Per of the bet when the dice show one of Totals (bit t stands for the total t).
struct Payout {
    std::uint16_t Totals = 0;
    int Times = 0;
    int Per = 1;
};

// The top-left of a bet's chip stack in window pixels, as DrawChipStack takes it.
struct ChipAnchor {
    int X = 0;
    int Y = 0;
};

struct BetEntry {
    BetSlot Slot = nullptr;
    std::string_view FieldName;   // the slot's name in BetLedger
    std::string_view BetName;     // the bet's name as the region table spells it
    std::string_view WinnerName;  // the name the winner dialog shows
    std::array<int, 2> Regions{}; // region ids whose rule writes the slot; 0 when unused
    int SettledRegion = 0;        // the region the settlement redraws
    int RegionRows = 1;           // how many rows of the region table the bet has: 1 or 2
    int SettledRow = 0;           // which of them the settlement redraws: 0 or 1
    int MenuItem = 0;             // ItemNumber of the bet's menu item, 0 when none
    ChipAnchor Anchor;            // where the bet's chips stand
    RuleFamily Family = RuleFamily::None;
    BetKind Kind = BetKind::LineBox;
    int Number = 0;                     // the point number the bet stands on or wins with, else 0
    int PlaceUnit = 0;                  // Place: 5 or 6
    BetSlot Base = nullptr;             // Odds: the bet the odds back
    bool FourToFive = false;            // Odds: an odds bet of exactly 4 is raised to 5
    BetSlot SharesSquareWith = nullptr; // the other bet drawn in the same square of the layout
    std::array<Payout, 3> Pays{};       // the first payout whose totals hold the roll wins
};

// One menu item places a don't pass bet on the come-out roll and a don't come bet otherwise.
constexpr std::string_view DontPassLabel = "&Don't Pass";
constexpr std::string_view DontComeLabel = "&Don't Come";
constexpr int DontBetItem = ItemNumber("&Point Bets", DontPassLabel);

// The strips of the all and inside numbers: rows of the region table after the don't ten that
// take no bets.
constexpr int StripRowCount = 6;

namespace catalogue_rows {

using L = BetLedger;
using F = RuleFamily;
using K = BetKind;

constexpr std::uint16_t Totals(std::initializer_list<int> totals) {
    std::uint16_t bits = 0;
    for (int total : totals) {
        bits = static_cast<std::uint16_t>(bits | (1u << total));
    }
    return bits;
}

// The ItemNumber of a bet's item in each bet menu.
constexpr int PointBets(std::string_view label) {
    return ItemNumber("&Point Bets", label);
}
constexpr int Hardways(std::string_view label) {
    return ItemNumber("&Hardways", label);
}
constexpr int OneRollBets(std::string_view label) {
    return ItemNumber("&One Roll Bets", label);
}
constexpr int OddsBets(std::string_view label) {
    return ItemNumber("O&dds", label);
}

constexpr BetEntry Row(BetSlot slot, std::string_view field, std::string_view name, int item,
                       ChipAnchor anchor, RuleFamily family, BetKind kind) {
    BetEntry bet;
    bet.Slot = slot;
    bet.FieldName = field;
    bet.BetName = name;
    bet.WinnerName = name;
    bet.MenuItem = item;
    bet.Anchor = anchor;
    bet.Family = family;
    bet.Kind = kind;
    return bet;
}

constexpr BetEntry LineBox(BetSlot slot, std::string_view field, std::string_view name, int item,
                           ChipAnchor anchor) {
    return Row(slot, field, name, item, anchor, F::Flat, K::LineBox);
}

constexpr BetEntry OneRoll(BetSlot slot, std::string_view field, std::string_view name, int item,
                           ChipAnchor anchor, std::array<Payout, 3> pays, RuleFamily family = F::Flat,
                           BetKind kind = K::OneRoll) {
    BetEntry bet = Row(slot, field, name, item, anchor, family, kind);
    bet.Pays = pays;
    return bet;
}

// A one-roll bet with two rows in the region table, redrawn by the settlement through row
// settledRow.
constexpr BetEntry TwoRows(int settledRow, BetEntry bet) {
    bet.RegionRows = 2;
    bet.SettledRow = settledRow;
    return bet;
}

constexpr BetEntry PlaceBet(BetSlot slot, std::string_view field, std::string_view name, int item,
                            ChipAnchor anchor, int number, int placeUnit, int times, int per) {
    BetEntry bet = Row(slot, field, name, item, anchor, F::Place, K::Place);
    bet.Number = number;
    bet.PlaceUnit = placeUnit;
    bet.Pays = {{{Totals({number}), times, per}}};
    return bet;
}

// Big six and big eight pay even money and share one square of the layout.
constexpr BetEntry BigNumber(BetSlot slot, std::string_view field, std::string_view name, int item,
                             ChipAnchor anchor, int number, BetSlot sharesSquareWith) {
    BetEntry bet = Row(slot, field, name, item, anchor, F::Flat, K::BigNumber);
    bet.Number = number;
    bet.SharesSquareWith = sharesSquareWith;
    bet.Pays = {{{Totals({number}), 1, 1}}};
    return bet;
}

constexpr BetEntry Hardway(BetSlot slot, std::string_view field, std::string_view name, int item,
                           ChipAnchor anchor, int number, int times) {
    BetEntry bet = Row(slot, field, name, item, anchor, F::Flat, K::Hardway);
    bet.Number = number;
    bet.Pays = {{{Totals({number}), times, 1}}};
    return bet;
}

constexpr BetEntry MovedBet(BetSlot slot, std::string_view field, std::string_view name, ChipAnchor anchor,
                            BetKind kind, int number) {
    BetEntry bet = Row(slot, field, name, 0, anchor, F::None, kind);
    bet.Number = number;
    return bet;
}

constexpr BetEntry OddsBet(BetSlot slot, std::string_view field, std::string_view name, int item,
                           ChipAnchor anchor, BetSlot base, int number, bool fourToFive) {
    BetEntry bet = Row(slot, field, name, item, anchor, F::Odds, K::Odds);
    bet.Base = base;
    bet.Number = number;
    bet.FourToFive = fourToFive;
    return bet;
}

// A bet whose winner dialog calls it by another name.
constexpr BetEntry WinsAs(std::string_view winnerName, BetEntry bet) {
    bet.WinnerName = winnerName;
    return bet;
}

// In the order of the ledger, which is the order of the region table. Kept as the house pays
// it: the hard eight pays 7 to 1, not the 9 to 1 of the hard six; the two is called "Aces" when
// it wins.
// Numbers the rows of the region table in the order of the bets, the strips after the don't ten.
constexpr std::array<BetEntry, BetSlotCount> NumberRegions(std::array<BetEntry, BetSlotCount> rows) {
    int next = 1;
    for (BetEntry& bet : rows) {
        bet.Regions = {next, bet.RegionRows == 2 ? next + 1 : 0};
        bet.SettledRegion = bet.Regions[static_cast<std::size_t>(bet.SettledRow)];
        next += bet.RegionRows;
        if (bet.Slot == &L::DontTen) {
            next += StripRowCount;
        }
    }
    return rows;
}

// In the order of the ledger, which is the order of the region table. Kept as the house pays
// it: the hard eight pays 7 to 1, not the 9 to 1 of the hard six; the two is called "Aces" when
// it wins.
inline constexpr std::array<BetEntry, BetSlotCount> Rows = NumberRegions({
    LineBox(&L::PassLine, "PassLine", "Pass Line", PointBets("&Pass Line"), {230, 350}),
    OneRoll(&L::Field, "Field", "Field", OneRollBets("&Field"), {250, 300},
            {{{Totals({2}), 2, 1}, {Totals({12}), 3, 1}, {Totals({3, 4, 9, 10, 11}), 1, 1}}}, F::Flat,
            K::Field),
    LineBox(&L::DontPass, "DontPass", "Don't Pass", DontBetItem, {75, 250}),
    LineBox(&L::DontCome, "DontCome", "Don't Come", DontBetItem, {245, 250}),
    LineBox(&L::Come, "Come", "Come", PointBets("&Come"), {300, 200}),
    PlaceBet(&L::Four, "Four", "Four", PointBets("&Four"), {95, 139}, 4, 5, 9, 5),
    PlaceBet(&L::Five, "Five", "Five", PointBets("F&ive"), {150, 139}, 5, 5, 7, 5),
    PlaceBet(&L::Six, "Six", "Six", PointBets("&Six"), {210, 139}, 6, 6, 7, 6),
    PlaceBet(&L::Eight, "Eight", "Eight", PointBets("&Eight"), {270, 139}, 8, 6, 7, 6),
    PlaceBet(&L::Nine, "Nine", "Nine", PointBets("&Nine"), {326, 139}, 9, 5, 7, 5),
    PlaceBet(&L::Ten, "Ten", "Ten", PointBets("&Ten"), {385, 139}, 10, 5, 9, 5),
    OneRoll(&L::Seven, "Seven", "Seven", OneRollBets("&Seven"), {455, 105}, {{{Totals({7}), 4, 1}}}),
    TwoRows(0, OneRoll(&L::Eleven, "Eleven", "Eleven", OneRollBets("&Eleven"), {545, 310},
                       {{{Totals({11}), 15, 1}}})),
    TwoRows(1, OneRoll(&L::Twelve, "Twelve", "Twelve", OneRollBets("Twel&ve"), {455, 310},
                       {{{Totals({12}), 30, 1}}})),
    TwoRows(
        0, OneRoll(&L::Three, "Three", "Three", OneRollBets("&Three"), {545, 265}, {{{Totals({3}), 15, 1}}})),
    WinsAs("Aces", OneRoll(&L::Two, "Two", "Two", OneRollBets("T&wo"), {455, 265}, {{{Totals({2}), 30, 1}}})),
    // The horn and C and E win on the whole bet; no part of it is taken when they win.
    OneRoll(&L::Horn, "Horn", "Horn", OneRollBets("&Horn"), {455, 355},
            {{{Totals({3, 11}), 15, 4}, {Totals({2, 12}), 15, 2}}}, F::Horn),
    OneRoll(&L::AnyCraps, "AnyCraps", "Any Craps", OneRollBets("&Any Craps"), {455, 140},
            {{{Totals({2, 3, 12}), 7, 1}}}),
    Hardway(&L::HardFour, "HardFour", "Hard Four", Hardways("&Four"), {545, 222}, 4, 7),
    Hardway(&L::HardSix, "HardSix", "Hard Six", Hardways("&Six"), {455, 177}, 6, 9),
    Hardway(&L::HardEight, "HardEight", "Hard Eight", Hardways("&Eight"), {455, 222}, 8, 7),
    Hardway(&L::HardTen, "HardTen", "Hard Ten", Hardways("&Ten"), {545, 177}, 10, 7),
    BigNumber(&L::BigEight, "BigEight", "Big Eight", PointBets("Big Eig&ht"), {85, 315}, 8, &L::BigSix),
    BigNumber(&L::BigSix, "BigSix", "Big Six", PointBets("&Big Six"), {65, 280}, 6, &L::BigEight),
    OneRoll(&L::CAndE, "CAndE", "C and E", OneRollBets("&C and E"), {412, 230},
            {{{Totals({2, 3, 12}), 3, 1}, {Totals({11}), 15, 2}}}),
    MovedBet(&L::DontFour, "DontFour", "Don't 4", {95, 62}, K::MovedDont, 4),
    MovedBet(&L::DontFive, "DontFive", "Don't 5", {150, 62}, K::MovedDont, 5),
    MovedBet(&L::DontSix, "DontSix", "Don't 6", {210, 62}, K::MovedDont, 6),
    MovedBet(&L::DontEight, "DontEight", "Don't 8", {270, 62}, K::MovedDont, 8),
    MovedBet(&L::DontNine, "DontNine", "Don't 9", {326, 62}, K::MovedDont, 9),
    MovedBet(&L::DontTen, "DontTen", "Don't 10", {385, 62}, K::MovedDont, 10),
    OddsBet(&L::PassLineOdds, "PassLineOdds", "Pass Line Odds", OddsBets("&Passline Odds"), {230, 385},
            &L::PassLine, 0, true),
    MovedBet(&L::ComeFour, "ComeFour", "Come Four", {95, 113}, K::MovedCome, 4),
    MovedBet(&L::ComeFive, "ComeFive", "Come Five", {150, 113}, K::MovedCome, 5),
    MovedBet(&L::ComeSix, "ComeSix", "Come Six", {210, 113}, K::MovedCome, 6),
    MovedBet(&L::ComeEight, "ComeEight", "Come Eight", {270, 113}, K::MovedCome, 8),
    MovedBet(&L::ComeNine, "ComeNine", "Come Nine", {326, 113}, K::MovedCome, 9),
    MovedBet(&L::ComeTen, "ComeTen", "Come Ten", {385, 113}, K::MovedCome, 10),
    // The odds on a number lie 5 right and 8 up from their base bet's chips, so they show on top.
    OddsBet(&L::DontFourOdds, "DontFourOdds", "Don't 4 Odds", OddsBets("Don't &4 Odds"), {100, 54},
            &L::DontFour, 4, false),
    OddsBet(&L::DontFiveOdds, "DontFiveOdds", "Don't 5 Odds", OddsBets("Don't &5 Odds"), {155, 54},
            &L::DontFive, 5, false),
    OddsBet(&L::DontSixOdds, "DontSixOdds", "Don't 6 Odds", OddsBets("Don't &6 Odds"), {215, 54}, &L::DontSix,
            6, true),
    OddsBet(&L::DontEightOdds, "DontEightOdds", "Don't 8 Odds", OddsBets("Don't &8 Odds"), {275, 54},
            &L::DontEight, 8, true),
    OddsBet(&L::DontNineOdds, "DontNineOdds", "Don't 9 Odds", OddsBets("Don't &9 Odds"), {331, 54},
            &L::DontNine, 9, false),
    OddsBet(&L::DontTenOdds, "DontTenOdds", "Don't 10 Odds", OddsBets("Don't &10 Odds"), {390, 54},
            &L::DontTen, 10, false),
    OddsBet(&L::ComeFourOdds, "ComeFourOdds", "Come 4 Odds", OddsBets("Come &Four Odds"), {100, 105},
            &L::ComeFour, 4, false),
    OddsBet(&L::ComeFiveOdds, "ComeFiveOdds", "Come 5 Odds", OddsBets("Come F&ive Odds"), {155, 105},
            &L::ComeFive, 5, false),
    OddsBet(&L::ComeSixOdds, "ComeSixOdds", "Come 6 Odds", OddsBets("Come &Six Odds"), {215, 105},
            &L::ComeSix, 6, true),
    OddsBet(&L::ComeEightOdds, "ComeEightOdds", "Come 8 Odds", OddsBets("Come &Eight Odds"), {275, 105},
            &L::ComeEight, 8, true),
    OddsBet(&L::ComeNineOdds, "ComeNineOdds", "Come 9 Odds", OddsBets("Come &Nine Odds"), {331, 105},
            &L::ComeNine, 9, false),
    OddsBet(&L::ComeTenOdds, "ComeTenOdds", "Come 10 Odds", OddsBets("Come &Ten Odds"), {390, 105},
            &L::ComeTen, 10, false),
});

} // namespace catalogue_rows

// The 50 bets in the order of the region table.
inline constexpr const std::array<BetEntry, BetSlotCount>& BetCatalogue = catalogue_rows::Rows;

// The places in the catalogue of the bets of one kind, in catalogue order: the resolvers walk these
// instead of the whole catalogue on every roll.
template <BetKind Kind>
inline constexpr auto BetsOfKind = [] {
    constexpr std::size_t count = [] {
        std::size_t n = 0;
        for (const BetEntry& bet : BetCatalogue) {
            n += bet.Kind == Kind ? 1 : 0;
        }
        return n;
    }();
    std::array<std::uint8_t, count> indices{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < BetCatalogue.size(); ++i) {
        if (BetCatalogue[i].Kind == Kind) {
            indices[n++] = static_cast<std::uint8_t>(i);
        }
    }
    return indices;
}();

// The last region id that takes a bet.
inline constexpr int LastBetRegion = [] {
    const BetEntry& last = BetCatalogue.back();
    return last.Regions[static_cast<std::size_t>(last.RegionRows - 1)];
}();

// The place in the catalogue of the bet of each region id up to LastBetRegion, -1 where none is:
// every placement looks its bet up, so it is a table rather than a search.
inline constexpr auto BetIndexOfRegion = [] {
    std::array<std::int8_t, LastBetRegion + 1> index{};
    index.fill(-1);
    for (std::size_t i = 0; i < BetCatalogue.size(); ++i) {
        for (int region : BetCatalogue[i].Regions) {
            if (region != 0) {
                index[static_cast<std::size_t>(region)] = static_cast<std::int8_t>(i);
            }
        }
    }
    return index;
}();

// The place in the catalogue of the bet of a region id, or -1 for regions without a slot (the
// strips, NoRegion, others). An index rather than a pointer, so that checks at compile time can use it.
constexpr int IndexOfRegion(int regionId) {
    if (regionId < 1 || regionId > LastBetRegion) {
        return -1;
    }
    return BetIndexOfRegion[static_cast<std::size_t>(regionId)];
}

// The catalogue entry of a region id, or nullptr for regions without a slot.
constexpr const BetEntry* FindBet(int regionId) {
    const int index = IndexOfRegion(regionId);
    return index < 0 ? nullptr : &BetCatalogue[static_cast<std::size_t>(index)];
}

// An empty ledger, whose slots' addresses tell where each slot lies in a ledger.
inline constexpr BetLedger SlotProbe{};

// The place in the catalogue of a slot; every slot of the ledger has one (0 for a null slot).
constexpr std::size_t IndexOfSlot(BetSlot slot) {
    if (!std::is_constant_evaluated() && slot != nullptr) {
        // The slots lie in the ledger in the catalogue's order (bet_catalogue.cpp checks it), so a
        // slot's offset tells its place: the settlement asks for every bet it pays.
        const std::ptrdiff_t offset =
            reinterpret_cast<const char*>(&(SlotProbe.*slot)) - reinterpret_cast<const char*>(&SlotProbe);
        return static_cast<std::size_t>(offset) / sizeof(std::int32_t);
    }
    for (std::size_t i = 0; i < BetCatalogue.size(); ++i) {
        if (BetCatalogue[i].Slot == slot) {
            return i;
        }
    }
    return 0;
}

// The catalogue entry of a slot.
constexpr const BetEntry& BetOfSlot(BetSlot slot) {
    return BetCatalogue[IndexOfSlot(slot)];
}

// Whether the catalogue holds the slot at all.
constexpr bool InCatalogue(BetSlot slot) {
    for (const BetEntry& bet : BetCatalogue) {
        if (bet.Slot == slot) {
            return true;
        }
    }
    return false;
}

// The odds bet that backs the base bet, or nullptr.
constexpr const BetEntry* OddsOn(BetSlot base) {
    for (const BetEntry& bet : BetCatalogue) {
        if (bet.Family == RuleFamily::Odds && bet.Base == base) {
            return &bet;
        }
    }
    return nullptr;
}

// The region whose rule writes the slot.
constexpr int RegionOf(BetSlot slot) {
    return BetOfSlot(slot).Regions[0];
}

// The end marker of the region table, the id that stands for no region at all: the row after the
// last bet's.
inline constexpr int NoRegion = LastBetRegion + 1;

// The regions the program names itself.
inline constexpr int PassLineRegion = RegionOf(&BetLedger::PassLine);
inline constexpr int DontPassRegion = RegionOf(&BetLedger::DontPass);
inline constexpr int DontComeRegion = RegionOf(&BetLedger::DontCome);
inline constexpr int ComeRegion = RegionOf(&BetLedger::Come);
inline constexpr int FirstStripRegion = RegionOf(&BetLedger::DontTen) + 1;

// The odds items of the menu bar, one after another.
inline constexpr int PassLineOddsItem = BetOfSlot(&BetLedger::PassLineOdds).MenuItem;
inline constexpr int FirstOddsItem = [] {
    int first = 0;
    for (const BetEntry& bet : BetCatalogue) {
        if (bet.Family == RuleFamily::Odds && (first == 0 || bet.MenuItem < first)) {
            first = bet.MenuItem;
        }
    }
    return first;
}();
inline constexpr int LastOddsItem = [] {
    int last = 0;
    for (const BetEntry& bet : BetCatalogue) {
        if (bet.Family == RuleFamily::Odds && bet.MenuItem > last) {
            last = bet.MenuItem;
        }
    }
    return last;
}();

// The slot of a region id in TableState, or nullptr.
std::int32_t* SlotOfRegion(int regionId);

} // namespace rules
