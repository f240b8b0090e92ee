// Start-up and shutdown.
#include "shell/start_program.h"

#include "dialogs/settings_alert.h"
#include "platform/core/fatal.h"
#include "platform/gui/message.h"
#include "platform/gui/window.h"
#include "render/bitmap_set.h"
#include "render/dice_puck.h"
#include "rules/bet_catalogue.h"
#include "rules/session_figures.h"
#include "rules/table_state.h"
#include "settings/table_settings.h"
#include "settings/tips_setting.h"
#include "shell/bet_tip.h"
#include "shell/main_loop.h"
#include "shell/menu_bar.h"
#include "shell/table_window_setup.h"
#include "table/event_poll.h"
#include "table/modal_state.h"
#include "table/table_window.h"

#include <chrono>

namespace shell {

namespace {

void SetStartValues() {
    auto& state = rules::TableState;
    state.AllBetsOff = 0;
    state.Cash = state.StartingCash;
    state.Point = 0;
    state.DieFace1 = 0;
    state.DieFace2 = 5;
    render::PuckX = render::PuckStartX;
    state.RegionCount = rules::NoRegion;
    rules::StartSessionFigures();
}

// Puts the stock pen and brush back and deletes the ones that were in use.
void ReleaseObjects(platform::SurfaceHandle surface) {
    // Selecting the stock brush hands back the one it replaces, so that brush is out of the
    // surface before it is deleted.
    platform::DeleteBrush(
        platform::SelectBrush(surface, platform::GetStockBrush(platform::StockBrush::White)));
    platform::DeletePen(platform::SelectPen(surface, platform::GetStockPen(platform::StockPen::Black)));
}

// Paints what the new table window waits for and presents the screen, so that the table is seen
// before anything that may wait: keeping a new settings file waits for the browser's storage.
void ShowFirstPicture() {
    while (platform::IsPaintPending(table::Table.TableWindow))
        table::PollEvent();
    platform::PumpInput(std::chrono::milliseconds(0));
}

} // namespace

void StartProgram() {
    platform::SetPointerShape(platform::PointerShape::Hourglass);
    for (std::string& entry : MenuText)
        entry.clear();
    rules::TableState.RollHistogram.fill(0);
    rules::TableState.PointsMade = 0;
    rules::TableState.PointsLost = 0;
    const bool firstStart = settings::ReadSettingsOrTakeDefaults();
    TipsEnabled = settings::ReadTipsSetting() ? 1 : 0;
    SetStartValues();
    render::LoadBitmaps();
    CreateTableWindow();
    if (firstStart) {
        ShowFirstPicture();
        settings::WriteSettings();
    }
    // A first start that could not keep its settings says so over the table.
    dialogs::TellSettingsNotSaved();
    RunEventLoop();
    ShutDown();
}

void ShutDown() {
    if (table::Table.LayoutCopy != 0) {
        ReleaseObjects(table::Table.LayoutCopy);
        platform::DeleteSurface(table::Table.LayoutCopy);
        table::Table.LayoutCopy = 0;
    }
    if (table::Table.TableSurface != 0) {
        ReleaseObjects(table::Table.TableSurface);
        platform::ReleaseWindowSurface(table::Table.TableSurface);
        table::Table.TableSurface = 0;
    }
    render::DeleteBitmaps();
    table::ReleaseSavedScreen();
    if (table::Table.TableWindow != 0)
        platform::DestroyWindow(table::Table.TableWindow);
    table::Table.TableWindow = 0;
    platform::ExitProgram(0);
}

} // namespace shell
