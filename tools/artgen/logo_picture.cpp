// The name in red slanted capitals for the about box, and the program icon.
#include "tools/artgen/pictures.h"

namespace artgen {

Canvas DrawLogo(Lettering& lettering) {
    Canvas logo(160, 38, White);
    const TextStyle style{Face::SansBold, 36, 0.28, 1};
    lettering.DrawCentred(logo, style, 80, 19, "RUXO!", Red, DarkRed);
    return logo;
}

// Two dice thrown across a transparent square.
Canvas DrawIcon() {
    Canvas icon(32, 32, White);
    DrawSmallDie(icon, 1, 2, 19, 5);
    DrawSmallDie(icon, 12, 12, 19, 2);
    return icon;
}

Canvas DrawIconMask() {
    Canvas mask(32, 32, White);
    FillBox(mask, 1, 2, 19, 20, Black);
    FillBox(mask, 12, 12, 30, 30, Black);
    return mask;
}

} // namespace artgen
