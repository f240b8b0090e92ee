// The point puck, its ON and OFF sides and its mask.
#include "tools/artgen/pictures.h"

namespace artgen {

namespace {

constexpr double Centre = 18.5;

} // namespace

Canvas DrawPuck(Lettering& lettering, bool on) {
    Canvas puck(37, 37, White);
    FillDisc(puck, Centre, Centre, PuckRadius, Black);
    FillDisc(puck, Centre, Centre, PuckRadius - 1.0, Red);
    FillDisc(puck, Centre, Centre, PuckRadius - 4.0, on ? White : Black);
    const TextStyle style{Face::SansBold, on ? 13 : 11, 0.0, 0};
    lettering.DrawCentred(puck, style, 18, 18, on ? "ON" : "OFF", on ? Black : Yellow);
    return puck;
}

Canvas DrawPuckMask() {
    Canvas mask(37, 37, Black);
    FillDisc(mask, Centre, Centre, PuckRadius, White);
    return mask;
}

} // namespace artgen
