// Writing the state dump, one key a line.
#include "tools/runner/state_dump.h"

#include "dialogs/dialog_ids.h"
#include "platform/gui/menu.h"
#include "platform/gui/window.h"
#include "rules/bet_catalogue.h"
#include "rules/table_state.h"
#include "shell/bet_tip.h"
#include "shell/menu_bar.h"
#include "table/table_window.h"
#include "tools/runner/announcement_log.h"
#include "tools/runner/runner_backend.h"
#include "tools/runner/state_fields.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace runner {

namespace {

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x80) {
            // The program's texts are in the 8-bit character set of its font, whose upper half
            // is Latin-1 where the texts use it (the about box's registered sign).
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// A stream prints a bool as 1 or 0 by default, so the JSON words are spelled out here.
std::string Bool(bool value) {
    return value ? "true" : "false";
}

// The separator goes before each element but the first, because JSON allows no trailing comma. An
// empty list gives [].
std::string QuotedList(const std::vector<std::string>& texts) {
    std::string out = "[";
    for (std::size_t i = 0; i < texts.size(); ++i)
        out += (i == 0 ? "" : ", ") + Quoted(texts[i]);
    return out + "]";
}

// One dialog or alert on one line: caption, then an alert's lines or a dialog's controls (text
// and check mark as it came up, and as it went away where the player can change them).
std::string DialogText(const DialogShown& d) {
    std::ostringstream out;
    out << "{\"Kind\": " << (d.IsAlert ? "\"alert\"" : "\"dialog\"");
    if (!d.IsAlert)
        out << ", \"Number\": " << d.Number;
    out << ", \"Caption\": " << Quoted(d.Caption);
    // An alert's object is closed here, so the control and chart keys below belong to dialogs
    // alone.
    if (d.IsAlert) {
        out << ", \"Lines\": " << QuotedList(d.Lines) << "}";
        return out.str();
    }
    out << ", \"Controls\": [";
    for (std::size_t i = 0; i < d.Controls.size(); ++i) {
        const ControlShown& c = d.Controls[i];
        out << (i == 0 ? "" : ", ") << "{\"Id\": " << c.Id << ", \"Text\": " << Quoted(c.Text);
        // FinalText appears just for editable controls, and the check mark keys just for checkable
        // ones. A missing key therefore means the control has no such state, not that it is empty
        // or unchecked.
        if (c.Editable)
            out << ", \"FinalText\": " << Quoted(c.FinalText);
        if (c.Checkable)
            out << ", \"Checked\": " << Bool(c.Checked) << ", \"FinalChecked\": " << Bool(c.FinalChecked);
        out << "}";
    }
    out << "]";
    if (!d.Chart.empty())
        out << ", \"Chart\": " << QuotedList(d.Chart);
    out << "}";
    return out.str();
}

} // namespace

