// Full and partial repaints, and the repaint rule while a dialog waits.
#include "render/table_repaint.h"

#include "render/chip_stack.h"
#include "render/dice_puck.h"
#include "render/status_line.h"
#include "rules/bet_catalogue.h"
#include "rules/table_state.h"
#include "table/event_poll.h"
#include "table/modal_state.h"
#include "table/table_window.h"

namespace render {

using table::CopyFromLayout;

void RepaintTable() {
    table::SelectTableTarget();
    CopyFromLayout(0, 0, table::Table.ClientWidth, table::Table.ClientHeight);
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
    if (table::Event.Kind != table::EventKind::RedrawRequest)
        return;
    if (table::Modal.SkipNextRepaint == 0) {
        table::SelectTableTarget();
        if (table::Modal.DialogOpen == 1 && table::Modal.SavedScreenCovered == 0)
            platform::DrawBitmap(table::Table.DrawingTarget, 0, 0, table::Modal.SavedScreen,
                                 platform::RasterOp::Copy);
        else
            RepaintTable();
    }
    table::Modal.SkipNextRepaint = 0;
}

} // namespace render
