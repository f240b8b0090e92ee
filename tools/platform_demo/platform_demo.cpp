// A small program on the platform layer: a window with a menu bar and some drawing, for
// screenshots and the end-to-end test of the SDL backend.
//
// A left click in the window paints a red square there; "&Clear" wipes them, "&Squares"
// switches the painting off and on, "&Tone" clicks like a roll of the dice, and Alt+F4, the
// system menu's Close or "E&xit" end the program with status 0. The Help menu opens a dialog
// with every kind of control, a message box and the help viewer on the game's help file.
//
//   ruxo_platform_demo                    the window
//   ruxo_platform_demo --timings          also prints when the first frame was shown
//   ruxo_platform_demo --present N        times N full-screen presentations and exits
//   ruxo_platform_demo --headless SCRIPT  runs on the headless backend, driven by the input
//                                         script (its "shot" lines take the screenshots;
//                                         dialogs.script shows the Help menu's windows)
#include "platform/controls/dialog.h"
#include "platform/controls/message_box.h"
#include "platform/core/backend.h"
#include "platform/core/fatal.h"
#include "platform/gfx/graphics.h"
#include "platform/gui/backend_link.h"
#include "platform/gui/clock.h"
#include "platform/gui/menu.h"
#include "platform/gui/message.h"
#include "platform/gui/window.h"
#include "platform/headless/input_script.h"
#include "platform/help/help_viewer.h"
#include "platform/sdl/sdl_backend.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::Colour;
using platform::Point;
using platform::Rect;

// CreateDemoWindow puts these ids on the menu items and OnCommand switches on them, so an item and
// its action stay together only through the constant.
constexpr int SquaresCommand = 101;
constexpr int ClearCommand = 102;
constexpr int ToneCommand = 103;
constexpr int ExitCommand = 104;
constexpr int AboutCommand = 201;
constexpr int DialogCommand = 202;
constexpr int MessageBoxCommand = 203;
constexpr int HelpCommand = 204;
// The number the dialog is created under; its controls, ShowDialog and CloseDialog all find it by
// this same number.
constexpr int DemoDialog = 9;
constexpr int DialogOkId = 109;
// Half the side of a painted square: a click at (100, 200) fills from (90, 190) to (110, 210),
// with the click in the middle.
constexpr int SquareHalf = 10;

// All that the window procedure, the menu commands and the main loop share. The handles are 0
// until CreateDemoWindow fills them in.
struct DemoState {
    platform::WindowHandle Window = 0;
    platform::MenuHandle MenuBar = 0;
    bool PaintSquares = true;
    // Centres of the squares in the order they were clicked, used unchanged as surface
    // coordinates. The list grows until "&Clear" empties it, since each redraw paints every square
    // again.
    std::vector<Point> Squares;
    // Ends the loop in main once the message in hand has been dealt with; nothing sets it back to
    // false.
    bool Done = false;
};

// The window procedure receives only a message, so the state is reached through this function. It
// is built on the first call and lives until the program ends.
DemoState& State() {
    static DemoState state;
    return state;
}

// Redraws the whole picture from the state, so callers change the state first and then call this.
// The window must exist already.
void DrawPicture() {
    DemoState& state = State();
    platform::SurfaceHandle surface = platform::WindowSurface(state.Window);
    platform::Size client = platform::ClientSize(state.Window);
    // The fill covers the earlier picture, which is how squares dropped from the list disappear
    // from the window.
    platform::FillRect(surface, {0, 0, client.Width, client.Height}, {192, 192, 192});
    platform::SetTextColour(surface, {0, 0, 0});
    platform::SetBackgroundColour(surface, {192, 192, 192});
    platform::DrawText(surface, 20, 16, "Click anywhere: a red square marks the spot.");
    for (int i = 0; i < 16; ++i) {
        // Each bar is 32 wide with a gap of 4: bar 0 spans 20 to 52 and bar 15 spans 560 to 592.
        platform::FillRect(surface, {20 + i * 36, 50, 20 + i * 36 + 32, 110}, platform::StandardPalette[i]);
    }
    platform::SelectPen(surface, platform::GetStockPen(platform::StockPen::Black));
    // With a hollow brush the rectangle is an outline only and the grey background stays visible
    // inside it.
    platform::SelectBrush(surface, platform::GetStockBrush(platform::StockBrush::Hollow));
    platform::DrawRectangle(surface, {20, 130}, {619, 400});
    platform::DrawLine(surface, {20, 130}, {619, 400});
    platform::DrawLine(surface, {20, 400}, {619, 130});
    // The squares come last so that they lie on top of the bars and lines; of two that overlap,
    // the later click is in front.
    for (Point p : state.Squares) {
        platform::FillRect(surface, {p.X - SquareHalf, p.Y - SquareHalf, p.X + SquareHalf, p.Y + SquareHalf},
                           {255, 0, 0});
    }
    // Pairs with WindowSurface above; a return added in between would have to release the surface
    // too.
    platform::ReleaseWindowSurface(surface);
}

