// The runner's script: one command a line, read into a list of steps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace runner {

enum class CommandKind {
    Time,        // time HH:MM:SS[.mmm]: the time of day at start (before anything else runs)
    Settings,    // settings DIR: the settings directory (before anything else runs)
    Seed,        // seed N: set GeneratorState
    Move,        // move X Y
    Hover,       // hover X Y MS: the pointer moves there and rests MS milliseconds
    Press,       // press X Y [left|right|middle]
    Release,     // release X Y [left|right|middle]
    Click,       // click X Y
    RightClick,  // right-click X Y
    DoubleClick, // double-click X Y
    Key,         // key NAME: a key pressed and released, NAME like enter, f10, alt+g, shift+tab
    KeyDown,     // key-down NAME
    KeyUp,       // key-up NAME
    Type,        // type TEXT: the rest of the line, typed
    Menu,        // menu N: choose menu item N of the table window
    Control,     // control DIALOG ID: press control ID of dialog DIALOG
    Set,         // set FIELD VALUE: a field of the table state
    Winner,      // winner CHOICE...: queue answers for winner dialogs (parlay, same, back)
    Wait,        // wait N: let N timer ticks pass
    Screenshot,  // screenshot FILE [SCALE]
    Dump,        // dump FILE: the state as JSON
    Repaint,     // repaint: the table window is asked to repaint, as when it is uncovered
    Minimize,    // minimize: the real window is minimised
    Restore,     // restore: and brought back
    FocusLost,   // focus-lost: another application becomes active
    FocusGained, // focus-gained: the game is active again
    Close,       // close: ask the table window to close
};

struct Command {
    CommandKind Kind = CommandKind::Wait;
    int Line = 0;
    int X = 0;
    int Y = 0;
    std::uint32_t Button = 1;
    std::string Text;        // file, field, key name, typed text, directory
    std::int64_t Number = 0; // seed, item, dialog, ticks, value, milliseconds of Time or Hover
    int Scale = 1;
    std::vector<std::string> Words; // winner choices
    // Between "burst" and "end-burst": the input of the whole block arrives in one go, as from
    // a hand quicker than the program; the first command of the block starts it.
    bool InBurst = false;
    bool StartsBurst = false;
};

struct Script {
    std::vector<Command> Commands;
    std::string Error; // empty when the script was read completely
};

// Reads the script text; blank lines and lines starting with '#' are skipped.
Script ParseScript(const std::string& text);

} // namespace runner
