// One reset of the whole program: the platform first, then every record of the game.
#include "shell/program_reset.h"

#include "platform/reset.h"
#include "render/bitmap_set.h"
#include "render/chip_stack.h"
#include "render/dice_puck.h"
#include "rules/table_state.h"
#include "shell/bet_tip.h"
#include "shell/menu_bar.h"
#include "window/event_poll.h"
#include "window/modal_state.h"
#include "window/table_window.h"

namespace shell {

void ResetProgram() {
    // The bitmaps, surfaces and windows named by the records below go with the platform.
    platform::ResetPlatform();
    rules::TableState = rules::TableRecord{};
    rules::GeneratorState = 0;
    render::Bitmaps = render::BitmapSet{};
    render::ForgetDrawnChips();
    render::PuckX = render::PuckStartX;
    window::Table = window::TableWindowRecord{};
    window::Modal = window::ModalRecord{};
    window::Event = window::EventRecord{};
    window::Poll = window::PollMemory{};
    window::MenuCommandHandler = nullptr;
    window::DefaultHandler = nullptr;
    window::WatchMessage = nullptr;
    MenuText.fill({});
    ResetBetTips();
}

} // namespace shell
