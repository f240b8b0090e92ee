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

} // namespace

Canvas DrawChip(Lettering& lettering, int denomination) {
    const ChipLook* look = &Looks[0];
    for (const ChipLook& candidate : Looks) {
        if (candidate.Denomination == denomination) {
            look = &candidate;
        }
    }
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

Canvas DrawChipMask() {
    Canvas mask(22, 22, Black);
    FillDisc(mask, Centre, Centre, ChipRadius, White);
    return mask;
}

} // namespace artgen
