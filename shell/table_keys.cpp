// The table's keys. They are keys no menu mnemonic, dialog or the help viewer uses, so each means
// the same wherever the player is: function keys for the bets and the roll (Shift for the don't
// side of a line bet, Alt+F4 still closing), the editing block for the chip rack.
#include "shell/table_keys.h"

#include "betting/bet_flows.h"
#include "rules/bet_catalogue.h"
#include "rules/dice.h"
#include "shell/bet_tip.h"

#include <array>
#include <cstdint>

namespace shell {

namespace {

using platform::Key;

enum class Action : std::uint8_t { AddChip, Offer, Roll };
using A = Action;

struct TableKey {
    Key Code;
    bool Shift;
    Action Does;
    int Value; // AddChip: the chip (0 clears); Offer: the region id
};

constexpr std::array<TableKey, 13> Keys = {{
    {Key::Delete, false, A::AddChip, 0},
    {Key::Home, false, A::AddChip, 1},
    {Key::End, false, A::AddChip, 5},
    {Key::PageUp, false, A::AddChip, 25},
    {Key::PageDown, false, A::AddChip, 100},
    {Key::F2, false, A::Offer, rules::PassLineRegion},
    {Key::F2, true, A::Offer, rules::DontPassRegion},
    {Key::F3, false, A::Offer, rules::ComeRegion},
    {Key::F3, true, A::Offer, rules::DontComeRegion},
    {Key::F4, false, A::Offer, rules::RegionOf(&rules::BetLedger::Field)},
    {Key::F8, false, A::Offer, rules::RegionOf(&rules::BetLedger::BigSix)},
    {Key::F8, true, A::Offer, rules::RegionOf(&rules::BetLedger::BigEight)},
    {Key::F9, false, A::Roll, 0},
}};

} // namespace

bool PlayTableKey(platform::Key code, std::uint8_t modifiers) {
    if ((modifiers & (platform::Modifier::Control | platform::Modifier::Alt)) != 0)
        return false;
    const bool shift = (modifiers & platform::Modifier::Shift) != 0;
    for (const TableKey& key : Keys) {
        if (key.Code != code || key.Shift != shift)
            continue;
        // As a click or a right press would, the key takes a shown tip away first.
        HideBetTip();
        switch (key.Does) {
        case A::AddChip:
            betting::AddChipByKey(key.Value);
            break;
        case A::Offer:
            betting::OfferOnRegionByKey(key.Value);
            break;
        case A::Roll:
            rules::RollDice();
            break;
        }
        return true;
    }
    return false;
}

} // namespace shell
