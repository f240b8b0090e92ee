// The services the rules engine calls, provided by the table's drawing, menu bar and platform.
#include "shell/table_services.h"

#include "dialogs/alert.h"
#include "dialogs/winner_dialog.h"
#include "platform/gui/clock.h"
#include "render/chip_stack.h"
#include "render/dice_puck.h"
#include "render/status_line.h"
#include "render/table_repaint.h"
#include "rules/session_figures.h"
#include "rules/table_services.h"
#include "shell/edge_figures.h"
#include "shell/menu_bar.h"

namespace shell {

void InstallTableServices() {
    rules::TableServices services;
    services.ShowAlert = dialogs::ShowAlert;
    services.ShowWinner = dialogs::ShowWinner;
    services.RedrawRegionChips = render::RedrawRegionChips;
    // An erase by the rules takes the chips standing in the region with it, whole.
    services.RestoreRegion = render::EraseCurrentRegion;
    services.RestoreRegionById = render::EraseRegion;
    services.DrawDice = render::DrawDice;
    services.DrawPuck = render::DrawPuck;
    services.ErasePuckStrip = render::ErasePuckStrip;
    services.RepaintTable = render::RepaintTable;
    services.RepaintAfterSeven = render::RepaintAfterSeven;
    services.DrawStatusLine = render::DrawStatusLine;
    services.UpdateOddsItem = UpdateOddsItem;
    services.RelabelMenuItem = RelabelMenuItem;
    services.TicksSinceMidnight = platform::TicksSinceMidnight;
    services.SoundTone = platform::SoundTone;
    rules::InstallTableServices(services);
    rules::InstallEdgeLookup(EdgeFigure);
}

} // namespace shell
