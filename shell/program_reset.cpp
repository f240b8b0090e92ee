// One reset of the whole program: the platform first, then every record of the game.
#include "shell/program_reset.h"

#include "platform/reset.h"
#include "render/bitmap_set.h"
#include "render/chip_stack.h"
#include "render/dice_puck.h"
#include "rules/announcements.h"
#include "rules/table_state.h"
#include "shell/bet_tip.h"
#include "shell/menu_bar.h"
#include "table/event_poll.h"
#include "table/modal_state.h"
#include "table/table_window.h"

namespace shell {

void ResetProgram() {
    // The bitmaps, surfaces and windows named by the records below go with the platform.
    platform::ResetPlatform();
    rules::TableState = rules::TableRecord{};
    rules::GeneratorState = 0;
    rules::ListenToAnnouncements(nullptr);
    render::Bitmaps = render::BitmapSet{};
    render::ForgetDrawnChips();
    render::PuckX = render::PuckStartX;
    table::Table = table::TableWindowRecord{};
    table::Modal = table::ModalRecord{};
    table::Event = table::EventRecord{};
    table::Poll = table::PollMemory{};
    table::InstallEventHandlers({});
    MenuText.fill({});
    ResetBetTips();
}

} // namespace shell
