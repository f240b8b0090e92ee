// Writing the state dump, one key a line.
#include "tools/runner/state_dump.h"

#include "platform/menu.h"
#include "platform/window.h"
#include "rules/bet_catalogue.h"
#include "rules/table_state.h"
#include "shell/menu_bar.h"
#include "tools/runner/runner_backend.h"
#include "tools/runner/state_fields.h"
#include "window/table_window.h"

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
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string Bool(bool value) {
    return value ? "true" : "false";
}

} // namespace

std::string StateDumpText(RunnerBackend& backend) {
    const std::vector<int>& alerts = backend.Alerts();
    const std::vector<WinnerShown>& winners = backend.Winners();
    std::ostringstream out;
    out << "{\n";
    for (const StateField& field : StateFields()) {
        if (field.Name.starts_with("RollHistogram"))
            continue;
        out << "  \"" << field.Name << "\": " << field.Get() << ",\n";
    }
    out << "  \"RollHistogram\": [";
    for (std::size_t i = 0; i < rules::TableState.RollHistogram.size(); ++i)
        out << (i == 0 ? "" : ", ") << rules::TableState.RollHistogram[i];
    out << "],\n";
    out << "  \"RegionName\": " << Quoted(rules::TableState.RegionName) << ",\n";

    const platform::MenuHandle bar = window::TableMenuBar;
    out << "  \"DontBetLabel\": " << Quoted(platform::MenuItemText(bar, rules::DontBetItem)) << ",\n";
    out << "  \"AllBetsOffChecked\": " << Bool(platform::IsMenuItemChecked(bar, shell::AllBetsOffItem))
        << ",\n";
    out << "  \"BetsWorkOnComeChecked\": "
        << Bool(platform::IsMenuItemChecked(bar, shell::BetsWorkOnComeItem)) << ",\n";
    out << "  \"OddsItemsEnabled\": [";
    bool first = true;
    for (int item = rules::FirstOddsItem; item <= rules::LastOddsItem; ++item) {
        if (platform::IsMenuItemEnabled(bar, item)) {
            out << (first ? "" : ", ") << item;
            first = false;
        }
    }
    out << "],\n";

    const platform::Rect client = platform::WindowClientRect(window::TableWindow);
    out << "  \"TableClientLeft\": " << client.Left << ",\n";
    out << "  \"TableClientTop\": " << client.Top << ",\n";
    out << "  \"TableClientWidth\": " << client.Width() << ",\n";
    out << "  \"TableClientHeight\": " << client.Height() << ",\n";
    out << "  \"Ticks\": " << backend.TicksSinceMidnight() << ",\n";
    out << "  \"Tones\": " << backend.Headless().Tones().size() << ",\n";

    out << "  \"Alerts\": [";
    for (std::size_t i = 0; i < alerts.size(); ++i)
        out << (i == 0 ? "" : ", ") << alerts[i];
    out << "],\n";
    out << "  \"Winners\": [";
    for (std::size_t i = 0; i < winners.size(); ++i) {
        out << (i == 0 ? "\n" : ",\n") << "    {\"Caption\": " << Quoted(winners[i].Caption)
            << ", \"Message\": " << Quoted(winners[i].Message) << "}";
    }
    out << (winners.empty() ? "]\n" : "\n  ]\n");
    out << "}\n";
    return out.str();
}

bool WriteStateDump(const std::filesystem::path& file, RunnerBackend& backend) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << StateDumpText(backend);
    return static_cast<bool>(out);
}

} // namespace runner
