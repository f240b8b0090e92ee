// The about box: the logo, what the program is, and who made it.
#include "dialogs/about_box.h"

#include "dialogs/dialog_ids.h"
#include "dialogs/modal_frame.h"
#include "platform/gfx/graphics.h"
#include "platform/gui/message.h"
#include "platform/gui/window.h"
#include "render/bitmap_set.h"

namespace dialogs {
namespace {

using platform::ControlClass;
namespace Control = AboutControl;
namespace Style = platform::ControlStyle;
namespace Window = platform::WindowStyle;
constexpr int Number = AboutDialogNumber;
constexpr int ClosingControls[] = {Control::Ok};

void DrawLogo() {
    const platform::SurfaceHandle canvas =
        platform::WindowSurface(platform::ControlHandle(Number, Control::Logo));
    platform::DrawBitmap(canvas, 0, 0, render::Bitmaps.Logo, platform::RasterOp::Copy);
    platform::ReleaseWindowSurface(canvas);
}

// A repaint of the box fills it with its face colour: the logo is drawn again after it.
void AboutProcedure(const platform::Message& message) {
    platform::DefaultDialogProcedure(message);
    if (message.Kind == platform::MessageKind::Paint) {
        DrawLogo();
    }
}

// No control is a tab stop, so showing the box moved no focus: "OK" is given it here.
void FocusOkAndDrawLogo() {
    platform::SetFocus(platform::ControlHandle(Number, Control::Ok));
    DrawLogo();
}

} // namespace

void ShowAboutBox() {
    // The controls draw Latin-1 text: 0xAE is the registered sign.
    constexpr std::uint32_t centred = Window::Visible | Style::StaticCentre;
    constexpr ControlEntry controls[] = {
        {Control::Logo, ControlClass::Static, "", Style::StaticSimple, 18, 10, 160, 38},
        {Control::Description, ControlClass::Static, "A Full Featured Ruxo Game", centred, 5, 65, 185, 20},
        {Control::Ok, ControlClass::Button, "OK", Window::Visible | Style::DefaultPushButton, 65, 185, 65,
         30},
        {Control::Platform, ControlClass::Static, "For MS Windows\xAE 3.X", centred, 5, 90, 185, 20},
        {Control::FirstCredit, ControlClass::Static, "Rebuilt in C++ on SDL2", centred, 5, 115, 185, 20},
        {Control::SecondCredit, ControlClass::Static, "Play money only. Good luck!", centred, 30, 140, 135,
         35},
    };
    DialogDescription dialog;
    dialog.Number = Number;
    dialog.X = 189;
    dialog.Y = 80;
    dialog.Width = 202;
    dialog.Height = 255;
    dialog.Caption = "About RUXO! Ver 1.02";
    dialog.Controls = controls;
    dialog.Procedure = AboutProcedure;
    dialog.Prepare = FocusOkAndDrawLogo;
    dialog.ClosingControls = ClosingControls;
    // Enter is no closing command here: it closes the box only by pressing the focused "OK".
    dialog.EnterCloses = false;
    RunDialog(dialog);
}

} // namespace dialogs
