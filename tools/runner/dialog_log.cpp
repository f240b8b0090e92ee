// Reading the dialogs and alerts on the screen through the platform's windows.
#include "tools/runner/dialog_log.h"

#include "dialogs/dialog_ids.h"
#include "dialogs/results_dialog.h"
#include "platform/controls/detail/controls.h"
#include "platform/controls/dialog.h"
#include "platform/controls/message_box.h"
#include "platform/gui/window.h"
#include "rules/table_state.h"
#include "table/modal_state.h"

namespace runner {

namespace {

using platform::detail::ControlKind;

void ReadControls(platform::WindowHandle dialog, DialogShown& entry, bool opening) {
    std::size_t index = 0;
    for (platform::WindowHandle c = platform::FirstChild(dialog); c; c = platform::NextSibling(c), ++index) {
        if (opening) {
            ControlShown control;
            control.Id = platform::GetWindowId(c);
            const ControlKind kind = platform::detail::KindOfControl(c);
            control.Checkable = kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
            control.Editable = kind == ControlKind::Edit;
            control.Text = platform::GetWindowText(c);
            control.Checked = platform::GetCheck(c) == 1;
            entry.Controls.push_back(control);
        }
        if (index < entry.Controls.size()) {
            entry.Controls[index].FinalText = platform::GetWindowText(c);
            entry.Controls[index].FinalChecked = platform::GetCheck(c) == 1;
        }
    }
}

} // namespace

void DialogLog::Look() {
    std::unordered_map<platform::WindowHandle, std::size_t> up;
    // A dialog counts as shown once it waits for the player.
    for (int number = 0; number < platform::DialogSlotCount && table::Modal.DialogOpen == 1; ++number) {
        const platform::WindowHandle dialog = platform::DialogWindow(number);
        if (!dialog || !platform::IsWindowVisible(dialog))
            continue;
        const auto found = Open.find(dialog);
        const bool opening = found == Open.end();
        if (opening) {
            DialogShown entry;
            entry.Number = number;
            entry.Caption = platform::GetWindowText(dialog);
            if (number == dialogs::ResultsDialogNumber) {
                for (const dialogs::ChartText& text : dialogs::ChartTextsOf(rules::TableState.RollHistogram))
                    entry.Chart.push_back(text.Text);
            }
            Shown.push_back(std::move(entry));
        }
        const std::size_t index = opening ? Shown.size() - 1 : found->second;
        ReadControls(dialog, Shown[index], opening);
        up[dialog] = index;
    }
    for (const auto& [dialog, index] : Open) {
        if (!up.contains(dialog) && platform::WindowExists(dialog))
            up[dialog] = index; // up still, but hidden or not yet waiting: keep its entry
    }
    const platform::MessageBoxShown box = platform::OpenMessageBox();
    if (box.Box) {
        if (const auto found = Open.find(box.Box); found != Open.end()) {
            up[box.Box] = found->second;
        } else {
            DialogShown entry;
            entry.IsAlert = true;
            entry.Caption = platform::GetWindowText(box.Box);
            entry.Lines = box.Lines;
            Shown.push_back(std::move(entry));
            up[box.Box] = Shown.size() - 1;
        }
    }
    Open = std::move(up);
}

} // namespace runner
