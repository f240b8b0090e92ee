// The Session window, built like the results dialog: lines of figures and one button.
#include "dialogs/session_dialog.h"

#include "dialogs/dialog_ids.h"
#include "dialogs/figure_window.h"
#include "dialogs/modal_frame.h"
#include "rules/table_services.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace dialogs {
namespace {

using platform::ControlClass;
namespace Style = platform::ControlStyle;
namespace Window = platform::WindowStyle;
namespace Control = SessionControl;
constexpr int Number = SessionDialogNumber;
constexpr int ClosingControls[] = {Control::Ok};

// Timer ticks in a day, for a stay that passes midnight.
constexpr std::uint32_t TicksPerDay = 1573040;

// Text longer than 95 characters is cut off, because the last of the 96 bytes holds the
// terminator.
std::string Format(const char* format, auto... values) {
    char text[96];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// The word carries the sign, so the number is printed without one: -60 gives "Lost $60". Zero
// counts as lost and gives "Lost $0".
std::string WonOrLost(std::int64_t dollars) {
    return (dollars > 0 ? "Won $" : "Lost $") + std::to_string(std::llabs(dollars));
}

// Positions from up to but not including to count from the oldest kept roll. A row stops early
// when fewer rolls are kept, and is empty when none reach it.
std::string RecentRow(const rules::SessionRecord& figures, int from, int to) {
    const int kept =
        figures.Rolls < rules::RecentRollCount ? static_cast<int>(figures.Rolls) : rules::RecentRollCount;
    std::string row;
    for (int k = from; k < to && k < kept; ++k) {
        // The oldest kept roll is the one the next roll will take the place of.
        const int place = (figures.RecentNext - kept + k + rules::RecentRollCount) % rules::RecentRollCount;
        // Adding RecentRollCount before the remainder keeps the index from going negative. In a
        // ring of 20 with RecentNext at 3, a full ring starts reading at (3 - 20 + 0 + 20) % 20 =
        // 3, while 5 kept rolls with RecentNext at 5 start at 0.
        row += (row.empty() ? "" : "  ") + std::to_string(figures.Recent[static_cast<std::size_t>(place)]);
    }
    return row;
}

} // namespace

std::vector<std::string> SessionLines(const rules::SessionRecord& figures, std::uint32_t nowTicks) {
    // A clock reading below the start means that midnight has passed, and one day is added: from
    // 1573000 to 100 is 140 ticks. Only one midnight can be recognised this way.
    const std::uint32_t ticks = nowTicks >= figures.StartTicks ? nowTicks - figures.StartTicks
                                                               : nowTicks + TicksPerDay - figures.StartTicks;
    // Widened first, because the product outgrows 32 bits from 65536 ticks on, about an hour of
    // play. The division drops the fraction: 140 ticks give 7 seconds.
    const std::uint64_t seconds = static_cast<std::uint64_t>(ticks) * 65536 / 1193180;
    // Negated so that it has the same sign as Net, where a gain is positive.
    const double expected = -figures.ExpectedLoss;
    const double spread = std::sqrt(figures.SquaredDeviations);
    std::string luck = "Luck:  none yet";
    // With no spread there is nothing to divide by, and the line keeps "none yet". Net 50,
    // ExpectedLoss 10 and SquaredDeviations 3600 give (50 + 10) / 60, or 1.0 above.
    if (spread > 0) {
        const double deviations = (static_cast<double>(figures.Net) - expected) / spread;
        luck = Format("Luck:  %.1f standard deviations %s", std::fabs(deviations),
                      deviations >= 0 ? "above" : "below");
    }
    // ShowSessionDialog relies on this order: it indents from index 7, the first row of rolls, so
    // a line added above the rows must move that index too.
    return {
        Format("Time at Table:  %llu:%02llu:%02llu", static_cast<unsigned long long>(seconds / 3600),
               static_cast<unsigned long long>(seconds / 60 % 60),
               static_cast<unsigned long long>(seconds % 60)),
        "Rolls:  " + std::to_string(figures.Rolls),
        "Total Action:  $" + std::to_string(figures.Action),
        "Net Result:  " + WonOrLost(figures.Net),
        Format("Expected:  %s $%.2f", expected > 0 ? "Won" : "Lost", std::fabs(expected)),
        luck,
        "Last 20 Rolls:",
        RecentRow(figures, 0, 10),
        RecentRow(figures, 10, 20),
    };
}

void ShowSessionDialog() {
    // The controls only view these strings, so lines has to outlive the RunDialog call below.
    const std::vector<std::string> lines = SessionLines(rules::SessionFigures, rules::TicksSinceMidnight());
    const std::uint32_t text = Window::Visible | Style::StaticLeft;
    std::vector<ControlEntry> controls = {FigureOkButton(Control::Ok, 230)};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The rows of rolls stand indented under their heading.
        const int x = i >= 7 ? 40 : 20;
        // The controls take consecutive ids from FirstLine, one for each line. The width shrinks
        // by the indent, so both kinds of line end at x 300.
        controls.push_back({Control::FirstLine + static_cast<int>(i), ControlClass::Static, lines[i], text, x,
                            20 + 20 * static_cast<int>(i), 300 - x, 20});
    }
    RunDialog(FigureWindow(Number, "RUXO! Session", 300, controls, ClosingControls));
}

} // namespace dialogs
