// The main loop on the real table window: a quick right click between two looks at the buttons,
// and a close request taken while the loop waits for a release.
#include "platform/controls/dialog.h"
#include "platform/core/backend.h"
#include "platform/gfx/detail/screen.h"
#include "platform/gui/backend_link.h"
#include "platform/gui/clock.h"
#include "platform/gui/window.h"
#include "platform/headless/headless_backend.h"
#include "render/bitmap_set.h"
#include "render/table_repaint.h"
#include "rules/dice.h"
#include "rules/table_state.h"
#include "shell/bet_tip.h"
#include "shell/command_dispatch.h"
#include "shell/main_loop.h"
#include "shell/table_window_setup.h"
#include "table/event_poll.h"
#include "table/table_window.h"
#include "tests/shell/program_fixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace {

using platform::InputEvent;

class EventLoopTest : public shell_test::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        rules::TableState.SoundEnabled = 0;
        render::LoadBitmaps();
        shell::CreateTableWindow();
    }

    // A point of the table's client area on the screen.
    static platform::Point OnTable(int x, int y) {
        return platform::ClientToScreen(table::Table.TableWindow, {x, y});
    }
    // Takes what the window's creation left waiting (its first paint), so the next look starts idle.
    static void TakeWaitingMessages() {
        while (platform::WaitForMessage(std::chrono::milliseconds(0)))
            table::PollEvent();
    }
    static InputEvent Event(InputEvent::Type type, std::uint32_t button = 0) {
        InputEvent event;
        event.Kind = type;
        event.Position = OnTable(300, 300);
        event.ChangedButton = button;
        return event;
    }
    static int Rolls() {
        const auto& histogram = rules::TableState.RollHistogram;
        return std::accumulate(histogram.begin(), histogram.end(), 0);
    }
};

// The press and the release come in one go, so the live buttons never show the press.
TEST_F(EventLoopTest, AQuickRightClickStillRolls) {
    Headless->MovePointer(OnTable(300, 300));
    Headless->Run([] {
        platform::FeedInput(Event(InputEvent::Type::ButtonDown, platform::Button::Right));
        platform::FeedInput(Event(InputEvent::Type::ButtonUp, platform::Button::Right));
    });
    Headless->Wait(std::chrono::milliseconds(100));
    Headless->Queue(Event(InputEvent::Type::QuitRequest));
    shell::RunEventLoop();
    EXPECT_EQ(Rolls(), 1);
}

// A close request that comes while the right button is held, with other input after it, still
// ends the loop after the roll.
TEST_F(EventLoopTest, ACloseRequestDuringAWaitIsKept) {
    Headless->Press(OnTable(300, 300), platform::Button::Right);
    Headless->Queue(Event(InputEvent::Type::QuitRequest));
    Headless->MovePointer(OnTable(320, 310));
    Headless->Wait(std::chrono::milliseconds(100));
    Headless->Release(OnTable(300, 300), platform::Button::Right);
    // Should the first request be lost, this one ends the loop ten seconds later.
    Headless->Wait(std::chrono::seconds(10));
    Headless->Queue(Event(InputEvent::Type::QuitRequest));
    const std::uint64_t start = Headless->NowMicroseconds();
    shell::RunEventLoop();
    EXPECT_EQ(Rolls(), 1);
    EXPECT_LT(Headless->NowMicroseconds() - start, 5'000'000u);
}

// Nothing on an idle table moves by itself, so a look that finds no input waits without a
// deadline: the headless clock lets a whole second pass rather than a short poll's slice.
TEST_F(EventLoopTest, AnIdleTableWaitsForInputWithoutWakingOnATimer) {
    TakeWaitingMessages();
    const std::uint64_t start = Headless->NowMicroseconds();
    table::PollEvent();
    EXPECT_EQ(table::Event.Kind, table::EventKind::NoEvent);
    EXPECT_EQ(Headless->NowMicroseconds() - start, 1'000'000u);
}

