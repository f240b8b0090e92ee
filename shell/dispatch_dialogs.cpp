// The menu items that open dialogs, keep the settings or show the help.
#include "dialogs/about_box.h"
#include "dialogs/configuration_dialog.h"
#include "dialogs/results_dialog.h"
#include "dialogs/session_dialog.h"
#include "platform/core/backend.h"
#include "platform/help/help_viewer.h"
#include "rules/table_state.h"
#include "settings/table_settings.h"
#include "shell/dispatch_items.h"
#include "shell/menu_bar.h"
#include "table/table_window.h"

#include <filesystem>
#include <system_error>

namespace shell {
namespace {

constexpr char HelpFileName[] = "ruxo!.hlp";

// Installed, the help lives in the data folder beside the program's; in the build tree it is read
// from the sources.
std::filesystem::path HelpDirectory() {
    const std::filesystem::path program = platform::CurrentBackend().ProgramDirectory();
    if (!program.empty()) {
        std::error_code error;
        for (const std::filesystem::path& folder :
             {program, program.parent_path() / RUXO_INSTALLED_DATA_DIR}) {
            if (std::filesystem::exists(folder / HelpFileName, error)) {
                return folder;
            }
        }
    }
    return RUXO_SOURCE_HELP_DIR;
}

} // namespace

bool DispatchDialogItem(int itemNumber) {
    switch (itemNumber) {
    case ConfigureItem:
        dialogs::ShowConfigurationDialog();
        return true;
    case RetrieveConfigItem:
        // The table stays as it is: new values count from the next bet or the next game.
        settings::ReadSettings();
        SetMenuCheck(BetsWorkOnComeItem, rules::TableState.BetsWorkOnCome == 1);
        return true;
    case SaveConfigItem:
        settings::WriteSettings();
        return true;
    case ResultsItem:
        dialogs::ShowResultsDialog();
        return true;
    case SessionItem:
        dialogs::ShowSessionDialog();
        return true;
    case HelpItem:
        platform::SetHelpDirectory(HelpDirectory());
        platform::OpenHelp(HelpFileName, table::Table.TableWindow);
        return true;
    case AboutItem:
        dialogs::ShowAboutBox();
        return true;
    default:
        return false;
    }
}

} // namespace shell
