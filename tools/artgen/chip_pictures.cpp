// The four chips and their common mask.
#include "tools/artgen/pictures.h"

#include <string>

namespace artgen {

namespace {

constexpr double Centre = 11.0;

struct ChipLook {
    int Denomination;
    Colour Body;
    Colour MarkA;
    Colour MarkB;
    Colour Figure;
    Colour Outline;
};

constexpr ChipLook Looks[] = {
    {1, White, Green, Green, Black, Black},
    {5, Red, Blue, Green, White, DarkRed},
    {25, Green, Red, Red, Black, DarkGreen},
    {100, Black, Red, Red, White, Gray},
};

const ChipLook& LookOf(int denomination) {
    for (const ChipLook& look : Looks) {
        if (look.Denomination == denomination) {
            return look;
        }
    }
    return Looks[0];
}

} // namespace

Canvas DrawChip(Lettering& lettering, int denomination) {
    const ChipLook* look = &LookOf(denomination);
    Canvas chip(22, 22, White);
    FillDisc(chip, Centre, Centre, ChipRadius, look->Body);
    // Six edge marks, alternating colours where the chip has two.
    for (int mark = 0; mark < 6; ++mark) {
        const double from = mark * 60.0 - 12.0;
        FillRingSector(chip, Centre, Centre, 7.6, ChipRadius, from, from + 24.0,
                       mark % 2 ? look->MarkB : look->MarkA);
    }
    FillRing(chip, Centre, Centre, ChipRadius - 1.0, ChipRadius, look->Outline);
    FillRing(chip, Centre, Centre, 6.6, 7.6, look->Outline);
    const std::string figure = std::to_string(denomination);
    const TextStyle style{Face::SansBold, figure.size() > 2 ? 8 : 10, 0.0, figure.size() > 2 ? -1 : 0};
    lettering.DrawCentred(chip, style, 11, 11, figure, look->Figure);
    return chip;
}

void DrawChipTower(Canvas& canvas, int left, int bottom, int chips, int denomination) {
    const ChipLook& look = LookOf(denomination);
    constexpr double Width = 22.0;
    constexpr int Layer = 3;
    const double cx = left + Width / 2;
    // From the bottom up: each chip shows its rounded side with the edge marks as stripes.
    for (int chip = 0; chip < chips; ++chip) {
        const double low = bottom - chip * Layer - 3.0;
        FillEllipse(canvas, cx, low, Width / 2, 4.0, look.Outline);
        FillEllipse(canvas, cx, low - 1.0, Width / 2 - 0.5, 3.6, look.Body);
        for (const double offset : {-7.0, 0.0, 7.0}) {
            const int x = static_cast<int>(cx + offset + (chip % 2 ? 1.0 : -1.0)) - 1;
            FillBox(canvas, x, static_cast<int>(low) + 1, x + 2, static_cast<int>(low) + 1,
                    offset == 0.0 ? look.MarkB : look.MarkA);
        }
    }
    // The face of the top chip.
    const double top = bottom - chips * Layer - 3.0;
    FillEllipse(canvas, cx, top, Width / 2 - 0.5, 3.6, look.Body);
    FillEllipse(canvas, cx, top, 6.0, 2.0, look.Outline);
    FillEllipse(canvas, cx, top, 5.0, 1.4, look.Body);
}

Canvas DrawChipMask() {
    Canvas mask(22, 22, Black);
    FillDisc(mask, Centre, Centre, ChipRadius, White);
    return mask;
}

} // namespace artgen
