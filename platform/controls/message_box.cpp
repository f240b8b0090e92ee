// The modal message box: stop sign, lines of text, one "  OK  " button, and its turn of the modal
// wait with the input rules of a box.
#include "platform/controls/message_box.h"

#include "platform/controls/detail/control_drawing.h"
#include "platform/controls/detail/controls.h"
#include "platform/controls/dialog.h"
#include "platform/gui/detail/message_queue.h"
#include "platform/gui/message.h"
#include "platform/gui/modal_loop.h"
#include "platform/gui/window.h"

#include <algorithm>
#include <string>
#include <vector>

namespace platform {

namespace {

constexpr std::string_view ButtonText = "  OK  ";
constexpr int ButtonId = 1;
constexpr int Margin = 16;
constexpr int IconGap = 16; // between the stop sign and the text

struct BoxState {
    std::vector<std::string> Lines;
    Point IconAt;
    Point TextAt;
    WindowHandle Box = 0;
    WindowHandle Button = 0;
    bool Closed = false;
    WindowHandle PreviousFocus = 0;
    std::vector<Message> Held; // commands and close requests for other windows, posted again at the end
};

// The box now up: at most one, since it is modal.
BoxState Current;
BoxState* OpenBox = nullptr;

BoxState* StateOf(WindowHandle box) {
    return reinterpret_cast<BoxState*>(GetWindowData(box));
}

int LineHeight() {
    const TextMetrics metrics = SystemFontMetrics();
    return metrics.Height + metrics.ExternalLeading;
}

std::vector<std::string> SplitLines(std::string_view message) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (true) {
        const std::size_t bar = message.find('|', begin);
        lines.emplace_back(
            message.substr(begin, bar == std::string_view::npos ? std::string_view::npos : bar - begin));
        if (bar == std::string_view::npos) {
            return lines;
        }
        begin = bar + 1;
    }
}

void PaintBox(WindowHandle box, const BoxState& state) {
    const Size size = ClientSize(box);
    detail::Canvas canvas(size);
    const SurfaceHandle surface = canvas.Surface();
    FillRect(surface, {0, 0, size.Width, size.Height}, detail::DialogColour);
    detail::DrawStopSign(surface, state.IconAt.X, state.IconAt.Y);
    SetTextColour(surface, detail::InkColour);
    int y = state.TextAt.Y;
    for (const std::string& line : state.Lines) {
        DrawText(surface, state.TextAt.X, y, line);
        y += LineHeight();
    }
    canvas.CopyTo(box);
}

void BoxProcedure(const Message& message) {
    BoxState* state = StateOf(message.Window);
    if (state == nullptr) {
        DefaultWindowProcedure(message);
        return;
    }
    switch (message.Kind) {
    case MessageKind::Paint:
        PaintBox(message.Window, *state);
        break;
    case MessageKind::ButtonDown:
    case MessageKind::DoubleClick:
    case MessageKind::PointerMove:
    case MessageKind::ButtonUp: {
        // The box holds the capture; a press on its button, and what follows it while the
        // button tracks the mouse, is handed on to the button.
        const Point screen = ClientToScreen(message.Window, message.Position);
        const bool press =
            message.Kind == MessageKind::ButtonDown || message.Kind == MessageKind::DoubleClick;
        const bool onButton = WindowOuterRect(state->Button).Contains(screen);
        if ((press && onButton) || (!press && CaptureWindow() == state->Button)) {
            Message forwarded = message;
            forwarded.Window = state->Button;
            forwarded.Position = ScreenToClient(state->Button, screen);
            SendMessage(forwarded);
        }
        break;
    }
    case MessageKind::Command:
        if (message.Source == state->Button) {
            state->Closed = true;
        }
        break;
    default:
        DefaultWindowProcedure(message);
        break;
    }
}

bool IsInput(MessageKind kind) {
    switch (kind) {
    case MessageKind::PointerMove:
    case MessageKind::ButtonDown:
    case MessageKind::ButtonUp:
    case MessageKind::DoubleClick:
    case MessageKind::Wheel:
    case MessageKind::KeyDown:
    case MessageKind::KeyUp:
    case MessageKind::Character:
        return true;
    default:
        return false;
    }
}

// A message for another window while the box is up: input is refused, commands and close
// requests wait until the box has gone, everything else (repaints above all) goes through.
void HandleForeign(const Message& message, std::vector<Message>& held) {
    if (IsInput(message.Kind)) {
        return;
    }
    if (message.Kind == MessageKind::Command || message.Kind == MessageKind::CloseRequest) {
        held.push_back(message);
        return;
    }
    DispatchMessage(message);
}

Rect BoxClient(BoxState& state, std::string_view heading, Size& button) {
    const int lineHeight = LineHeight();
    int textWidth = 0;
    for (const std::string& line : state.Lines) {
        textWidth = std::max(textWidth, TextWidth(line));
    }
    const int textHeight = static_cast<int>(state.Lines.size()) * lineHeight;
    state.IconAt = {Margin, Margin};
    state.TextAt = {Margin + detail::StopSignSize + IconGap,
                    Margin + std::max(0, (detail::StopSignSize - textHeight) / 2)};
    const int blockBottom = std::max(Margin + detail::StopSignSize, state.TextAt.Y + textHeight);
    button = {std::max(64, TextWidth(ButtonText) + 24), SystemFontMetrics().Height + 10};
    const int width = std::max(
        {state.TextAt.X + textWidth + Margin, button.Width + 2 * Margin, TextWidth(heading) + 2 * Margin});
    const int height = blockBottom + Margin + button.Height + Margin * 3 / 4;
    return {0, 0, std::min(width, ScreenWidth), std::min(height, ScreenHeight)};
}

} // namespace

