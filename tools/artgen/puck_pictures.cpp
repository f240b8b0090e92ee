// The point puck, its ON and OFF sides and its mask.
#include "tools/artgen/pictures.h"

namespace artgen {

namespace {

// The disc keeps to the top 35 rows, the height of the strip that is put back when the point
// moves, so that no rim of an old puck is left behind.
constexpr double CentreX = 18.5;
constexpr double CentreY = 17.5;

} // namespace

Canvas DrawPuck(Lettering& lettering, bool on) {
    Canvas puck(37, 37, White);
    FillDisc(puck, CentreX, CentreY, PuckRadius, Black);
    FillDisc(puck, CentreX, CentreY, PuckRadius - 1.0, Red);
    FillDisc(puck, CentreX, CentreY, PuckRadius - 4.0, on ? White : Black);
    const TextStyle style{Face::SansBold, on ? 13 : 11, 0.0, 0};
    lettering.DrawCentred(puck, style, 18, 17, on ? "ON" : "OFF", on ? Black : Yellow);
    return puck;
}

Canvas DrawPuckMask() {
    Canvas mask(37, 37, Black);
    FillDisc(mask, CentreX, CentreY, PuckRadius, White);
    return mask;
}

} // namespace artgen
