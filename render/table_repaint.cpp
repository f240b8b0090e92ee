// Full and partial repaints, and the repaint rule while a dialog waits.
#include "render/table_repaint.h"

#include "render/chip_stack.h"
#include "render/dice_puck.h"
#include "render/status_line.h"
#include "rules/bet_catalogue.h"
#include "rules/table_state.h"
#include "window/event_poll.h"
#include "window/modal_state.h"
#include "window/table_window.h"

namespace render {

using window::CopyFromLayout;

void RepaintTable() {
    window::SelectTableTarget();
    CopyFromLayout(0, 0, window::Table.ClientWidth, window::Table.ClientHeight);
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
    // No stack reaches the dice, so every one is gone.
    ForgetDrawnChips();
    RedrawRegionChips(rules::ComeRegion);
    RedrawRegionChips(rules::RegionOf(&rules::BetLedger::Seven));
}

void DefaultEventHandler() {
    if (window::Event.Kind != window::EventKind::RedrawRequest)
        return;
    if (window::Modal.SkipNextRepaint == 0) {
        window::SelectTableTarget();
        if (window::Modal.DialogOpen == 1 && window::Modal.SavedScreenCovered == 0)
            platform::DrawBitmap(window::Table.DrawingTarget, 0, 0, window::Modal.SavedScreen,
                                 platform::RasterOp::Copy);
        else
            RepaintTable();
    }
    window::Modal.SkipNextRepaint = 0;
}

} // namespace render