// A pointer resting on a bet asks for one timed wake, for its tip; once the tip is up, or once
// the pointer has left, the loop waits for input without a deadline again.
TEST_F(EventLoopTest, ARestingPointerWakesTheLoopOnceForItsTip) {
    table::InstallEventHandlers({.WatchMessage = shell::WatchForBetTip});
    TakeWaitingMessages();
    Headless->MovePointer(OnTable(230, 150));
    table::PollEvent(); // the move
    shell::ShowBetTipWhenDue();
    ASSERT_EQ(table::Poll.WakeAt, platform::Milliseconds() + shell::TipDelayMilliseconds);
    std::uint64_t start = Headless->NowMicroseconds();
    table::PollEvent();
    shell::ShowBetTipWhenDue();
    EXPECT_EQ(Headless->NowMicroseconds() - start, shell::TipDelayMilliseconds * 1000);
    EXPECT_EQ(shell::ShownTipLines().front(), "Place Six");
    EXPECT_EQ(table::Poll.WakeAt, 0u);
    start = Headless->NowMicroseconds();
    table::PollEvent();
    EXPECT_EQ(Headless->NowMicroseconds() - start, 1'000'000u);

    // Off the table's bets: the wake still comes once, shows nothing, and is not asked again.
    shell::HideBetTip();
    Headless->MovePointer(OnTable(20, 20));
    table::PollEvent();
    table::PollEvent();
    shell::ShowBetTipWhenDue();
    EXPECT_TRUE(shell::ShownTipLines().empty());
    start = Headless->NowMicroseconds();
    table::PollEvent();
    EXPECT_EQ(Headless->NowMicroseconds() - start, 1'000'000u);
}

// A move message to where the pointer already rests does not start the rest again.
TEST_F(EventLoopTest, AMoveToTheSamePlaceKeepsTheRestGoing) {
    table::InstallEventHandlers({.WatchMessage = shell::WatchForBetTip});
    TakeWaitingMessages();
    const platform::Point six = OnTable(230, 150);
    Headless->MovePointer(six);
    table::PollEvent();
    const std::uint64_t wake = table::Poll.WakeAt;
    Headless->Wait(std::chrono::milliseconds(300));
    Headless->MovePointer(six);
    table::PollEvent();
    EXPECT_EQ(table::Poll.WakeAt, wake);
    Headless->MovePointer(OnTable(240, 150));
    table::PollEvent();
    EXPECT_EQ(table::Poll.WakeAt, platform::Milliseconds() + shell::TipDelayMilliseconds);
}

// The right button goes down and up while the loop takes a resting move, so the roll begins
// before the press itself is taken. The tip must be gone before the dice are drawn: left up, it
// would be put back later over the rolled table with the picture from before the roll.
TEST_F(EventLoopTest, ARollTakesAShownTipAwayBeforeTheDice) {
    rules::TableState.SoundEnabled = 1;
    const platform::Point six = OnTable(230, 150);
    Headless->MovePointer(six);
    bool tipWasUp = false;
    int looks = 0;
    // Once the tip is up: a move to where the pointer rests, between the press and the release.
    std::function<void()> awaitTip = [&] {
        if (!shell::ShownTipLines().empty()) {
            tipWasUp = true;
            Headless->Queue(Event(InputEvent::Type::ButtonDown, platform::Button::Right));
            Headless->MovePointer(six);
            Headless->Queue(Event(InputEvent::Type::ButtonUp, platform::Button::Right));
            return;
        }
        if (++looks < 200) {
            Headless->Wait(std::chrono::milliseconds(10));
            Headless->MovePointer(six);
            Headless->Run(awaitTip);
        }
    };
    Headless->Run(awaitTip);
    bool rolled = false;
    bool tipDuringRoll = false;
    std::function<void()> watch = [&] {
        if (!tipWasUp && looks < 200) {
            Headless->Wait(std::chrono::milliseconds(10));
            Headless->Run(watch);
            return;
        }
        if (Headless->ToneSounding()) {
            rolled = true;
            tipDuringRoll = tipDuringRoll || !shell::ShownTipLines().empty();
        }
        if (rolled && !Headless->ToneSounding()) {
            Headless->Queue(Event(InputEvent::Type::QuitRequest));
            return;
        }
        Headless->Wait(std::chrono::milliseconds(5));
        Headless->Run(watch);
    };
    Headless->Run(watch);
    shell::RunEventLoop();
    EXPECT_TRUE(tipWasUp) << "the tip was not up before the click";
    EXPECT_TRUE(rolled);
    EXPECT_FALSE(tipDuringRoll);
}