// Closes the dialog on the OK button's id or on command 1 and leaves everything else to the
// default procedure. The early return keeps a command that closed the dialog from being handled a
// second time.
void DialogProcedure(const platform::Message& message) {
    if (message.Kind == platform::MessageKind::Command &&
        (message.CommandId == DialogOkId || message.CommandId == 1)) {
        platform::CloseDialog(DemoDialog);
        return;
    }
    platform::DefaultDialogProcedure(message);
}

// One control of every kind, laid out as the game's dialogs are.
void OpenDemoDialog() {
    using namespace platform;
    using WindowStyle::Border;
    using WindowStyle::Group;
    using WindowStyle::TabStop;
    // The dialog has to exist before its controls, because each CreateControl call names its
    // parent by the dialog number.
    CreateDialogWindow(DemoDialog, {160, 80, 480, 350}, "Every Control",
                       WindowStyle::Popup | WindowStyle::Caption, DialogProcedure);
    CreateControl(DemoDialog, "Amount", 100, ControlClass::Static, ControlStyle::StaticLeft,
                  {10, 10, 80, 30});
    CreateControl(DemoDialog, "25", 101, ControlClass::Edit, Border | TabStop, {90, 5, 154, 29});
    CreateControl(DemoDialog, "Odds", 102, ControlClass::Button, ControlStyle::GroupBox, {5, 35, 305, 85});
    // Group marks the first radio button of a set. "Double" has no such flag and so belongs with
    // "Single", while the check box after it starts a new group.
    CreateControl(DemoDialog, "Single", 103, ControlClass::Button,
                  ControlStyle::AutoRadioButton | Group | TabStop, {15, 55, 95, 79});
    const WindowHandle chosen = CreateControl(DemoDialog, "Double", 104, ControlClass::Button,
                                              ControlStyle::AutoRadioButton | TabStop, {100, 55, 180, 79});
    CreateControl(DemoDialog, "Enable &Sound", 105, ControlClass::Button,
                  ControlStyle::AutoCheckBox | Group | TabStop, {15, 90, 165, 110});
    CreateControl(DemoDialog, "A Full Featured Ruxo Game", 106, ControlClass::Static,
                  ControlStyle::StaticCentre, {170, 90, 300, 130});
    CreateControl(DemoDialog, "$5", 108, ControlClass::Button, TabStop, {15, 200, 90, 232});
    CreateControl(DemoDialog, "OK", DialogOkId, ControlClass::Button,
                  ControlStyle::DefaultPushButton | TabStop, {100, 200, 175, 232});
    ShowDialog(DemoDialog);
    SetCheck(chosen, 1);
}

void OnCommand(int command) {
    DemoState& state = State();
    switch (command) {
    case SquaresCommand:
        // The flag is flipped before the menu item is updated, so the check mark shows the new
        // setting. Squares already painted stay; only later clicks are affected.
        state.PaintSquares = !state.PaintSquares;
        platform::ModifyMenuItem(state.MenuBar, SquaresCommand, "&Squares", state.PaintSquares);
        break;
    case ClearCommand:
        state.Squares.clear();
        // Drawn at once, as emptying the list does not by itself change what the window shows.
        DrawPicture();
        break;
    // The loop in main takes no further message until all fifteen calls have returned.
    case ToneCommand:
        // Fifteen clicks paced by the timer's ticks, as a roll of the dice sounds.
        for (int i = 0; i < 15; ++i) {
            platform::SoundTone(20, 0);
        }
        break;
    case ExitCommand:
        state.Done = true;
        break;
    case DialogCommand:
        OpenDemoDialog();
        break;
    case MessageBoxCommand:
        platform::ShowMessageBox("BET TOO SMALL", "The minimum bet on | this table is $5.");
        break;
    case HelpCommand:
        platform::OpenHelp(RUXO_DEMO_HELP_FILE, state.Window);
        break;
    default:
        break;
    }
}

