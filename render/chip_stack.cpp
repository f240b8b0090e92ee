// Breaking an amount into chips, the anchors of the stacks, and the region and full redraws.
#include "render/chip_stack.h"

#include "layout/region_restore.h"
#include "render/bitmap_set.h"
#include "rules/table_state.h"
#include "window/table_window.h"

#include <array>

namespace render {

namespace {

using Slot = rules::BetSlot;
using rules::BetLedger;

struct StackAnchor {
    Slot Bet;
    int X;
    int Y;
};

// The odds anchors lie 5 right and 8 up from their base bet's, so the odds fan lies on top.
constexpr StackAnchor Anchors[] = {
    {&BetLedger::PassLine, 230, 350},  {&BetLedger::PassLineOdds, 230, 385},
    {&BetLedger::Field, 250, 300},     {&BetLedger::Come, 300, 200},
    {&BetLedger::DontPass, 75, 250},   {&BetLedger::DontCome, 245, 250},
    {&BetLedger::Four, 95, 139},       {&BetLedger::Five, 150, 139},
    {&BetLedger::Six, 210, 139},       {&BetLedger::Eight, 270, 139},
    {&BetLedger::Nine, 326, 139},      {&BetLedger::Ten, 385, 139},
    {&BetLedger::ComeFour, 95, 113},   {&BetLedger::ComeFourOdds, 100, 105},
    {&BetLedger::ComeFive, 150, 113},  {&BetLedger::ComeFiveOdds, 155, 105},
    {&BetLedger::ComeSix, 210, 113},   {&BetLedger::ComeSixOdds, 215, 105},
    {&BetLedger::ComeEight, 270, 113}, {&BetLedger::ComeEightOdds, 275, 105},
    {&BetLedger::ComeNine, 326, 113},  {&BetLedger::ComeNineOdds, 331, 105},
    {&BetLedger::ComeTen, 385, 113},   {&BetLedger::ComeTenOdds, 390, 105},
    {&BetLedger::DontFour, 95, 62},    {&BetLedger::DontFourOdds, 100, 54},
    {&BetLedger::DontFive, 150, 62},   {&BetLedger::DontFiveOdds, 155, 54},
    {&BetLedger::DontSix, 210, 62},    {&BetLedger::DontSixOdds, 215, 54},
    {&BetLedger::DontEight, 270, 62},  {&BetLedger::DontEightOdds, 275, 54},
    {&BetLedger::DontNine, 326, 62},   {&BetLedger::DontNineOdds, 331, 54},
    {&BetLedger::DontTen, 385, 62},    {&BetLedger::DontTenOdds, 390, 54},
    {&BetLedger::Seven, 455, 105},     {&BetLedger::AnyCraps, 455, 140},
    {&BetLedger::HardSix, 455, 177},   {&BetLedger::HardTen, 545, 177},
    {&BetLedger::HardEight, 455, 222}, {&BetLedger::HardFour, 545, 222},
    {&BetLedger::Two, 455, 265},       {&BetLedger::Three, 545, 265},
    {&BetLedger::Twelve, 455, 310},    {&BetLedger::Eleven, 545, 310},
    {&BetLedger::Horn, 455, 355},      {&BetLedger::CAndE, 412, 230},
    {&BetLedger::BigSix, 65, 280},     {&BetLedger::BigEight, 85, 315},
};

const StackAnchor& AnchorOf(Slot bet) {
    for (const StackAnchor& anchor : Anchors) {
        if (anchor.Bet == bet)
            return anchor;
    }
    return Anchors[0];
}

std::int32_t Amount(Slot bet) {
    return rules::TableState.Bets.*bet;
}

void DrawStack(Slot bet) {
    const StackAnchor& anchor = AnchorOf(bet);
    DrawChipStack(Amount(bet), anchor.X, anchor.Y);
}

void DrawChips(platform::BitmapHandle chip, std::int32_t count, int x, int y, std::int64_t& drawn) {
    for (std::int32_t n = 0; n < count; ++n) {
        ++drawn;
        const std::int64_t left = x + 3 * drawn - 1;
        // Chips past the right edge of the screen cannot show; a huge stack stops there.
        if (left >= platform::ScreenWidth)
            return;
        platform::DrawBitmap(window::DrawingTarget, static_cast<int>(left), y, Bitmaps.ChipMask,
                             platform::RasterOp::Paint);
        platform::DrawBitmap(window::DrawingTarget, static_cast<int>(left), y, chip, platform::RasterOp::And);
    }
}

// Up to two stacks, in drawing order; an empty entry is nullptr.
using RegionStacks = std::array<Slot, 2>;

// The stacks each region draws after its erase.
RegionStacks StacksOfRegion(int regionId) {
    switch (regionId) {
    case 1:
        return {&BetLedger::PassLine};
    case 2:
        return {&BetLedger::Field};
    case 3:
        return {&BetLedger::DontPass};
    case 4:
        return {&BetLedger::DontCome};
    case 5:
        return {&BetLedger::Come};
    case 6:
        return {&BetLedger::Four};
    case 7:
        return {&BetLedger::Five};
    case 8:
        return {&BetLedger::Six};
    case 9:
        return {&BetLedger::Eight};
    case 10:
        return {&BetLedger::Nine};
    case 11:
        return {&BetLedger::Ten};
    case 12:
        return {&BetLedger::Seven};
    case 13:
    case 14:
        return {&BetLedger::Eleven};
    case 15:
    case 16:
        return {&BetLedger::Twelve};
    case 17:
    case 18:
        return {&BetLedger::Three};
    case 19:
        return {&BetLedger::Two};
    case 20:
        return {&BetLedger::Horn};
    case 21:
        return {&BetLedger::AnyCraps};
    case 22:
        return {&BetLedger::HardFour};
    case 23:
        return {&BetLedger::HardSix};
    case 24:
        return {&BetLedger::HardEight};
    case 25:
        return {&BetLedger::HardTen};
    // Big Six and Big Eight share one square: either region redraws both, its own on top.
    case 26:
        return {&BetLedger::BigSix, &BetLedger::BigEight};
    case 27:
        return {&BetLedger::BigEight, &BetLedger::BigSix};
    case 28:
        return {&BetLedger::CAndE};
    case 29:
        return {&BetLedger::DontFour};
    case 30:
        return {&BetLedger::DontFive};
    case 31:
        return {&BetLedger::DontSix};
    case 32:
        return {&BetLedger::DontEight};
    case 33:
        return {&BetLedger::DontNine};
    case 34:
        return {&BetLedger::DontTen};
    case 41:
        return {&BetLedger::PassLineOdds};
    case 42:
        return {&BetLedger::ComeFour};
    case 43:
        return {&BetLedger::ComeFive};
    case 44:
        return {&BetLedger::ComeSix};
    case 45:
        return {&BetLedger::ComeEight};
    case 46:
        return {&BetLedger::ComeNine};
    case 47:
        return {&BetLedger::ComeTen};
    case 48:
        return {&BetLedger::DontFour, &BetLedger::DontFourOdds};
    case 49:
        return {&BetLedger::DontFive, &BetLedger::DontFiveOdds};
    case 50:
        return {&BetLedger::DontSix, &BetLedger::DontSixOdds};
    case 51:
        return {&BetLedger::DontEight, &BetLedger::DontEightOdds};
    case 52:
        return {&BetLedger::DontNine, &BetLedger::DontNineOdds};
    case 53:
        return {&BetLedger::DontTen, &BetLedger::DontTenOdds};
    case 54:
        return {&BetLedger::ComeFour, &BetLedger::ComeFourOdds};
    case 55:
        return {&BetLedger::ComeFive, &BetLedger::ComeFiveOdds};
    case 56:
        return {&BetLedger::ComeSix, &BetLedger::ComeSixOdds};
    case 57:
        return {&BetLedger::ComeEight, &BetLedger::ComeEightOdds};
    case 58:
        return {&BetLedger::ComeNine, &BetLedger::ComeNineOdds};
    case 59:
        return {&BetLedger::ComeTen, &BetLedger::ComeTenOdds};
    default:
        return {};
    }
}

} // namespace

void DrawChipStack(std::int32_t amount, int x, int y) {
    if (amount <= 0)
        return;
    const std::int32_t hundreds = amount / 100;
    const std::int32_t quarters = (amount - 100 * hundreds) / 25;
    const std::int32_t fives = (amount - 100 * hundreds - 25 * quarters) / 5;
    const std::int32_t ones = amount - 100 * hundreds - 25 * quarters - 5 * fives;
    std::int64_t drawn = 0;
    DrawChips(Bitmaps.Chip100, hundreds, x, y, drawn);
    DrawChips(Bitmaps.Chip25, quarters, x, y, drawn);
    DrawChips(Bitmaps.Chip5, fives, x, y, drawn);
    DrawChips(Bitmaps.Chip1, ones, x, y, drawn);
}

void RedrawRegionChips(int regionId) {
    layout::RestoreRegionById(regionId);
    for (Slot bet : StacksOfRegion(regionId)) {
        if (bet != nullptr)
            DrawStack(bet);
    }
}

void RedrawAllChips() {
    const auto& bets = rules::TableState.Bets;
    if (bets.PassLine >= 1)
        RedrawRegionChips(1);
    if (bets.PassLineOdds >= 1)
        RedrawRegionChips(41);
    if (bets.Field != 0)
        RedrawRegionChips(2);
    if (bets.Come != 0)
        RedrawRegionChips(5);

    for (Slot bet :
         {&BetLedger::ComeFour, &BetLedger::ComeFourOdds, &BetLedger::ComeFive, &BetLedger::ComeFiveOdds,
          &BetLedger::ComeSix, &BetLedger::ComeSixOdds, &BetLedger::ComeEight, &BetLedger::ComeEightOdds,
          &BetLedger::ComeNine, &BetLedger::ComeNineOdds, &BetLedger::ComeTen, &BetLedger::ComeTenOdds}) {
        if (Amount(bet) != 0)
            DrawStack(bet);
    }

    constexpr struct {
        Slot Bet;
        int Region;
    } byRegion[] = {
        {&BetLedger::Four, 6},       {&BetLedger::Five, 7},      {&BetLedger::Six, 8},
        {&BetLedger::Seven, 12},     {&BetLedger::Eight, 9},     {&BetLedger::Nine, 10},
        {&BetLedger::Ten, 11},       {&BetLedger::HardFour, 22}, {&BetLedger::HardSix, 23},
        {&BetLedger::HardEight, 24}, {&BetLedger::HardTen, 25},  {&BetLedger::Two, 19},
        {&BetLedger::Three, 17},     {&BetLedger::Eleven, 13},   {&BetLedger::Twelve, 15},
        {&BetLedger::AnyCraps, 21},  {&BetLedger::Horn, 20},     {&BetLedger::DontCome, 4},
        {&BetLedger::DontPass, 3},
    };
    for (const auto& entry : byRegion) {
        if (Amount(entry.Bet) != 0)
            RedrawRegionChips(entry.Region);
    }

    for (Slot bet :
         {&BetLedger::DontFour, &BetLedger::DontFourOdds, &BetLedger::DontFive, &BetLedger::DontFiveOdds,
          &BetLedger::DontSix, &BetLedger::DontSixOdds, &BetLedger::DontEight, &BetLedger::DontEightOdds,
          &BetLedger::DontNine, &BetLedger::DontNineOdds, &BetLedger::DontTen, &BetLedger::DontTenOdds}) {
        if (Amount(bet) != 0)
            DrawStack(bet);
    }

    // Both go through the Big Six square, as the table always did: it draws the two stacks anyway.
    if (bets.BigSix != 0)
        RedrawRegionChips(27);
    if (bets.BigEight != 0)
        RedrawRegionChips(27);
    if (bets.CAndE != 0)
        RedrawRegionChips(28);
}

} // namespace render
