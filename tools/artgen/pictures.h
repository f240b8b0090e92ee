// Every picture the program carries, drawn from code.
#pragma once

#include "tools/artgen/canvas.h"
#include "tools/artgen/lettering.h"

namespace artgen {

inline constexpr double ChipRadius = 10.8; // of the 22 x 22 chips, centred at (11, 11)
inline constexpr double PuckRadius = 17.4; // of the 37 x 37 puck, centred at (18.5, 17.5)

// A chip of 1, 5, 25 or 100 dollars on a white surround.
Canvas DrawChip(Lettering& lettering, int denomination);
Canvas DrawChipMask();
// A die face of 1 to 6 pips, 50 x 50.
Canvas DrawDieFace(int pips);
// A small die of `size` pixels drawn into a picture; pip size follows the die size.
void DrawSmallDie(Canvas& canvas, int x, int y, int size, int pips, Colour face = White, Colour pip = Black);
// A side view of a stack of chips standing on `bottom`, for decoration.
void DrawChipTower(Canvas& canvas, int left, int bottom, int chips, int denomination);
Canvas DrawPuck(Lettering& lettering, bool on);
Canvas DrawPuckMask();
Canvas DrawLogo(Lettering& lettering);
Canvas DrawIcon();
// White where the icon is transparent, black over its picture.
Canvas DrawIconMask();
Canvas DrawTable(Lettering& lettering);

} // namespace artgen
