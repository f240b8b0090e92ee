// The table of the game state's numbers by name.
#include "tools/runner/state_fields.h"

#include "dialogs/modal_state.h"
#include "render/dice_puck.h"
#include "rules/table_state.h"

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

std::vector<StateField> MakeFields() {
    return {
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
        RUXO_FIELD("PassLine", TableState.Bets.PassLine, std::int32_t),
        RUXO_FIELD("Field", TableState.Bets.Field, std::int32_t),
        RUXO_FIELD("DontPass", TableState.Bets.DontPass, std::int32_t),
        RUXO_FIELD("DontCome", TableState.Bets.DontCome, std::int32_t),
        RUXO_FIELD("Come", TableState.Bets.Come, std::int32_t),
        RUXO_FIELD("Four", TableState.Bets.Four, std::int32_t),
        RUXO_FIELD("Five", TableState.Bets.Five, std::int32_t),
        RUXO_FIELD("Six", TableState.Bets.Six, std::int32_t),
        RUXO_FIELD("Eight", TableState.Bets.Eight, std::int32_t),
        RUXO_FIELD("Nine", TableState.Bets.Nine, std::int32_t),
        RUXO_FIELD("Ten", TableState.Bets.Ten, std::int32_t),
        RUXO_FIELD("Seven", TableState.Bets.Seven, std::int32_t),
        RUXO_FIELD("Eleven", TableState.Bets.Eleven, std::int32_t),
        RUXO_FIELD("Twelve", TableState.Bets.Twelve, std::int32_t),
        RUXO_FIELD("Three", TableState.Bets.Three, std::int32_t),
        RUXO_FIELD("Two", TableState.Bets.Two, std::int32_t),
        RUXO_FIELD("Horn", TableState.Bets.Horn, std::int32_t),
        RUXO_FIELD("AnyCraps", TableState.Bets.AnyCraps, std::int32_t),
        RUXO_FIELD("HardFour", TableState.Bets.HardFour, std::int32_t),
        RUXO_FIELD("HardSix", TableState.Bets.HardSix, std::int32_t),
        RUXO_FIELD("HardEight", TableState.Bets.HardEight, std::int32_t),
        RUXO_FIELD("HardTen", TableState.Bets.HardTen, std::int32_t),
        RUXO_FIELD("BigEight", TableState.Bets.BigEight, std::int32_t),
        RUXO_FIELD("BigSix", TableState.Bets.BigSix, std::int32_t),
        RUXO_FIELD("CAndE", TableState.Bets.CAndE, std::int32_t),
        RUXO_FIELD("DontFour", TableState.Bets.DontFour, std::int32_t),
        RUXO_FIELD("DontFive", TableState.Bets.DontFive, std::int32_t),
        RUXO_FIELD("DontSix", TableState.Bets.DontSix, std::int32_t),
        RUXO_FIELD("DontEight", TableState.Bets.DontEight, std::int32_t),
        RUXO_FIELD("DontNine", TableState.Bets.DontNine, std::int32_t),
        RUXO_FIELD("DontTen", TableState.Bets.DontTen, std::int32_t),
        RUXO_FIELD("PassLineOdds", TableState.Bets.PassLineOdds, std::int32_t),
        RUXO_FIELD("ComeFour", TableState.Bets.ComeFour, std::int32_t),
        RUXO_FIELD("ComeFive", TableState.Bets.ComeFive, std::int32_t),
        RUXO_FIELD("ComeSix", TableState.Bets.ComeSix, std::int32_t),
        RUXO_FIELD("ComeEight", TableState.Bets.ComeEight, std::int32_t),
        RUXO_FIELD("ComeNine", TableState.Bets.ComeNine, std::int32_t),
        RUXO_FIELD("ComeTen", TableState.Bets.ComeTen, std::int32_t),
        RUXO_FIELD("DontFourOdds", TableState.Bets.DontFourOdds, std::int32_t),
        RUXO_FIELD("DontFiveOdds", TableState.Bets.DontFiveOdds, std::int32_t),
        RUXO_FIELD("DontSixOdds", TableState.Bets.DontSixOdds, std::int32_t),
        RUXO_FIELD("DontEightOdds", TableState.Bets.DontEightOdds, std::int32_t),
        RUXO_FIELD("DontNineOdds", TableState.Bets.DontNineOdds, std::int32_t),
        RUXO_FIELD("DontTenOdds", TableState.Bets.DontTenOdds, std::int32_t),
        RUXO_FIELD("ComeFourOdds", TableState.Bets.ComeFourOdds, std::int32_t),
        RUXO_FIELD("ComeFiveOdds", TableState.Bets.ComeFiveOdds, std::int32_t),
        RUXO_FIELD("ComeSixOdds", TableState.Bets.ComeSixOdds, std::int32_t),
        RUXO_FIELD("ComeEightOdds", TableState.Bets.ComeEightOdds, std::int32_t),
        RUXO_FIELD("ComeNineOdds", TableState.Bets.ComeNineOdds, std::int32_t),
        RUXO_FIELD("ComeTenOdds", TableState.Bets.ComeTenOdds, std::int32_t),
        RUXO_FIELD("GeneratorState", rules::GeneratorState, std::uint32_t),
        RUXO_FIELD("PuckX", render::PuckX, std::int32_t),
        RUXO_FIELD("DialogOpen", dialogs::DialogOpen, std::uint8_t),
        RUXO_FIELD("SkipNextRepaint", dialogs::SkipNextRepaint, std::uint8_t),
    };
}

#undef RUXO_FIELD

} // namespace

const std::vector<StateField>& StateFields() {
    static const std::vector<StateField> fields = MakeFields();
    return fields;
}

const StateField* FindStateField(std::string_view name) {
    for (const StateField& field : StateFields()) {
        if (field.Name == name)
            return &field;
    }
    return nullptr;
}

} // namespace runner
