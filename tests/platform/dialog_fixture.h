// Dialog tests: the window fixture with the dialog layer reset, a dialog procedure that
// records commands, and a message loop that offers every message to the dialogs first.
#pragma once

#include "platform/controls/detail/controls.h"
#include "platform/controls/detail/dialog_slots.h"
#include "platform/controls/dialog.h"
#include "platform/help/detail/help_document.h"
#include "window_fixture.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace platform::testing {

class DialogTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Commands().clear();
    }

    // The dialog layer alone, between the cases of one test; the windows stay.
    static void ResetDialogLayer() {
        detail::ResetControls();
        detail::ResetDialogSlots();
        detail::ResetHelpViewer();
    }

    static std::vector<Message>& Commands() {
        static std::vector<Message> commands;
        return commands;
    }
    static void DialogProcedure(const Message& message) {
        if (message.Kind == MessageKind::Command) {
            Commands().push_back(message);
        }
        DefaultDialogProcedure(message);
    }
    static std::vector<int> CommandIds() {
        std::vector<int> ids;
        for (const Message& m : Commands()) {
            ids.push_back(m.CommandId);
        }
        return ids;
    }

    static constexpr std::uint32_t DialogStyle = WindowStyle::Popup | WindowStyle::Caption;
    static WindowHandle MakeDialog(int number, Rect outer, std::string_view caption = "Dialog") {
        return CreateDialogWindow(number, outer, caption, DialogStyle, &DialogProcedure);
    }

    // The game's turn of the loop: the dialogs see each message before it is delivered.
    void RunDialogMessages() {
        for (int turn = 0; turn < 100000; ++turn) {
            Message message;
            if (TakeMessage(message)) {
                if (!OfferToDialogs(message)) {
                    TranslateMessage(message);
                    DispatchMessage(message);
                }
            } else if (Headless->ScriptDone()) {
                return;
            }
        }
        FAIL() << "the message loop did not come to rest";
    }

    // Screen point of a control's client pixel.
    static Point OnControl(WindowHandle control, Point inside = {4, 4}) {
        return ClientToScreen(control, inside);
    }

    static bool AnyPixel(Rect screen, Colour colour) {
        for (int y = screen.Top; y < screen.Bottom; ++y) {
            for (int x = screen.Left; x < screen.Right; ++x) {
                if (ScreenAt(x, y) == colour) {
                    return true;
                }
            }
        }
        return false;
    }

    // With RUXO_SCREENSHOT_DIR set, saves the screen there at 1x and 2x, to look at.
    void SaveScreens(const std::string& name) const {
        if (const char* directory = std::getenv("RUXO_SCREENSHOT_DIR")) {
            Headless->SaveScreenshot(std::string(directory) + "/" + name + ".png", 1);
            Headless->SaveScreenshot(std::string(directory) + "/" + name + "@2x.png", 2);
        }
    }
};

} // namespace platform::testing
