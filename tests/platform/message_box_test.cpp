// The message box: lines broken at '|', keys typed ahead thrown away, clicks elsewhere
// refused, closed by Enter or by its button.
#include "dialog_fixture.h"
#include "platform/controls/message_box.h"
#include "platform/gui/backend_link.h"

namespace platform::testing {
namespace {

class MessageBoxTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Table = MakeWindow({0, 0, 640, 480}, "RUXO!");
        RunMessages();
        Log().clear();
    }
    // The box is centred on the screen, so it is the window in the middle while it is up.
    static WindowHandle OpenBox() {
        const WindowHandle window = WindowAtScreenPoint({ScreenWidth / 2, ScreenHeight / 2 - 30});
        return GetParentWindow(window) != 0 ? GetParentWindow(window) : window;
    }
    // Ends the box if the script ran out before it closed, so that a failure cannot hang.
    void CloseIfStillOpen() {
        Headless->Run([this] {
            const WindowHandle box = OpenBox();
            if (box != Table) {
                ADD_FAILURE() << "the message box is still open";
                Message command;
                command.Window = box;
                command.Kind = MessageKind::Command;
                command.CommandId = 1;
                command.Source = FirstChild(box);
                PostMessage(command);
            }
        });
    }
    WindowHandle Table = 0;
};

TEST_F(MessageBoxTest, BreaksLinesRefusesOtherClicksAndClosesOnEnter) {
    InputEvent early;
    early.Kind = InputEvent::Type::KeyDown;
    early.KeyCode = Key::Enter;
    FeedInput(early); // waiting in the queue when the box opens

    WindowHandle box = 0;
    Headless->Run([&] {
        box = OpenBox();
        SaveScreens("message_box");
    });
    Headless->Click({20, 400}); // on the table
    Headless->Run([&] {
        EXPECT_TRUE(WindowExists(box));
        EXPECT_TRUE(Taken(MessageKind::ButtonDown, Table).empty());
    });
    Headless->PressKey(Key::Enter);
    CloseIfStillOpen();
    ShowMessageBox("OUT OF CASH", "You've run out of money. | Go use the teller machine!");
    RunMessages();

    ASSERT_NE(box, Table);
    EXPECT_FALSE(WindowExists(box));
    EXPECT_TRUE(Taken(MessageKind::KeyDown, Table).empty());
    EXPECT_EQ(CaptureWindow(), WindowHandle{});
    EXPECT_FALSE(Taken(MessageKind::Paint, Table).empty()); // what the box covered is drawn again
}

TEST_F(MessageBoxTest, ShowsHeadingStopSignAndOneLinePerPiece) {
    Rect client;
    std::string caption;
    Headless->Run([&] {
        const WindowHandle box = OpenBox();
        client = WindowClientRect(box);
        caption = GetWindowText(box);
    });
    Headless->Run([&] {
        const int lineHeight = SystemFontMetrics().Height + SystemFontMetrics().ExternalLeading;
        const int textLeft = client.Left + 64;
        const int textTop = client.Top + 16 + std::max(0, (32 - 2 * lineHeight) / 2);
        const auto inkIn = [&](int line) {
            return AnyPixel(
                {textLeft, textTop + line * lineHeight, client.Right, textTop + (line + 1) * lineHeight},
                Black);
        };
        EXPECT_TRUE(inkIn(0));
        EXPECT_TRUE(inkIn(1));
        EXPECT_FALSE(inkIn(2)) << "only two lines";
        EXPECT_TRUE(AnyPixel({client.Left + 16, client.Top + 16, client.Left + 48, client.Top + 48}, Red));
        EXPECT_TRUE(AnyPixel({client.Left + 16, client.Top + 16, client.Left + 48, client.Top + 48}, White));
    });
    Headless->PressKey(Key::Space);
    CloseIfStillOpen();
    ShowMessageBox("BET TOO SMALL", "The minimum bet on | this table is $5.");
    EXPECT_EQ(caption, "BET TOO SMALL");
}

TEST_F(MessageBoxTest, ClosesOnAClickOnItsButton) {
    Headless->Run([&] {
        const Rect r = WindowOuterRect(FirstChild(OpenBox()));
        InputEvent click;
        click.Position = {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
        click.ChangedButton = Button::Left;
        for (const InputEvent::Type type :
             {InputEvent::Type::PointerMove, InputEvent::Type::ButtonDown, InputEvent::Type::ButtonUp}) {
            click.Kind = type;
            FeedInput(click);
        }
    });
    Headless->MovePointer({5, 5}); // hands control back to the box's loop
    CloseIfStillOpen();
    ShowMessageBox("INCREASE BET", "The offered bet is insufficient. |  Increase bet amount.");
    EXPECT_EQ(OpenBox(), Table);
}

// A box that a test or a run left up goes with the platform's reset: the next one reads none.
TEST_F(MessageBoxTest, TheResetForgetsABoxLeftUp) {
    ASSERT_NE(BeginMessageBox("OUT OF CASH", "You've run out of money."), WindowHandle{});
    ASSERT_NE(OpenMessageBox().Box, WindowHandle{});
    ResetPlatform();
    EXPECT_EQ(OpenMessageBox().Box, WindowHandle{});
    EXPECT_TRUE(OpenMessageBox().Lines.empty());
}

} // namespace
} // namespace platform::testing