WindowHandle BeginMessageBox(std::string_view heading, std::string_view message) {
    Current = BoxState{};
    BoxState& state = Current;
    state.Lines = SplitLines(message);
    Size buttonSize;
    const Rect client = BoxClient(state, heading, buttonSize);

    TopWindowOptions options;
    options.Caption = heading;
    options.Outer = {0, 0, client.Width(), client.Height()};
    options.Style = WindowStyle::Popup | WindowStyle::Caption;
    options.Procedure = BoxProcedure;
    const WindowHandle box = CreateTopWindow(options);
    if (box == 0) {
        return 0;
    }
    SetWindowData(box, reinterpret_cast<std::intptr_t>(&state));
    state.Box = box;
    OpenBox = &state;
    // The frame's size is the window manager's: grow the window until the client fits.
    const Size frame{WindowOuterRect(box).Width() - ClientSize(box).Width,
                     WindowOuterRect(box).Height() - ClientSize(box).Height};
    const int outerWidth = client.Width() + frame.Width;
    const int outerHeight = client.Height() + frame.Height;
    const int left = (ScreenWidth - outerWidth) / 2;
    const int top = (ScreenHeight - outerHeight) / 2;
    MoveWindow(box, {left, top, left + outerWidth, top + outerHeight});
    const int buttonLeft = (client.Width() - buttonSize.Width) / 2;
    const int buttonTop = client.Height() - Margin * 3 / 4 - buttonSize.Height;
    state.Button = detail::CreateControlWindow(
        box, ButtonText, ButtonId, ControlClass::Button,
        ControlStyle::DefaultPushButton | WindowStyle::TabStop,
        {buttonLeft, buttonTop, buttonLeft + buttonSize.Width, buttonTop + buttonSize.Height});

    // Whatever is waiting in the queue now is for other windows: keys typed before the box
    // opened are dropped with the rest of their input.
    detail::RouteArrivedInput();
    state.PreviousFocus = FocusWindow();
    ShowWindow(box, true);
    BringToFront(box);
    SetFocus(state.Button);
    SetCapture(box);
    return box;
}

ModalTurn MessageBoxTurn() {
    BoxState& state = Current;
    Message pending;
    if (!TakeMessage(pending)) {
        return ModalTurn::Idle;
    }
    if (pending.Window == state.Box || pending.Window == state.Button) {
        const bool pressKey = pending.Kind == MessageKind::KeyDown &&
                              (pending.KeyCode == Key::Enter || pending.KeyCode == Key::Space);
        if (pressKey) {
            state.Closed = true;
        } else {
            DispatchMessage(pending);
        }
    } else {
        HandleForeign(pending, state.Held);
    }
    if (state.Closed) {
        return ModalTurn::Closed;
    }
    // The button takes the capture while it is pressed; the box takes it back after.
    if (CaptureWindow() != state.Box && CaptureWindow() != state.Button) {
        SetCapture(state.Box);
    }
    return ModalTurn::Took;
}

void EndMessageBox() {
    BoxState& state = Current;
    if (CaptureWindow() == state.Box || CaptureWindow() == state.Button) {
        ReleaseCapture();
    }
    SetWindowData(state.Box, 0);
    OpenBox = nullptr;
    DestroyWindow(state.Box);
    if (state.PreviousFocus != 0 && WindowExists(state.PreviousFocus) &&
        IsWindowEnabled(state.PreviousFocus)) {
        SetFocus(state.PreviousFocus);
    }
    const std::vector<Message> held = std::move(state.Held);
    Current = BoxState{};
    for (const Message& heldMessage : held) {
        PostMessage(heldMessage);
    }
}

void ShowMessageBox(std::string_view heading, std::string_view message) {
    if (BeginMessageBox(heading, message) == 0) {
        return;
    }
    RunModalLoop(MessageBoxTurn);
    EndMessageBox();
}

MessageBoxShown OpenMessageBox() {
    if (OpenBox == nullptr) {
        return {};
    }
    return {OpenBox->Box, OpenBox->Lines};
}

void detail::ResetMessageBox() {
    Current = BoxState{};
    OpenBox = nullptr;
}

} // namespace platform
