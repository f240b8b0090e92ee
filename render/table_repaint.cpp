// Full and partial repaints, and the repaint rule while a dialog waits.
#include "render/table_repaint.h"

#include "dialogs/modal_state.h"
#include "render/chip_stack.h"
#include "render/dice_puck.h"
#include "render/status_line.h"
#include "rules/table_state.h"
#include "shell/event_loop.h"
#include "shell/table_window.h"

namespace render {

using shell::CopyFromLayout;

void RepaintTable() {
    shell::SelectTableTarget();
    CopyFromLayout(0, 0, shell::ClientWidth, shell::ClientHeight);
    DrawDice(rules::TableState.DieFace1, rules::TableState.DieFace2);
    DrawPuck(rules::TableState.Point);
    RedrawAllChips();
    DrawStatusLine();
}

void RepaintAfterSeven() {
    // Three bands that leave out the dice at x 0..208, y 177..231: they stay as rolled.
    CopyFromLayout(0, 0, 640, 177);
    DrawPuck(rules::TableState.Point);
    CopyFromLayout(209, 176, 640, 100);
    CopyFromLayout(0, 232, 640, 380);
    RedrawRegionChips(5);
    RedrawRegionChips(12);
}

void DefaultEventHandler() {
    if (shell::Event.Kind != shell::EventKind::RedrawRequest)
        return;
    if (dialogs::SkipNextRepaint == 0) {
        shell::SelectTableTarget();
        if (dialogs::DialogOpen == 1 && dialogs::SavedScreenCovered == 0)
            platform::DrawBitmap(shell::DrawingTarget, 0, 0, dialogs::SavedScreen, platform::RasterOp::Copy);
        else
            RepaintTable();
    }
    dialogs::SkipNextRepaint = 0;
}

} // namespace render