// Handles the messages the demo cares about and passes the rest to the default procedure. A close
// request only sets Done, so the window itself stays until main leaves its loop and exits.
void DemoProcedure(const platform::Message& message) {
    DemoState& state = State();
    switch (message.Kind) {
    case platform::MessageKind::Paint:
        // The default handling goes first, so anything it paints ends up beneath the picture.
        platform::DefaultWindowProcedure(message);
        DrawPicture();
        break;
    case platform::MessageKind::CloseRequest:
        state.Done = true;
        break;
    case platform::MessageKind::Command:
        OnCommand(message.CommandId);
        break;
    case platform::MessageKind::ButtonDown:
    case platform::MessageKind::DoubleClick: // a quick second click paints too
        // Only a left click inside the client area paints, and only while painting is on. Any
        // other press, such as one on the caption or the menu bar, must still reach the default
        // procedure below.
        if (!message.NonClient && message.ChangedButton == platform::Button::Left && state.PaintSquares) {
            state.Squares.push_back(message.Position);
            DrawPicture();
            break;
        }
        platform::DefaultWindowProcedure(message);
        break;
    default:
        platform::DefaultWindowProcedure(message);
        break;
    }
}

// Builds the window, then the two popups, then the bar that holds them, and finally draws the
// result. A backend must be installed before this is called.
void CreateDemoWindow() {
    DemoState& state = State();
    using namespace platform::WindowStyle;
    state.Window = platform::CreateTopWindow({"RUXO! platform demo",
                                              {0, 0, platform::ScreenWidth, platform::ScreenHeight},
                                              Popup | Caption | SystemMenu | MinimizeBox | Visible,
                                              DemoProcedure});
    // A handle of 0 means the creation failed, and everything below depends on a real window.
    if (state.Window == 0) {
        platform::FatalError("The demo window cannot be created.");
    }
    platform::MenuHandle game = platform::CreatePopupMenu();
    platform::AppendMenuItem(game, SquaresCommand, "&Squares");
    platform::AppendMenuItem(game, ClearCommand, "&Clear");
    platform::AppendMenuItem(game, ToneCommand, "&Tone");
    platform::AppendMenuSeparator(game);
    platform::AppendMenuItem(game, ExitCommand, "E&xit");
    platform::MenuHandle help = platform::CreatePopupMenu();
    platform::AppendMenuItem(help, DialogCommand, "&Dialog...");
    platform::AppendMenuItem(help, MessageBoxCommand, "&Message Box...");
    platform::AppendMenuItem(help, HelpCommand, "&Help");
    platform::AppendMenuSeparator(help);
    platform::AppendMenuItem(help, AboutCommand, "&About...");
    state.MenuBar = platform::CreateMenuBar();
    platform::AppendPopup(state.MenuBar, game, "&Game");
    platform::AppendPopup(state.MenuBar, help, "&Help");
    platform::AttachMenuBar(state.Window, state.MenuBar);
    // The item was appended without a check mark, so it is set here to match PaintSquares, which
    // starts as true. The item is reached through the bar, so its popup must be attached by now.
    platform::ModifyMenuItem(state.MenuBar, SquaresCommand, "&Squares", true);
    // Greyed because OnCommand has no action for this id.
    platform::EnableMenuItem(state.MenuBar, AboutCommand, false);
    platform::DrawMenuBar(state.Window);
    // Gives the window its content straight away, without waiting for a Paint message.
    DrawPicture();
}

