// One reset of the whole program: the platform first, then every record of the game.
#include "shell/program_reset.h"

#include "platform/reset.h"
#include "render/reset.h"
#include "rules/reset.h"
#include "settings/save_notice.h"
#include "shell/bet_tip.h"
#include "shell/menu_bar.h"
#include "table/reset.h"

namespace shell {

void ResetProgram() {
    // The bitmaps, surfaces and windows named by the records below go with the platform.
    platform::ResetPlatform();
    rules::ResetRules();
    render::ResetRender();
    table::ResetTable();
    settings::ResetSaveNotice();
    MenuText.fill({});
    ResetBetTips();
}

} // namespace shell
