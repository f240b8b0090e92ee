// The bet tip: armed by a resting pointer, drawn over the table with the picture under it kept,
// and put back exactly as it was when anything else happens.
#include "shell/bet_tip.h"

#include "betting/bet_flows.h"
#include "platform/gfx/graphics.h"
#include "platform/gui/clock.h"
#include "platform/gui/menu.h"
#include "platform/gui/message.h"
#include "platform/gui/window.h"
#include "rules/announcements.h"
#include "shell/bet_tip_text.h"
#include "table/event_poll.h"
#include "table/modal_state.h"
#include "table/table_window.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace shell {

std::uint8_t TipsEnabled = 1;

namespace {

// The old platform's tip colours: black text on light yellow in a black frame.
constexpr platform::Colour TipBackground{255, 255, 225};
constexpr platform::Colour TipInk{0, 0, 0};
constexpr int TextMargin = 3;
// Below the pointer's arrow, as the old tips stood.
constexpr int BelowPointer = 20;

struct PendingTip {
    bool Armed = false;
    platform::Point At; // client pixels of the table window
    std::uint64_t DueAt = 0;
};

struct ShownTip {
    bool Up = false;
    platform::Point At;
    platform::Rect Box;
    platform::BitmapHandle Under = 0;
    std::vector<std::string> Lines;
};

PendingTip Pending;
ShownTip Shown;

void Disarm() {
    Pending.Armed = false;
    table::Poll.WakeAt = 0;
}

void TakeTipAway() {
    if (!Shown.Up)
        return;
    platform::DrawBitmap(table::Table.TableSurface, Shown.Box.Left, Shown.Box.Top, Shown.Under,
                         platform::RasterOp::Copy);
    platform::DeleteBitmap(Shown.Under);
    Shown = ShownTip{};
}

bool Near(platform::Point a, platform::Point b) {
    return std::abs(a.X - b.X) <= TipDriftPixels && std::abs(a.Y - b.Y) <= TipDriftPixels;
}

// Beside the pointer and inside the table window's client area.
platform::Rect PlaceBox(platform::Point pointer, int width, int height) {
    const platform::Size client = platform::ClientSize(table::Table.TableWindow);
    int x = std::min(pointer.X, client.Width - width);
    int y = pointer.Y + BelowPointer;
    if (y + height > client.Height)
        y = pointer.Y - height - 2;
    x = std::max(0, x);
    y = std::clamp(y, 0, std::max(0, client.Height - height));
    return {x, y, x + width, y + height};
}

void DrawTip(platform::SurfaceHandle surface, const platform::Rect& box,
             const std::vector<std::string>& lines, int lineHeight) {
    platform::FillRect(surface, {0, 0, box.Width(), box.Height()}, TipBackground);
    platform::SelectBrush(surface, platform::GetStockBrush(platform::StockBrush::Hollow));
    platform::DrawRectangle(surface, {0, 0}, {box.Width() - 1, box.Height() - 1});
    platform::SetTextColour(surface, TipInk);
    platform::SetBackgroundMode(surface, platform::BackgroundMode::Transparent);
    int y = TextMargin - 1;
    for (const std::string& line : lines) {
        platform::DrawText(surface, TextMargin + 1, y, line);
        y += lineHeight;
    }
}

void ShowTip(platform::Point at, std::vector<std::string> lines) {
    const platform::TextMetrics metrics = platform::SystemFontMetrics();
    const int lineHeight = metrics.Height + metrics.ExternalLeading;
    // As much room right of the ink as left of it, whatever the first and last glyphs' bearings.
    platform::InkSpan ink{std::numeric_limits<int>::max(), 0};
    for (const std::string& line : lines) {
        const platform::InkSpan span = platform::TextInk(line);
        ink.Left = std::min(ink.Left, span.Left);
        ink.Right = std::max(ink.Right, span.Right);
    }
    const int width = ink.Left + ink.Right + 2 * (TextMargin + 1);
    const int height = static_cast<int>(lines.size()) * lineHeight + 2 * TextMargin;
    const platform::Rect box = PlaceBox(at, width, height);

    Shown.Up = true;
    Shown.At = at;
    Shown.Box = box;
    Shown.Lines = std::move(lines);
    Shown.Under = platform::CopyWindowToBitmap(table::Table.TableWindow, box);
    // Drawn aside and copied on in one go, so the table's surface keeps its own pens and colours.
    const platform::BitmapHandle picture = platform::CreateBitmap({box.Width(), box.Height()});
    const platform::SurfaceHandle canvas = platform::CreateMemorySurface();
    const platform::BitmapHandle previous = platform::SelectBitmap(canvas, picture);
    DrawTip(canvas, box, Shown.Lines, lineHeight);
    platform::BlockTransfer(table::Table.TableSurface, box.Left, box.Top, box.Width(), box.Height(), canvas,
                            0, 0, platform::RasterOp::Copy);
    platform::SelectBitmap(canvas, previous);
    platform::DeleteSurface(canvas);
    platform::DeleteBitmap(picture);
    if (rules::AnyoneListening()) {
        std::string spoken;
        for (const std::string& line : Shown.Lines)
            spoken += (spoken.empty() ? "" : ". ") + line;
        rules::Announce(rules::AnnouncementKind::Tip, spoken);
    }
}

bool TableTakesTips() {
    const platform::WindowHandle table = table::Table.TableWindow;
    return TipsEnabled == 1 && table && platform::ActiveWindow() == table &&
           platform::FocusWindow() == table && platform::IsWindowEnabled(table) &&
           !platform::IsWindowMinimized(table) && platform::LiveButtons() == 0 &&
           table::Modal.DialogOpen == 0 && !platform::IsMenuOpen();
}

} // namespace

void WatchForBetTip(const platform::Message& message) {
    using platform::MessageKind;
    if (message.Kind == MessageKind::Paint) {
        // The repaint draws the table from the game state; the tip must not be left inside it.
        if (message.Window == table::Table.TableWindow)
            TakeTipAway();
        return;
    }
    const bool restingMove = message.Kind == MessageKind::PointerMove &&
                             message.Window == table::Table.TableWindow && !message.NonClient &&
                             message.Buttons == 0;
    if (!restingMove) {
        HideBetTip();
        return;
    }
    // A move to where the pointer already rests is no move: the rest goes on.
    if ((Shown.Up && Near(message.Position, Shown.At)) || (Pending.Armed && message.Position == Pending.At))
        return;
    TakeTipAway();
    if (TipsEnabled != 1) {
        Disarm();
        return;
    }
    Pending.Armed = true;
    Pending.At = message.Position;
    Pending.DueAt = platform::Milliseconds() + TipDelayMilliseconds;
    table::Poll.WakeAt = Pending.DueAt;
}

void ShowBetTipWhenDue() {
    if (!Pending.Armed || platform::Milliseconds() < Pending.DueAt)
        return;
    const platform::Point at = Pending.At;
    // Whatever comes of it, the wait for it is over: the poll goes back to waiting for input.
    Disarm();
    if (Shown.Up || !TableTakesTips() || !Near(platform::PointerPosition(table::Table.TableWindow), at))
        return;
    std::vector<std::string> lines = BetTipLines(betting::RegionClickedAt(at.X, at.Y));
    if (!lines.empty())
        ShowTip(at, std::move(lines));
}

void HideBetTip() {
    TakeTipAway();
    Disarm();
}

void ResetBetTips() {
    Pending = PendingTip{};
    Shown = ShownTip{};
    TipsEnabled = 1;
}

const std::vector<std::string>& ShownTipLines() {
    return Shown.Lines;
}

} // namespace shell
