// The table of the game state's numbers by name.
#include "tools/runner/state_fields.h"

#include "render/dice_puck.h"
#include "rules/bet_catalogue.h"
#include "rules/table_state.h"
#include "table/modal_state.h"

#include <cstddef>
#include <utility>

namespace runner {

namespace {

using rules::TableState;

// Values are stored as the field's own type; a test fixture that sets a value out of range gets
// it converted as C++ converts integers.
#define RUXO_FIELD(name, expression, type)                                                                   \
    StateField {                                                                                             \
        name, [] { return static_cast<std::int64_t>(expression); },                                          \
            [](std::int64_t v) { expression = static_cast<type>(v); }                                        \
    }

// Get and Set are plain function pointers, so their lambdas may capture nothing. Making the
// catalogue index a template parameter gives each slot its own pair of functions with the slot
// built in.
template <std::size_t Index>
StateField SlotField() {
    // As a constant expression the member pointer can be used inside the lambdas without a
    // capture; an ordinary local could not.
    constexpr rules::BetSlot slot = rules::BetCatalogue[Index].Slot;
    return {rules::BetCatalogue[Index].FieldName,
            [] { return static_cast<std::int64_t>(TableState.Bets.*slot); },
            [](std::int64_t v) { TableState.Bets.*slot = static_cast<std::int32_t>(v); }};
}

// Turns the indices into one list entry each: for 0, 1, 2 it returns SlotField<0>(),
// SlotField<1>(), SlotField<2>(), in that order.
template <std::size_t... Index>
std::vector<StateField> SlotFields(std::index_sequence<Index...>) {
    return {SlotField<Index>()...};
}

// Builds the list once for StateFields. Its order is the order of the keys in the state dump, and
// the names are both the dump's keys and what FindStateField matches, so renaming one changes
// both. Set only assigns the variable: setting Cash, for example, updates no total and repaints
// nothing. A value too large for its type wraps, so 300 set to Point is stored as 44 and read back
// as 44.
std::vector<StateField> MakeFields() {
    std::vector<StateField> fields = {
        RUXO_FIELD("StartingCash", TableState.StartingCash, std::int32_t),
        RUXO_FIELD("MinimumBet", TableState.MinimumBet, std::int32_t),
        RUXO_FIELD("OddsMultiple", TableState.OddsMultiple, std::uint8_t),
        RUXO_FIELD("SoundEnabled", TableState.SoundEnabled, std::uint8_t),
        RUXO_FIELD("BetsWorkOnCome", TableState.BetsWorkOnCome, std::uint8_t),
        RUXO_FIELD("Cash", TableState.Cash, std::int32_t),
        RUXO_FIELD("Point", TableState.Point, std::uint8_t),
        RUXO_FIELD("AllBetsOff", TableState.AllBetsOff, std::uint8_t),
        RUXO_FIELD("DieFace1", TableState.DieFace1, std::uint8_t),
        RUXO_FIELD("DieFace2", TableState.DieFace2, std::uint8_t),
        RUXO_FIELD("DiceTotal", TableState.DiceTotal, std::int32_t),
        RUXO_FIELD("PointsMade", TableState.PointsMade, std::int32_t),
        RUXO_FIELD("PointsLost", TableState.PointsLost, std::int32_t),
        RUXO_FIELD("ChipAmount", TableState.ChipAmount, std::int32_t),
        RUXO_FIELD("BetAmount", TableState.BetAmount, std::int32_t),
        RUXO_FIELD("TakeBack", TableState.TakeBack, std::uint8_t),
        RUXO_FIELD("BetRefused", TableState.BetRefused, std::uint8_t),
        RUXO_FIELD("RegionId", TableState.RegionId, std::int32_t),
        RUXO_FIELD("RegionLeft", TableState.RegionLeft, std::int32_t),
        RUXO_FIELD("RegionRight", TableState.RegionRight, std::int32_t),
        RUXO_FIELD("RegionTop", TableState.RegionTop, std::int32_t),
        RUXO_FIELD("RegionBottom", TableState.RegionBottom, std::int32_t),
        RUXO_FIELD("MouseX", TableState.MouseX, std::int32_t),
        RUXO_FIELD("MouseY", TableState.MouseY, std::int32_t),
        RUXO_FIELD("MenuBetId", TableState.MenuBetId, std::int32_t),
        RUXO_FIELD("TotalOnTable", TableState.TotalOnTable, std::int32_t),
        RUXO_FIELD("RegionCount", TableState.RegionCount, std::uint8_t),
        RUXO_FIELD("RollHistogram[0]", TableState.RollHistogram[0], std::int32_t),
        RUXO_FIELD("RollHistogram[1]", TableState.RollHistogram[1], std::int32_t),
        RUXO_FIELD("RollHistogram[2]", TableState.RollHistogram[2], std::int32_t),
        RUXO_FIELD("RollHistogram[3]", TableState.RollHistogram[3], std::int32_t),
        RUXO_FIELD("RollHistogram[4]", TableState.RollHistogram[4], std::int32_t),
        RUXO_FIELD("RollHistogram[5]", TableState.RollHistogram[5], std::int32_t),
        RUXO_FIELD("RollHistogram[6]", TableState.RollHistogram[6], std::int32_t),
        RUXO_FIELD("RollHistogram[7]", TableState.RollHistogram[7], std::int32_t),
        RUXO_FIELD("RollHistogram[8]", TableState.RollHistogram[8], std::int32_t),
        RUXO_FIELD("RollHistogram[9]", TableState.RollHistogram[9], std::int32_t),
        RUXO_FIELD("RollHistogram[10]", TableState.RollHistogram[10], std::int32_t),
    };
    // The 50 slots come after the histogram, in the order of the ledger.
    const std::vector<StateField> slots = SlotFields(std::make_index_sequence<rules::BetSlotCount>());
    // Copying an entry copies a name view and two function pointers, no game values. The index
    // sequence runs from 0 to BetSlotCount - 1, so the catalogue needs at least that many entries;
    // with fewer, the constant lookup in SlotField would not compile.
    fields.insert(fields.end(), slots.begin(), slots.end());
    // These live outside the table state but are read and set in the same way. GeneratorState goes
    // through an unsigned type, so setting -1 stores 4294967295, which still fits the signed
    // 64-bit result of Get.
    const std::vector<StateField> others = {
        RUXO_FIELD("GeneratorState", rules::GeneratorState, std::uint32_t),
        RUXO_FIELD("PuckX", render::PuckX, std::int32_t),
        RUXO_FIELD("DialogOpen", table::Modal.DialogOpen, std::uint8_t),
        RUXO_FIELD("SkipNextRepaint", table::Modal.SkipNextRepaint, std::uint8_t),
    };
    fields.insert(fields.end(), others.begin(), others.end());
    return fields;
}

#undef RUXO_FIELD

} // namespace

// The list holds accessors and not values, so one copy serves the whole run and still reads
// current numbers.
const std::vector<StateField>& StateFields() {
    // Built on the first call and never changed afterwards, which keeps the pointers handed out by
    // FindStateField valid until the program ends.
    static const std::vector<StateField> fields = MakeFields();
    return fields;
}

// Compares the whole name, case included: "Point" does not find "PointsMade", and a histogram
// entry needs its brackets, as in "RollHistogram[3]". The returned entry belongs to the shared
// list and must not be freed.
const StateField* FindStateField(std::string_view name) {
    for (const StateField& field : StateFields()) {
        if (field.Name == name)
            return &field;
    }
    // An unknown name gives null, so the caller has to check before using Get or Set.
    return nullptr;
}

} // namespace runner
