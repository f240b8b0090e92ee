// The six die faces and the small dice printed on the layout.
#include "tools/artgen/pictures.h"

#include <utility>
#include <vector>

namespace artgen {

namespace {

// Pip centres on a 3 x 3 grid (0, 1, 2 each way); six stands in two columns.
std::vector<std::pair<int, int>> PipGrid(int pips) {
    switch (pips) {
    case 1:
        return {{1, 1}};
    case 2:
        return {{0, 0}, {2, 2}};
    case 3:
        return {{0, 0}, {1, 1}, {2, 2}};
    case 4:
        return {{0, 0}, {2, 0}, {0, 2}, {2, 2}};
    case 5:
        return {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}};
    default:
        return {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}};
    }
}

} // namespace

Canvas DrawDieFace(int pips) {
    Canvas die(50, 50, White);
    // A light bevel on the lower and right edges gives the face some depth.
    FillBox(die, 0, 48, 49, 49, LightGray);
    FillBox(die, 48, 0, 49, 49, LightGray);
    FrameBox(die, 0, 0, 49, 49, Black);
    for (const auto& [column, row] : PipGrid(pips)) {
        FillDisc(die, 12.5 + column * 12.0, 12.5 + row * 12.0, 5.6, Black);
    }
    return die;
}

void DrawSmallDie(Canvas& canvas, int x, int y, int size, int pips, Colour face, Colour pip) {
    FillBox(canvas, x, y, x + size - 1, y + size - 1, face);
    FrameBox(canvas, x, y, x + size - 1, y + size - 1, Black);
    const int pipSize = size >= 15 ? 3 : 2;
    const int inset = size / 4;
    const int step = (size - 1 - 2 * inset) / 2;
    for (const auto& [column, row] : PipGrid(pips)) {
        const int px = x + inset + column * step - pipSize / 2;
        const int py = y + inset + row * step - pipSize / 2;
        FillBox(canvas, px, py, px + pipSize - 1, py + pipSize - 1, pip);
    }
}

} // namespace artgen
