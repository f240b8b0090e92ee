// The four chips and their common mask.
#include "tools/artgen/pictures.h"

#include <string>

namespace artgen {

namespace {

// Draws round chips seen from above, towers of chips seen from the side, and the mask for pasting
// a chip. Colours come from one table, looked up by denomination, so a chip and its tower match.
// The chip and the mask are 22 pixels square and use the same centre and radius, so the mask's
// disc covers the same pixels as the chip's body. Each picture is built in layers, and the order
// of the calls decides what stays visible.
constexpr double Centre = 11.0;

// MarkA and MarkB alternate round the rim; in a tower MarkB is the middle stripe and MarkA the
// outer two.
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
    {25, Green, Red, Red, Black, Black},
    {100, Black, Red, Red, White, Gray},
};

// The result refers to the constant table, so it may be kept. An unknown denomination gets the
// look of the 1 chip.
const ChipLook& LookOf(int denomination) {
    for (const ChipLook& look : Looks) {
        if (look.Denomination == denomination) {
            return look;
        }
    }
    return Looks[0];
}

// Figures three pixels wide and six high, one string per row, '#' for ink; only those the
// chips need.
struct PixelFigure {
    char Digit;
    const char* Rows[6];
};

constexpr PixelFigure Figures[] = {
    {'0', {"###", "#.#", "#.#", "#.#", "#.#", "###"}},
    {'1', {".#.", "##.", ".#.", ".#.", ".#.", "###"}},
    {'2', {"##.", "..#", "..#", ".#.", "#..", "###"}},
    {'5', {"###", "#..", "##.", "..#", "..#", "##."}},
};

// Each figure takes three columns and a gap, without a gap after the last: "100" is 3 * 4 - 1 = 11
// wide and, with cx = 11, starts at column 11 - 5 = 6. A character not in the table leaves its
// place blank.
void DrawPixelFigures(Canvas& canvas, int cx, int cy, const std::string& text, Colour colour) {
    const int width = static_cast<int>(text.size()) * 4 - 1;
    const int left = cx - width / 2;
    for (std::size_t i = 0; i < text.size(); ++i) {
        for (const PixelFigure& figure : Figures) {
            if (figure.Digit != text[i]) {
                continue;
            }
            for (int row = 0; row < 6; ++row) {
                for (int column = 0; column < 3; ++column) {
                    if (figure.Rows[row][column] == '#') {
                        canvas.Set(left + static_cast<int>(i) * 4 + column, cy - 3 + row, colour);
                    }
                }
            }
        }
    }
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
    // Drawn after the marks, which reach out to ChipRadius, so that the outline runs unbroken over
    // their ends.
    FillRing(chip, Centre, Centre, ChipRadius - 1.0, ChipRadius, look->Outline);
    if (denomination < 10) {
        FillRing(chip, Centre, Centre, 6.6, 7.6, look->Outline);
        lettering.DrawCentred(chip, TextStyle{Face::SansBold, 10, 0.0, 0}, 11, 11,
                              std::to_string(denomination), look->Figure);
    } else {
        // Several figures do not fit a hinted face this small: narrow pixel figures instead.
        if (denomination < 100) {
            FillRing(chip, Centre, Centre, 6.6, 7.6, look->Outline);
        }
        DrawPixelFigures(chip, 11, 11, std::to_string(denomination), look->Figure);
    }
    return chip;
}

// Expects at least one chip: the top face is drawn even when the loop draws none.
void DrawChipTower(Canvas& canvas, int left, int bottom, int chips, int denomination) {
    const ChipLook& look = LookOf(denomination);
    constexpr double Width = 22.0;
    constexpr int Layer = 3;
    const double cx = left + Width / 2;
    // From the bottom up: each chip shows its rounded side with the edge marks as stripes.
    for (int chip = 0; chip < chips; ++chip) {
        // Each chip sits three pixels above the last and hides most of it, leaving a band of its
        // side. With bottom = 40 the ellipse centres are 36, 33, 30.
        const double low = bottom - chip * Layer - 4.0;
        FillEllipse(canvas, cx, low, Width / 2, 4.0, look.Outline);
        // Raised by one pixel, so the outline still shows along the lower edge.
        FillEllipse(canvas, cx, low - 1.0, Width / 2, 4.0, look.Body);
        for (const double offset : {-7.0, 0.0, 7.0}) {
            // The stripes shift a pixel left on even chips and right on odd ones, so neighbouring
            // layers do not line up.
            const int x = static_cast<int>(cx + offset + (chip % 2 ? 1.0 : -1.0)) - 1;
            const int y = static_cast<int>(low) + 2;
            FillBox(canvas, x, y, x + 2, y + 1, offset == 0.0 ? look.MarkB : look.MarkA);
        }
    }
    // The face of the top chip.
    const double top = bottom - (chips - 1) * Layer - 5.0;
    FillEllipse(canvas, cx, top, 6.0, 2.0, look.Outline);
    FillEllipse(canvas, cx, top, 5.0, 1.4, look.Body);
}

// The chip's canvas is white in the corners; black here makes Paste skip them.
Canvas DrawChipMask() {
    Canvas mask(22, 22, Black);
    FillDisc(mask, Centre, Centre, ChipRadius, White);
    return mask;
}

} // namespace artgen
