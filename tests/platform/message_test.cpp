// The message queue: order, merging, translation, double clicks, the wait and the live buttons.
#include "window_fixture.h"

namespace platform::testing {
namespace {

using std::chrono::milliseconds;

// The window is invalidated before the command is posted, yet the command is taken first and the
// paint second: a posted message goes ahead of a pending paint whatever order they were asked for.
// For the three moves the test pins the last position, not how many messages they become.
TEST_F(WindowTest, PostedMessagesComeBeforePaintsAndMovesAreMerged) {
    const WindowHandle table = MakeWindow({0, 0, 640, 480});
    RunMessages();
    Log().clear();
    InvalidateWindow(table);
    Message command;
    command.Window = table;
    command.Kind = MessageKind::Command;
    command.CommandId = 7;
    PostMessage(command);
    Headless->MovePointer({10, 100});
    Headless->MovePointer({20, 100});
    Headless->MovePointer({30, 100});
    Message taken;
    ASSERT_TRUE(TakeMessage(taken));
    EXPECT_EQ(taken.Kind, MessageKind::Command);
    ASSERT_TRUE(TakeMessage(taken));
    EXPECT_EQ(taken.Kind, MessageKind::Paint);
    RunMessages();
    EXPECT_GE(Taken(MessageKind::PointerMove, table).size(), 1u);
    // Positions count from the client area, which for a window at (0, 0) starts at (1, 20), so the
    // screen point (30, 100) reads as (29, 80).
    EXPECT_EQ(Taken(MessageKind::PointerMove, table).back().Position, (Point{29, 80}));
    EXPECT_EQ(PointerPosition(table), (Point{29, 80}));
}

// A press that brings a covered window forward and its release arrive in one go: what the
// press uncovered is painted before the press is taken, so the program acts on a whole window.
TEST_F(WindowTest, APaintAskedForByInputComesBeforeThatInput) {
    // The second window starts at x = 320, so a press at (100, 300) lands on the visible part of
    // this one. Coming forward uncovers the rest, and that is what has to be painted.
    const WindowHandle lower = MakeWindow({0, 0, 640, 480});
    MakeWindow({320, 40, 640, 480}, "Upper", 0);
    RunMessages();
    Log().clear();
    // Press and release are fed in a single step, so both are waiting before the program takes
    // either of them.
    Headless->Run([] {
        InputEvent event;
        event.Position = {100, 300};
        event.ChangedButton = Button::Right;
        for (const InputEvent::Type type : {InputEvent::Type::ButtonDown, InputEvent::Type::ButtonUp}) {
            event.Kind = type;
            FeedInput(event);
        }
    });
    RunMessages();
    std::vector<MessageKind> kinds;
    for (const Message& m : Log()) {
        if (m.Window == lower && (m.Kind == MessageKind::Paint || m.Kind == MessageKind::ButtonDown ||
                                  m.Kind == MessageKind::ButtonUp))
            kinds.push_back(m.Kind);
    }
    EXPECT_EQ(kinds,
              (std::vector<MessageKind>{MessageKind::Paint, MessageKind::ButtonDown, MessageKind::ButtonUp}));
}

// A press waits in the queue as raw input, then as its message, until the program takes it.
TEST_F(WindowTest, APressIsPendingUntilItsMessageIsTaken) {
    MakeWindow({0, 0, 640, 480});
    RunMessages();
    InputEvent press;
    press.Kind = InputEvent::Type::ButtonDown;
    press.Position = {100, 300};
    press.ChangedButton = Button::Right;
    FeedInput(press);
    EXPECT_TRUE(IsPressPending(Button::Right));
    EXPECT_FALSE(IsPressPending(Button::Left));
    Message taken;
    bool pressTaken = false;
    // Messages taken ahead of the press must leave it pending, and taking the press must clear it
    // at once. The loop also ends when the queue runs dry, which is why pressTaken is checked
    // afterwards.
    while (!pressTaken && TakeMessage(taken)) {
        pressTaken = taken.Kind == MessageKind::ButtonDown;
        EXPECT_EQ(IsPressPending(Button::Right), !pressTaken);
    }
    EXPECT_TRUE(pressTaken);
    EXPECT_FALSE(IsPressPending(Button::Right));
}

// Input waits as it came until the program takes it, and then goes where the focus is by then.
TEST_F(WindowTest, InputGoesToTheWindowThatHasTheFocusWhenItIsTaken) {
    const WindowHandle table = MakeWindow({0, 0, 640, 480});
    RunMessages();
    Log().clear();
    InputEvent key;
    key.Kind = InputEvent::Type::KeyDown;
    key.KeyCode = Key::Enter;
    FeedInput(key);
    // The dialog does not exist yet when Enter is fed. If the key were bound to a window on
    // arrival, the table would get it.
    const WindowHandle dialog = MakeWindow({200, 150, 440, 300}, "Dialog", 0);
    EnableWindow(table, false);
    RunMessages();
    EXPECT_TRUE(Taken(MessageKind::KeyDown, table).empty());
    EXPECT_EQ(Taken(MessageKind::KeyDown, dialog).size(), 1u);
}

TEST_F(WindowTest, KeysAndTextBecomeCharacters) {
    const WindowHandle table = MakeWindow({0, 0, 640, 480});
    // The bytes c3 a9 are a single character in UTF-8, so its message carries two bytes of text.
    Headless->TypeText("a1\xc3\xa9$");
    Headless->PressKey(Key::Enter);
    Headless->PressKey(Key::Backspace);
    Headless->PressKey(LetterKey('X'), Modifier::Alt);
    RunMessages();
    std::string typed;
    for (const Message& m : Taken(MessageKind::Character, table)) {
        typed += m.Text;
    }
    // Enter arrives as a carriage return and Backspace as \b, while Alt+X adds no character.
    EXPECT_EQ(typed, "a1\xc3\xa9$\r\b");
}

TEST_F(WindowTest, SecondQuickPressNearbyIsADoubleClick) {
    struct Case {
        const char* Name;
        milliseconds Gap;
        Point Second;
        std::uint32_t SecondButton;
        std::vector<MessageKind> Presses; // a third press follows the second at once
    };
    using enum MessageKind;
    // A pair needs the same button, a short gap and nearby points: 300 ms and one pixel pass, 600
    // ms or ten pixels do not. A double click uses up both presses, so a third one is plain again;
    // a second press that failed to pair starts a new pair, which the third completes 100 ms
    // later.
    const Case cases[] = {
        {"quick and close",
         milliseconds(300),
         {101, 101},
         Button::Left,
         {ButtonDown, DoubleClick, ButtonDown}},
        {"too slow", milliseconds(600), {100, 100}, Button::Left, {ButtonDown, ButtonDown, DoubleClick}},
        {"too far", milliseconds(100), {110, 100}, Button::Left, {ButtonDown, ButtonDown, DoubleClick}},
        {"other button", milliseconds(100), {100, 100}, Button::Right, {ButtonDown, ButtonDown, DoubleClick}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        detail::ResetWindows();
        Log().clear();
        MakeWindow({0, 0, 640, 480});
        // Longer than the 600 ms that is already too slow, so the last click of one case cannot
        // pair with the first of the next.
        Headless->Wait(milliseconds(1000));
        Headless->Click({100, 100});
        Headless->Wait(c.Gap);
        Headless->Click(c.Second, c.SecondButton);
        Headless->Wait(milliseconds(100));
        Headless->Click(c.Second, c.SecondButton);
        RunMessages();
        std::vector<MessageKind> presses;
        for (const Message& m : Log()) {
            if (m.Kind == ButtonDown || m.Kind == DoubleClick) {
                presses.push_back(m.Kind);
            }
        }
        EXPECT_EQ(presses, c.Presses);
    }
}

TEST_F(WindowTest, WaitReturnsAtInputOrAfterTheTimeWithoutRealTime) {
    MakeWindow({0, 0, 640, 480});
    RunMessages();
    const std::uint64_t start = Headless->NowMicroseconds();
    // With nothing waiting, the headless clock moves on by exactly the 40 ms asked for. With a
    // click scripted, the second wait returns true and leaves the clock where it was.
    EXPECT_FALSE(WaitForMessage(milliseconds(40)));
    EXPECT_EQ(Headless->NowMicroseconds() - start, 40'000u);
    Headless->Click({100, 100});
    EXPECT_TRUE(WaitForMessage(milliseconds(40)));
    EXPECT_EQ(Headless->NowMicroseconds() - start, 40'000u);
}

TEST_F(WindowTest, LiveButtonsSeeAReleaseWhileTheProgramOnlyPolls) {
    MakeWindow({0, 0, 640, 480});
    Headless->Press({100, 100}, Button::Right);
    Headless->Release({100, 100}, Button::Right);
    std::vector<std::uint32_t> seen;
    for (int i = 0; i < 6; ++i) {
        seen.push_back(LiveButtons());
    }
    // The right button's bit is 2. No message is taken between the polls, so polling alone has to
    // bring the scripted press and release into view.
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{0, 2, 2, 0, 0, 0}));
}

TEST_F(WindowTest, DestroyedWindowsMessagesAreDropped) {
    const WindowHandle doomed = MakeWindow({0, 0, 100, 100}, "Doomed", 0);
    Message command;
    command.Window = doomed;
    command.Kind = MessageKind::Command;
    PostMessage(command);
    DestroyWindow(doomed);
    RunMessages();
    EXPECT_TRUE(Taken(MessageKind::Command).empty());
    // No messages were run before the window was destroyed, so its first paint must not turn up
    // here either.
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_EQ(Log()[0].Kind, MessageKind::Destroy);
}

} // namespace
} // namespace platform::testing
