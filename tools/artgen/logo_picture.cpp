// The name in red slanted capitals for the about box, and the program icon.
#include "tools/artgen/pictures.h"

namespace artgen {

Canvas DrawLogo(Lettering& lettering) {
    Canvas logo(160, 38, White);
    const TextStyle style{Face::SansBold, 36, 0.28, 1};
    lettering.DrawCentred(logo, style, 80, 19, "RUXO!", Red, DarkRed);
    return logo;
}

namespace {

// The icon is a felt square with rounded corners.
bool InIcon(int x, int y) {
    const int dx = x < 5 ? 5 - x : (x > 26 ? x - 26 : 0);
    const int dy = y < 5 ? 5 - y : (y > 26 ? y - 26 : 0);
    return dx * dx + dy * dy <= 26;
}

} // namespace

// Two dice thrown on a piece of felt.
Canvas DrawIcon() {
    Canvas icon(32, 32, White);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (InIcon(x, y)) {
                const bool edge =
                    !InIcon(x - 1, y) || !InIcon(x + 1, y) || !InIcon(x, y - 1) || !InIcon(x, y + 1);
                icon.Set(x, y, edge ? Black : DarkGreen);
            }
        }
    }
    DrawSmallDie(icon, 4, 4, 15, 5, White, Black);
    DrawSmallDie(icon, 14, 13, 15, 3, Red, White);
    return icon;
}

Canvas DrawIconMask() {
    Canvas mask(32, 32, White);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (InIcon(x, y)) {
                mask.Set(x, y, Black);
            }
        }
    }
    return mask;
}

} // namespace artgen
