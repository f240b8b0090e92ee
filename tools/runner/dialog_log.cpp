// Reading the dialogs and alerts on the screen through the platform's windows.
#include "tools/runner/dialog_log.h"

#include "dialogs/dialog_ids.h"
#include "dialogs/results_dialog.h"
#include "platform/controls/dialog.h"
#include "platform/gui/window.h"
#include "rules/table_state.h"
#include "table/modal_state.h"
#include "tests/support/headless_player.h"

namespace runner {

namespace {

// The controls as the dialog came up, and each one's text and check mark as they stand now.
void ReadControls(platform::WindowHandle dialog, DialogShown& entry, bool opening) {
    // Controls are matched by position, not by id, so this relies on a dialog listing them in the
    // same order at each look.
    const std::vector<player::ControlShown> now = player::ReadControls(dialog);
    for (std::size_t index = 0; index < now.size(); ++index) {
        const player::ControlShown& seen = now[index];
        if (opening) {
            ControlShown control;
            control.Id = seen.Id;
            control.Checkable = seen.Checkable;
            control.Editable = seen.Editable;
            control.Text = seen.Text;
            control.Checked = seen.Checked;
            entry.Controls.push_back(control);
        }
        // Also runs on the opening look, so the final values start equal to the first ones.
        // Controls beyond those recorded at opening are ignored.
        if (index < entry.Controls.size()) {
            entry.Controls[index].FinalText = seen.Text;
            entry.Controls[index].FinalChecked = seen.Checked;
        }
    }
}

} // namespace

void DialogLog::Look() {
    // Becomes the new Open at the end. A window left out of it is forgotten, while its entry in
    // Shown keeps the values of the last look.
    std::unordered_map<platform::WindowHandle, std::size_t> up;
    // A dialog counts as shown once it waits for the player.
    for (int number = 0; number < platform::DialogSlotCount && table::Modal.DialogOpen == 1; ++number) {
        const platform::WindowHandle dialog = platform::DialogWindow(number);
        if (!dialog || !platform::IsWindowVisible(dialog))
            continue;
        const auto found = Open.find(dialog);
        // Decided by window handle, not by dialog number, so a dialog that comes up again in a new
        // window gets an entry of its own.
        const bool opening = found == Open.end();
        if (opening) {
            DialogShown entry;
            entry.Number = number;
            entry.Caption = platform::GetWindowText(dialog);
            if (number == dialogs::ResultsDialogNumber) {
                // The chart is taken once, from the histogram as it stands at opening; later looks
                // do not renew it.
                for (const dialogs::ChartText& text : dialogs::ChartTextsOf(rules::TableState.RollHistogram))
                    entry.Chart.push_back(text.Text);
            }
            Shown.push_back(std::move(entry));
        }
        // An index is kept because a reference into Shown could dangle when the vector grows. With
        // three entries already there, a new dialog gets index 3.
        const std::size_t index = opening ? Shown.size() - 1 : found->second;
        ReadControls(dialog, Shown[index], opening);
        up[dialog] = index;
    }
    // Without this step a dialog hidden for a moment would be recorded again as new when it
    // reappeared.
    for (const auto& [dialog, index] : Open) {
        if (!up.contains(dialog) && platform::WindowExists(dialog))
            up[dialog] = index; // up still, but hidden or not yet waiting: keep its entry
    }
    if (const platform::WindowHandle box = player::AlertUp()) {
        // An alert is read once and afterwards only carried along under its old index.
        if (const auto found = Open.find(box); found != Open.end()) {
            up[box] = found->second;
        } else {
            // The result is used without a check, relying on AlertUp having just found a box.
            const player::AlertShown alert = *player::ReadAlert();
            DialogShown entry;
            entry.IsAlert = true;
            entry.Caption = alert.Heading;
            entry.Lines = alert.Lines;
            Shown.push_back(std::move(entry));
            up[box] = Shown.size() - 1;
        }
    }
    Open = std::move(up);
}

} // namespace runner