// Uses the system clock because the printed value counts from the epoch and can be set against
// times taken by other programs; a steady clock has no such common starting point.
long long NowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Presents the whole screen again and again, changing it each time, and prints the mean.
void MeasurePresentation(int frames) {
    platform::Backend& backend = platform::CurrentBackend();
    // One presentation before the clock starts keeps any first-time cost out of the mean.
    backend.Present(platform::CurrentScreen());
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        platform::SurfaceHandle surface = platform::WindowSurface(State().Window);
        // The fill lies within the timed span, so the mean covers drawing as well as presenting.
        // The colour runs through the 16 palette entries and then starts over.
        platform::FillRect(surface, {0, 0, platform::ScreenWidth, platform::ScreenHeight},
                           platform::StandardPalette[i % 16]);
        platform::ReleaseWindowSurface(surface);
        backend.Present(platform::CurrentScreen());
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The division needs at least one frame, which main ensures. For example, 0.5 seconds over 100
    // frames prints 5.00 ms.
    std::printf("present: %.2f ms a full-screen frame over %d frames\n", seconds * 1000.0 / frames, frames);
}

// Installs the headless backend with the script read from the file; null when it cannot.
platform::headless::HeadlessBackend* InstallScriptedBackend(const char* file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream script;
    script << in.rdbuf();
    // Tested after the read, this still catches a file that did not open, since the stream keeps
    // its failed state. An empty file passes and gives an empty script.
    if (!in) {
        std::fprintf(stderr, "ruxo_platform_demo: cannot read %s\n", file);
        return nullptr;
    }
    platform::headless::HeadlessBackend& backend = platform::headless::InstallHeadlessBackend();
    std::string error;
    // AppendScript returns 0 on success and otherwise the number of the line at fault, which goes
    // into the message in the form file:line.
    if (const int line = platform::headless::AppendScript(backend, script.str(), error); line != 0) {
        std::fprintf(stderr, "%s:%d: %s\n", file, line, error.c_str());
        return nullptr;
    }
    return &backend;
}

} // namespace

int main(int argc, char** argv) {
    bool timings = false;
    int presentFrames = 0;
    const char* scriptFile = nullptr;
    // An option that lacks its value fails the i + 1 test and ends in the usage message with
    // status 2, just like an unknown one.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--timings") == 0) {
            timings = true;
        } else if (std::strcmp(argv[i], "--present") == 0 && i + 1 < argc) {
            // atoi gives 0 for text that is not a number, so "--present abc" measures one frame.
            // The minimum of 1 also keeps 0 free to mean that no measurement was asked for.
            presentFrames = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--headless") == 0 && i + 1 < argc) {
            scriptFile = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: ruxo_platform_demo [--timings] [--present FRAMES] [--headless SCRIPT]\n");
            return 2;
        }
    }

    // Stays null with the SDL backend; the loop below uses it to notice the end of the script.
    platform::headless::HeadlessBackend* headless = nullptr;
    if (scriptFile != nullptr) {
        headless = InstallScriptedBackend(scriptFile);
        if (headless == nullptr) {
            return 2;
        }
    } else {
        platform::InstallBackend(platform::sdl::CreateBackend({"RUXO! platform demo", {}}));
    }
    CreateDemoWindow();
    if (presentFrames > 0) {
        MeasurePresentation(presentFrames);
        platform::ExitProgram(0);
    }

    bool firstFrame = true;
    while (!State().Done) {
        platform::Message message;
        // One message is handled per pass, and the end of the script is looked at only when none
        // is waiting, so what the last input caused is still dealt with.
        if (platform::TakeMessage(message)) {
            // Open dialogs get the first chance at a message, and one they take is not dispatched
            // again.
            if (!platform::OfferToDialogs(message)) {
                platform::TranslateMessage(message);
                platform::DispatchMessage(message);
            }
        } else if (headless != nullptr && headless->ScriptDone()) {
            break; // the script has run out
        } else {
            // The short limit lets the loop come back to its end conditions without spinning.
            platform::WaitForMessage(std::chrono::milliseconds(5));
        }
        if (firstFrame && timings) {
            // The screen is presented before the first look for input.
            std::printf("first frame: %lld ns since the epoch\n", NowNanoseconds());
            // Output to a pipe is buffered, so without the flush a reader would not see the line
            // while the program runs.
            std::fflush(stdout);
        }
        // Cleared on every pass, with or without a message, so the time can be printed on the
        // first pass only.
        firstFrame = false;
    }
    platform::ExitProgram(0);
}
