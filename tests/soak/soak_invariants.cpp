// The checks the soak runs after every step.
#include "tests/soak/soak_invariants.h"

#include "dialogs/dialog_ids.h"
#include "platform/controls/dialog.h"
#include "platform/gfx/detail/graphics_store.h"
#include "platform/gfx/detail/screen.h"
#include "platform/gui/detail/look_colours.h"
#include "platform/gui/detail/window_manager.h"
#include "platform/gui/menu.h"
#include "platform/gui/window.h"
#include "render/table_repaint.h"
#include "rules/bet_catalogue.h"
#include "rules/table_state.h"
#include "shell/bet_tip.h"
#include "shell/menu_bar.h"
#include "table/modal_state.h"
#include "table/table_window.h"
#include "tests/support/headless_player.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <sstream>
#include <vector>

namespace soak {
namespace {

using dialogs::WinnerDialogNumber;

// Zero, the value for no point, is not among the six numbers, so CheckInvariants lets it pass
// before it asks here. The rest of the two-dice totals, 2, 3, 7, 11 and 12, are refused.
bool IsPointNumber(int point) {
    return point == 4 || point == 5 || point == 6 || point == 8 || point == 9 || point == 10;
}

// Equality is all that can be seen of a clamped amount, so one that lands on either limit exactly,
// without clamping, counts as well. TakeSnapshot turns this into Saturated, which relaxes the
// money rule for that step.
bool AtMoneyLimit(std::int32_t amount) {
    return amount == std::numeric_limits<std::int32_t>::max() ||
           amount == std::numeric_limits<std::int32_t>::min();
}

// The sum is kept in 64 bits because two slots near 2147483647 would already overflow a 32-bit
// total. Each catalogue entry names its slot by a member pointer into Bets.
std::int64_t SlotSum() {
    std::int64_t sum = 0;
    for (const rules::BetEntry& bet : rules::BetCatalogue)
        sum += rules::TableState.Bets.*bet.Slot;
    return sum;
}

// Compares the live menu with the live state, item by item, and returns the first disagreement. It
// expects the program to have finished updating the menu, so CheckInvariants calls it only with no
// dialog or alert up.
std::string CheckMenuBar() {
    const auto& state = rules::TableState;
    const platform::MenuHandle bar = table::Table.TableMenuBar;
    const std::string dontLabel = platform::MenuItemText(bar, rules::DontBetItem);
    // One menu item serves two bets: it carries the pass label while Point is 0 and the come label
    // once a point is set.
    const std::string_view wanted = state.Point == 0 ? rules::DontPassLabel : rules::DontComeLabel;
    if (dontLabel != wanted)
        return "item 18 reads \"" + dontLabel + "\" with point " + std::to_string(state.Point);
    for (const rules::BetEntry& bet : rules::BetCatalogue) {
        if (bet.Family != rules::RuleFamily::Odds)
            continue;
        // Odds need both a base bet and a point. A base of 5 with point 6 must be enabled; the
        // same base with point 0, or point 6 with an empty base slot, must be grey. The comparison
        // catches a wrong state in either direction.
        const bool canBet = state.Bets.*bet.Base >= 1 && state.Point > 0;
        if (platform::IsMenuItemEnabled(bar, bet.MenuItem) != canBet)
            return "odds item " + std::to_string(bet.MenuItem) + " is " + (canBet ? "grey" : "enabled") +
                   " with base bet " + std::to_string(state.Bets.*bet.Base) + " and point " +
                   std::to_string(state.Point);
    }
    if (platform::IsMenuItemChecked(bar, shell::AllBetsOffItem) != (state.AllBetsOff == 1))
        return "the check mark of item 12 disagrees with AllBetsOff";
    if (platform::IsMenuItemChecked(bar, shell::BetsWorkOnComeItem) != (state.BetsWorkOnCome == 1))
        return "the check mark of item 14 disagrees with BetsWorkOnCome";
    return {};
}

// Only the active window's caption may be drawn active: a dialog or alert over the table must not
// leave two captions that look active. One pixel of each caption's top row is looked at where it
// shows; the title is centred below it.
std::string CheckCaptions() {
    const platform::WindowHandle active = platform::ActiveWindow();
    const auto pixels = platform::detail::ScreenPixels();
    for (const platform::WindowHandle window : platform::detail::TopWindowOrder()) {
        const platform::detail::WindowRecord* record = platform::detail::FindWindow(window);
        // A hidden window has no caption on the screen, so its pixel would belong to something
        // else.
        if (record == nullptr || !platform::detail::IsShown(window))
            continue;
        const platform::detail::FrameLayout frame = platform::detail::LayoutFrame(*record);
        if (frame.Title.Empty())
            continue;
        const platform::Point probe{frame.Title.Left + 1, frame.Caption.Top + 1};
        // The visible part of a window is a list of rectangles, and the probe has to lie in one of
        // them. Without this test, a covered caption would be judged by the colour of the window
        // lying over it.
        bool visible = false;
        for (const platform::Rect& r : platform::detail::VisibleOuter(window))
            visible = visible || r.Contains(probe);
        if (!visible)
            continue;
        // The screen is one row-major array, so a pixel is found at Y times the screen width plus
        // X.
        const std::uint32_t pixel =
            pixels[static_cast<std::size_t>(probe.Y) * platform::ScreenWidth + probe.X];
        // Navy alone means active; every other colour counts as inactive. When no window is
        // active, the handle is 0 and no visible caption may be navy.
        const bool drawnActive = pixel == platform::detail::PackColour(platform::detail::look::Navy);
        if (drawnActive != (window == active))
            return "the caption of \"" + platform::GetWindowText(window) + "\" is drawn " +
                   (drawnActive ? "active" : "inactive") + " while " +
                   (active == 0 ? std::string("no window") : "\"" + platform::GetWindowText(active) + "\"") +
                   " is active";
    }
    return {};
}

// Ties three facts together: the dialog seen on the screen, the DialogOpen flag and whether the
// table window takes input. With no dialog they must be none, 0 and enabled; with one they must be
// its number, 1 and disabled.
std::string CheckDialogs(const Snapshot& now) {
    const bool tableEnabled = platform::IsWindowEnabled(table::Table.TableWindow);
    // The value -2 has to be handled first, because the code after the -1 branch takes any other
    // value for the number of a single dialog.
    if (now.OpenDialog == -2)
        return "two dialogs are open at once";
    if (now.OpenDialog == -1) {
        if (table::Modal.DialogOpen != 0)
            return "DialogOpen is 1 with no dialog on the screen";
        if (!tableEnabled)
            return "the table window is disabled with no dialog on the screen";
        return {};
    }
    if (table::Modal.DialogOpen != 1)
        return "dialog " + std::to_string(now.OpenDialog) + " is on the screen with DialogOpen 0";
    if (tableEnabled)
        return "dialog " + std::to_string(now.OpenDialog) + " is waiting with the table window enabled";
    return {};
}

} // namespace

// Reads the live game and platform state at one moment. CheckInvariants and CheckNothingLeft
// compare two of these, so a snapshot must be taken after a step has finished and before the next
// begins.
Snapshot TakeSnapshot() {
    const auto& state = rules::TableState;
    Snapshot snapshot;
    snapshot.Table = SlotSum();
    // Placing a bet leaves this total alone: Cash 100 with no bets and Cash 95 with a bet of 5
    // both give 100. The 64-bit Table widens the addition, so it cannot overflow.
    snapshot.Money = state.Cash + snapshot.Table;
    snapshot.Point = state.Point;
    snapshot.Saturated = AtMoneyLimit(state.Cash);
    for (const rules::BetEntry& bet : rules::BetCatalogue)
        snapshot.Saturated = snapshot.Saturated || AtMoneyLimit(state.Bets.*bet.Slot);
    // The 64-bit start value also sets the type std::accumulate adds in; a plain 0 would sum in
    // int.
    snapshot.Rolls = std::accumulate(state.RollHistogram.begin(), state.RollHistogram.end(), std::int64_t{0});
    snapshot.FreshGame = SlotSum() == 0 && snapshot.Rolls == 0 && state.Cash == state.StartingCash &&
                         state.PointsMade == 0 && state.PointsLost == 0 && state.Point == 0;
    snapshot.OpenDialog = player::DialogUp();
    // The winner dialog is looked up by its own number, so this stays right even when OpenDialog
    // is -2.
    snapshot.WinnerOpen = platform::DialogWindow(WinnerDialogNumber) != 0;
    // An alert that is up together with a dialog leaves this false, so code that needs to know
    // whether anything is open must test OpenDialog too.
    snapshot.AlertOpen = player::AlertUp() != 0 && snapshot.OpenDialog == -1;
    snapshot.TipUp = !shell::ShownTipLines().empty();
    snapshot.Windows = platform::detail::Manager().Windows.size();
    snapshot.TopWindows = platform::detail::TopWindowOrder().size();
    snapshot.Surfaces = platform::detail::LiveSurfaceCount();
    return snapshot;
}

// Runs the rules in a fixed order and reports only the first one broken. Just the money rule needs
// before; the others use now and the live globals, so now must be fresh, with no step between
// taking it and this call. A roll shows as a changed histogram sum, and a winner dialog excuses a
// change of money on the step that opens it and the step that closes it.
std::string CheckInvariants(const Snapshot& before, const Snapshot& now) {
    const auto& state = rules::TableState;
    for (const rules::BetEntry& bet : rules::BetCatalogue) {
        if (state.Bets.*bet.Slot < 0)
            return "slot " + std::string(bet.BetName) + " is " + std::to_string(state.Bets.*bet.Slot);
    }
    if (state.Point != 0 && !IsPointNumber(state.Point))
        return "Point is " + std::to_string(state.Point);
    // Money moves between Cash and the table freely; only these may make or take it.
    const bool settled = now.Rolls != before.Rolls || before.WinnerOpen || now.WinnerOpen;
    // Amounts are clamped at the end of the 32-bit range by design; there the sum may drift.
    if (now.Money != before.Money && !settled && !now.FreshGame && !now.Saturated)
        return "Cash plus the bets went from " + std::to_string(before.Money) + " to " +
               std::to_string(now.Money) + " without a roll, a new game or a winner dialog";
    if (std::string fault = CheckDialogs(now); !fault.empty())
        return fault;
    // A tip lies over the table only while the table takes input: anything else takes it away.
    if (now.TipUp && (now.OpenDialog != -1 || now.AlertOpen || platform::IsMenuOpen() ||
                      platform::ActiveWindow() != table::Table.TableWindow || platform::LiveButtons() != 0))
        return "a bet tip is up while a dialog, an alert, a menu, another window or a button holds the table";
    if (std::string fault = CheckCaptions(); !fault.empty())
        return fault;
    // Mid-roll and mid-placement the menu bar is brought up to date only at the end.
    if (now.OpenDialog == -1 && !now.AlertOpen)
        return CheckMenuBar();
    return {};
}

// The counts must match exactly, so fewer windows or surfaces than before is reported just like
// more. With 40 windows at rest and 41 now, under equal top-level counts, the text reads "41
// windows after a dialog closed, 40 before it opened".
std::string CheckNothingLeft(const Snapshot& resting, const Snapshot& now) {
    // The help viewer may have come or gone meanwhile; then there is nothing to compare.
    if (now.TopWindows != resting.TopWindows)
        return {};
    if (now.Windows != resting.Windows)
        return std::to_string(now.Windows) + " windows after a dialog closed, " +
               std::to_string(resting.Windows) + " before it opened";
    if (now.Surfaces != resting.Surfaces)
        return std::to_string(now.Surfaces) + " surfaces after a dialog closed, " +
               std::to_string(resting.Surfaces) + " before it opened";
    return {};
}

std::string CheckTablePicture() {
    const auto pixels = platform::detail::ScreenPixels();
    // The repaint draws into the same screen memory that pixels views, so the old picture has to
    // be copied out first or there would be nothing to compare.
    const std::vector<std::uint32_t> shown(pixels.begin(), pixels.end());
    render::RepaintTable();
    const platform::Rect client = platform::WindowClientRect(table::Table.TableWindow);
    // Only the client area is compared, row by row from the top, so the reported pixel is the
    // leftmost difference in the highest differing row.
    for (int y = client.Top; y < client.Bottom; ++y) {
        for (int x = client.Left; x < client.Right; ++x) {
            const std::size_t i =
                static_cast<std::size_t>(y) * platform::ScreenWidth + static_cast<std::size_t>(x);
            // The report uses client coordinates: screen pixel 25,40 with the client area starting
            // at 10,30 is reported as 15,10.
            const platform::Point p{x - client.Left, y - client.Top};
            if (shown[i] == pixels[i])
                continue;
            // Saved now because the copy below puts the old picture back over the repainted pixel.
            const std::uint32_t repainted = pixels[i];
            // The failure's screenshot shows what the player saw.
            std::copy(shown.begin(), shown.end(), pixels.begin());
            std::ostringstream out;
            out << "the table showed " << std::hex << shown[i] << " at " << std::dec << p.X << "," << p.Y
                << " of its client area, where a fresh repaint draws " << std::hex << repainted;
            return out.str();
        }
    }
    return {};
}

// The int{...} conversions make a field print as a number even if its type is character-sized,
// which a stream would print as a character.
std::string DescribeState() {
    const auto& state = rules::TableState;
    std::ostringstream out;
    out << "{\"Cash\": " << state.Cash << ", \"Point\": " << int{state.Point}
        << ", \"ChipAmount\": " << state.ChipAmount << ", \"StartingCash\": " << state.StartingCash
        << ", \"MinimumBet\": " << state.MinimumBet << ", \"OddsMultiple\": " << int{state.OddsMultiple}
        << ", \"AllBetsOff\": " << int{state.AllBetsOff}
        << ", \"BetsWorkOnCome\": " << int{state.BetsWorkOnCome}
        << ", \"DialogOpen\": " << int{table::Modal.DialogOpen} << ", \"Bets\": {";
    const char* separator = "";
    for (const rules::BetEntry& bet : rules::BetCatalogue) {
        // Empty slots are left out, so a bet missing from the report stands at 0.
        if (state.Bets.*bet.Slot == 0)
            continue;
        out << separator << '"' << bet.BetName << "\": " << state.Bets.*bet.Slot;
        // The separator is empty until one bet has been written, which keeps a comma from leading
        // the list.
        separator = ", ";
    }
    out << "}}";
    return out.str();
}

} // namespace soak
