// What the two figure windows, Results and Session, have alike: an OK button centred at the foot
// of a window 320 pixels wide at (100, 40), which only that button closes.
#pragma once

#include "dialogs/modal_frame.h"

#include <span>
#include <string_view>

namespace dialogs {

// The OK button, its top at y.
inline ControlEntry FigureOkButton(int id, int y) {
    namespace Style = platform::ControlStyle;
    namespace Window = platform::WindowStyle;
    return {id,   platform::ControlClass::Button,
            "OK", Window::Visible | Window::TabStop | Style::DefaultPushButton,
            123,  y,
            75,   30};
}

// The window of the given height over its controls; closing names its OK button.
inline DialogDescription FigureWindow(int number, std::string_view caption, int height,
                                      std::span<const ControlEntry> controls, std::span<const int> closing) {
    DialogDescription dialog;
    dialog.Number = number;
    dialog.X = 100;
    dialog.Y = 40;
    dialog.Width = 320;
    dialog.Height = height;
    dialog.Caption = caption;
    dialog.Controls = controls;
    dialog.ClosingControls = closing;
    return dialog;
}

} // namespace dialogs
