// The status line: three numbers, each written over a field of blanks that wipes the old one.
#include "render/status_line.h"

#include "rules/announcements.h"
#include "rules/table_state.h"
#include "table/table_window.h"

#include <string>

namespace render {

namespace {

// Writes three amounts at fixed places along one height of the drawing target, blanking each field
// before its number. The total is recomputed on the way, so drawing also updates the table state.
// A listener then gets the same three values as one text.
void SetStatusColours() {
    const platform::SurfaceHandle target = table::Table.DrawingTarget;
    const platform::Colour black = platform::StandardPalette[0];
    platform::SetTextColour(target, black);
    const platform::PenHandle old = platform::SelectPen(target, platform::CreatePen(black));
    // SelectPen hands back the pen it replaced, deleted only now that the surface no longer uses
    // it; otherwise each draw would leave one behind.
    platform::DeletePen(old);
    platform::SetBackgroundColour(target, platform::NearestPaletteColour(table::Table.RailColour));
}

void WriteNumber(int x, int blanks, std::int32_t value) {
    platform::DrawText(table::Table.DrawingTarget, x, 418, std::string(blanks, ' '));
    platform::DrawText(table::Table.DrawingTarget, x, 418, std::to_string(value));
}

} // namespace

void DrawStatusLine() {
    auto& state = rules::TableState;
    SetStatusColours();
    WriteNumber(200, 13, state.ChipAmount);
    WriteNumber(315, 16, state.Cash);
    rules::ComputeTotalOnTable();
    SetStatusColours();
    WriteNumber(465, 16, state.TotalOnTable);
    if (rules::AnyoneListening()) {
        rules::Announce(rules::AnnouncementKind::StatusLine,
                        "Chip amount $" + std::to_string(state.ChipAmount) + ", cash $" +
                            std::to_string(state.Cash) + ", total bet $" +
                            std::to_string(state.TotalOnTable));
    }
}

} // namespace render
