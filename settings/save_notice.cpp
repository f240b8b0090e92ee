// Saves that did not keep the player's settings, told to the player once a run.
#include "settings/save_notice.h"

namespace settings {
namespace {

struct SaveNoticeRecord {
    std::optional<platform::SettingsSave> Failure;
    bool Told = false;
};
// One a table, as the table state.
thread_local SaveNoticeRecord SaveNotice;

} // namespace

void NoteSave(platform::SettingsSave outcome) {
    if (outcome != platform::SettingsSave::Kept && !SaveNotice.Failure) {
        SaveNotice.Failure = outcome;
    }
}

std::optional<platform::SettingsSave> TakeUntoldFailure() {
    if (SaveNotice.Told || !SaveNotice.Failure) {
        return std::nullopt;
    }
    SaveNotice.Told = true;
    return SaveNotice.Failure;
}

void ResetSaveNotice() {
    SaveNotice = SaveNoticeRecord{};
}

} // namespace settings
