// What must hold between any two steps of the soak: money, the point, the menu bar, the dialogs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace soak {

// The facts one check needs from the check before it.
struct Snapshot {
    std::int64_t Money = 0; // Cash plus every slot, without clamping
    std::int64_t Table = 0; // every slot
    int Point = 0;
    std::int64_t Rolls = 0; // the sum of the roll histogram
    bool WinnerOpen = false;
    bool Saturated = false; // Cash or a slot at the end of the 32-bit range, where sums are clamped
    bool FreshGame = false; // exactly what a new game leaves: no bet, no roll, Cash = StartingCash
    int OpenDialog = -1;    // the number of the one open dialog, -1 for none, -2 for several
    bool AlertOpen = false; // a message box holds the pointer
    bool TipUp = false;     // a bet tip is shown over the table
    // What the platform holds: every window (controls included), the top-level ones, and the
    // surface records.
    std::size_t Windows = 0;
    std::size_t TopWindows = 0;
    std::size_t Surfaces = 0;
};

Snapshot TakeSnapshot();

// The first rule that the step from before to now broke, or an empty text.
std::string CheckInvariants(const Snapshot& before, const Snapshot& now);

// After a dialog or alert has closed, the windows and surfaces must be back where they were
// before it opened (resting: the last step without one); an empty text when they are.
std::string CheckNothingLeft(const Snapshot& resting, const Snapshot& now);

// With the program at rest and no dialog, alert or menu up, the table must show exactly what a
// fresh repaint of the state draws: no stale chip, die or number and no unpainted block. The
// repaint is drawn to compare, which changes nothing when the picture was right.
std::string CheckTablePicture();

// The state in one line of JSON-like text, for a fault report.
std::string DescribeState();

} // namespace soak