// A wake that no loop takes up (a dialog's loop does not look after the tip) is spent once.
TEST_F(EventLoopTest, AWakeNobodyTakesUpComesOnce) {
    TakeWaitingMessages();
    table::Poll.WakeAt = platform::Milliseconds() + 100;
    std::uint64_t start = Headless->NowMicroseconds();
    table::PollEvent();
    EXPECT_EQ(Headless->NowMicroseconds() - start, 100'000u);
    start = Headless->NowMicroseconds();
    table::PollEvent();
    EXPECT_EQ(Headless->NowMicroseconds() - start, 1'000'000u);
}

// The right button goes down and up between two looks at the live buttons, before the loop has
// taken the press: the roll starts from the live buttons, and the press taken afterwards must not
// roll again. A tip stands over the dice meanwhile; the table ends as a fresh repaint draws it.
TEST_F(EventLoopTest, APressSeenLiveBeforeItsMessageRollsOnce) {
    rules::TableState.Bets.Four = 10; // the tip of the place four stands over the dice
    render::RepaintTable();
    TakeWaitingMessages();
    const platform::Point four = OnTable(100, 150);
    Headless->MovePointer(four);
    Headless->Wait(std::chrono::milliseconds(shell::TipDelayMilliseconds + 100));
    // No moves: the loop takes the first and puts the tip up, the second comes while it looks.
    Headless->MovePointer(four);
    Headless->MovePointer(four);
    bool tipBeforeThePress = false;
    Headless->Run([&] { tipBeforeThePress = !shell::ShownTipLines().empty(); });
    Headless->Press(four, platform::Button::Right);
    Headless->Release(four, platform::Button::Right);
    Headless->Queue(Event(InputEvent::Type::QuitRequest));
    shell::RunEventLoop();
    ASSERT_TRUE(tipBeforeThePress);
    ASSERT_EQ(Rolls(), 1);
    EXPECT_TRUE(shell::ShownTipLines().empty());
    const auto pixels = platform::detail::ScreenPixels();
    const std::vector<std::uint32_t> shown(pixels.begin(), pixels.end());
    render::RepaintTable();
    EXPECT_TRUE(std::equal(shown.begin(), shown.end(), pixels.begin()))
        << "the table differs from a fresh repaint of the same state";
}

// A menu item chosen with the keyboard in the same moment as the right button's release reaches
// the queue just before the roll. The winner dialog of that roll must not carry it out: its bet
// dialog would open inside the winner dialog, while the table and its menu bar are disabled.
TEST_F(EventLoopTest, AMenuCommandWaitingWhenADialogOpensIsNotCarriedOut) {
    auto& state = rules::TableState;
    // Every total pays one of these through a winner dialog.
    state.Point = 4;
    state.Bets.Field = 10;
    state.Bets.Seven = 10;
    state.Bets.Five = 10;
    state.Bets.Six = 12;
    state.Bets.Eight = 12;
    table::InstallEventHandlers(
        {.MenuCommand = shell::DispatchCommand, .Default = render::DefaultEventHandler});
    platform::Message field;
    field.Window = table::Table.TableWindow;
    field.Kind = platform::MessageKind::Command;
    field.CommandId = 36; // "&Field"
    platform::PostMessage(field);

    bool nested = false;
    int winners = 0;
    // Each time the game looks for input: note a dialog inside another and close what is up.
    std::function<void()> watch = [&] {
        const bool winner = platform::DialogWindow(2) != 0;
        nested = nested || (winner && platform::DialogWindow(12) != 0);
        if (winner)
            ++winners;
        if (winner || platform::DialogWindow(12) != 0 || platform::CaptureWindow() != 0) {
            Headless->PressKey(platform::Key::Enter);
            Headless->Run(watch);
        }
    };
    Headless->Run(watch);
    rules::RollDice();
    EXPECT_GT(winners, 0);
    EXPECT_FALSE(nested);
}

} // namespace