// Builds the whole dump in memory from live state at the moment of the call. Each section ends
// with a comma except Announcements, so a new section has to go before that one. The backend is
// not const because its clock and its Headless accessor are not const methods.
std::string StateDumpText(RunnerBackend& backend) {
    const std::vector<int>& alerts = backend.Alerts();
    std::ostringstream out;
    out << "{\n";
    for (const StateField& field : StateFields()) {
        // The eleven histogram entries have names of their own for lookup; here they are left out
        // and written once, as a single array, below.
        if (field.Name.starts_with("RollHistogram"))
            continue;
        // Get returns a 64-bit integer, so even a one-byte field prints as a number and not as a
        // character.
        out << "  \"" << field.Name << "\": " << field.Get() << ",\n";
    }
    out << "  \"RollHistogram\": [";
    for (std::size_t i = 0; i < rules::TableState.RollHistogram.size(); ++i)
        out << (i == 0 ? "" : ", ") << rules::TableState.RollHistogram[i];
    out << "],\n";
    out << "  \"RegionName\": " << Quoted(std::string(rules::TableState.RegionName)) << ",\n";

    // The keys from here to OddsItemsEnabled are read from the menu itself, not from the table
    // state, so they show what the player would see in it.
    const platform::MenuHandle bar = table::Table.TableMenuBar;
    out << "  \"DontBetLabel\": " << Quoted(platform::MenuItemText(bar, rules::DontBetItem)) << ",\n";
    out << "  \"AllBetsOffChecked\": " << Bool(platform::IsMenuItemChecked(bar, shell::AllBetsOffItem))
        << ",\n";
    out << "  \"BetsWorkOnComeChecked\": "
        << Bool(platform::IsMenuItemChecked(bar, shell::BetsWorkOnComeItem)) << ",\n";
    out << "  \"TipsChecked\": " << Bool(platform::IsMenuItemChecked(bar, shell::TipsItem)) << ",\n";
    out << "  \"OddsItemsEnabled\": [";
    // Disabled items are skipped, so the item number cannot tell whether a comma is due. The flag
    // can: if just the last item is enabled, the list holds that one number.
    bool first = true;
    for (int item = rules::FirstOddsItem; item <= rules::LastOddsItem; ++item) {
        if (platform::IsMenuItemEnabled(bar, item)) {
            out << (first ? "" : ", ") << item;
            first = false;
        }
    }
    out << "],\n";

    const platform::Rect client = platform::WindowClientRect(table::Table.TableWindow);
    out << "  \"TableClientLeft\": " << client.Left << ",\n";
    out << "  \"TableClientTop\": " << client.Top << ",\n";
    out << "  \"TableClientWidth\": " << client.Width() << ",\n";
    out << "  \"TableClientHeight\": " << client.Height() << ",\n";
    out << "  \"Ticks\": " << backend.TicksSinceMidnight() << ",\n";
    out << "  \"Tones\": " << backend.Headless().Tones().size() << ",\n";

    out << "  \"Tip\": " << QuotedList(shell::ShownTipLines()) << ",\n";
    out << "  \"Alerts\": [";
    for (std::size_t i = 0; i < alerts.size(); ++i)
        out << (i == 0 ? "" : ", ") << alerts[i];
    out << "],\n";
    const std::vector<DialogShown>& shown = backend.Dialogs();
    // The winner dialogs among what showed, each as it came up.
    out << "  \"Winners\": [";
    // Picks the separator and also the closing: with no winner the array stays on one line as [].
    bool anyWinner = false;
    for (const DialogShown& d : shown) {
        if (d.IsAlert || d.Number != dialogs::WinnerDialogNumber)
            continue;
        // A dialog without a message control gets an empty Message; the end iterator must not be
        // dereferenced.
        const auto message = std::find_if(d.Controls.begin(), d.Controls.end(), [](const ControlShown& c) {
            return c.Id == dialogs::WinnerControl::Message;
        });
        out << (anyWinner ? ",\n" : "\n") << "    {\"Caption\": " << Quoted(d.Caption)
            << ", \"Message\": " << Quoted(message == d.Controls.end() ? "" : message->Text) << "}";
        anyWinner = true;
    }
    out << (anyWinner ? "\n  ],\n" : "],\n");
    out << "  \"Dialogs\": [";
    for (std::size_t i = 0; i < shown.size(); ++i)
        out << (i == 0 ? "\n" : ",\n") << "    " << DialogText(shown[i]);
    out << (shown.empty() ? "],\n" : "\n  ],\n");
    const std::vector<Announcement>& heard = RecordedAnnouncements();
    out << "  \"Announcements\": [";
    for (std::size_t i = 0; i < heard.size(); ++i)
        out << (i == 0 ? "\n" : ",\n") << "    {\"Kind\": \"" << AnnouncementKindName(heard[i].Kind)
            << "\", \"Text\": " << Quoted(heard[i].Text) << "}";
    out << (heard.empty() ? "]\n" : "\n  ]\n");
    out << "}\n";
    return out.str();
}

// Replaces an existing file but creates no directories. Binary mode keeps the line ends as a
// single \n on every platform.
bool WriteStateDump(const std::filesystem::path& file, RunnerBackend& backend) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << StateDumpText(backend);
    // A file that could not be opened leaves the stream in a failed state, so the result is false.
    return static_cast<bool>(out);
}

} // namespace runner
