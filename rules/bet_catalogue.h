// The bet catalogue: for every slot its bet name, layout regions, menu item and placement rule.
#pragma once

#include "rules/table_state.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace rules {

enum class RuleFamily : std::uint8_t {
    None,  // moved come and don't bets: never placed directly
    Flat,  // the offer goes on as it is
    Place, // whole units of PlaceUnit, counted in fives
    Horn,  // whole units of 4, at least the table minimum
    Odds,  // capped at OddsMultiple times the base bet
};

struct BetEntry {
    BetSlot Slot;
    std::string_view BetName;   // as the region table spells it
    std::array<int, 2> Regions; // region ids whose rule writes the slot; 0 when unused
    int MenuItem;               // ItemNumber of the bet's menu item, 0 when none
    RuleFamily Family;
    int PlaceUnit = 0;       // Place: 5 or 6
    BetSlot Base = nullptr;  // Odds: the bet the odds back
    bool FourToFive = false; // Odds: an odds bet of exactly 4 is raised to 5
};

// Menu item 18 places a don't pass bet on the come-out roll and a don't come bet otherwise.
constexpr int DontBetItem = 18;
constexpr std::string_view DontPassLabel = "&Don't Pass";
constexpr std::string_view DontComeLabel = "&Don't Come";
constexpr int PassLineOddsItem = 47;

// The 50 slots in the order of the region table.
extern const std::array<BetEntry, BetSlotCount> BetCatalogue;

// The catalogue entry of a region id, or nullptr for regions without a slot (35 to 40, 60, others).
const BetEntry* FindBet(int regionId);
// The slot of a region id in TableState, or nullptr.
std::int32_t* SlotOfRegion(int regionId);

} // namespace rules
