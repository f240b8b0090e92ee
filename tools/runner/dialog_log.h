// What the dialogs and alerts showed the player, in the order they came up.
#pragma once

#include "platform/core/handle.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace runner {

struct ControlShown {
    int Id = 0;
    std::string Text;       // as the dialog came up
    std::string FinalText;  // as it went away
    bool Checkable = false; // a check box or a radio button
    bool Checked = false;
    bool FinalChecked = false;
    bool Editable = false; // an edit field
};

struct DialogShown {
    bool IsAlert = false;
    int Number = -1; // the dialog slot; -1 for an alert
    std::string Caption;
    std::vector<std::string> Lines;     // an alert's message, line by line
    std::vector<ControlShown> Controls; // a dialog's controls in creation order
    std::vector<std::string> Chart;     // the results dialog's chart texts
};

class DialogLog {
public:
    // Looks at what is up now: records a dialog or alert seen for the first time, and the texts
    // and check marks of those still up as they stand.
    void Look();
    const std::vector<DialogShown>& Entries() const { return Shown; }

private:
    std::vector<DialogShown> Shown;
    // The windows up at the last look, by the index of their entry.
    std::unordered_map<platform::WindowHandle, std::size_t> Open;
};

} // namespace runner
