// The about box: the logo, what the program is, and who made it.
#include "dialogs/about_box.h"

#include "dialogs/modal_frame.h"
#include "platform/graphics.h"
#include "platform/message.h"
#include "platform/window.h"
#include "render/bitmap_set.h"
#include "window/modal_state.h"

namespace dialogs {
namespace {

using platform::ControlClass;
namespace Style = platform::ControlStyle;
namespace Window = platform::WindowStyle;
constexpr int Number = AboutDialog;
constexpr int LogoCanvas = 101;
constexpr int OkButton = 103;

// Enter is no closing command here: it closes the box only by pressing the focused "OK".
bool AboutClosing() {
    return IsControlCommand(Number, OkButton);
}

void DrawLogo() {
    const platform::SurfaceHandle canvas =
        platform::WindowSurface(platform::ControlHandle(Number, LogoCanvas));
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

} // namespace

void ShowAboutBox() {
    CaptureSavedScreen();
    CreateDialog(Number, 189, 80, 202, 255, "About RUXO! Ver 1.02", AboutProcedure);
    // The controls draw Latin-1 text: 0xAE is the registered sign.
    const std::uint32_t centred = Window::Visible | Style::StaticCentre;
    const ControlEntry controls[] = {
        {LogoCanvas, ControlClass::Static, "", Style::StaticSimple, 18, 10, 160, 38},
        {102, ControlClass::Static, "A Full Featured Ruxo Game", centred, 5, 65, 185, 20},
        {OkButton, ControlClass::Button, "OK", Window::Visible | Style::DefaultPushButton, 65, 185, 65, 30},
        {104, ControlClass::Static, "For MS Windows\xAE 3.X", centred, 5, 90, 185, 20},
        {105, ControlClass::Static, "Rebuilt in C++ on SDL2", centred, 5, 115, 185, 20},
        {106, ControlClass::Static, "Play money only. Good luck!", centred, 30, 140, 135, 35},
    };
    CreateControls(Number, controls);
    platform::ShowDialog(Number);
    platform::SetFocus(platform::ControlHandle(Number, OkButton));
    DrawLogo();
    EnableTable(false);
    window::Modal.DialogOpen = 1;
    WaitForClose(AboutClosing);
    EnableTable(true);
    platform::CloseDialog(Number);
    FinishDialog();
}

} // namespace dialogs
