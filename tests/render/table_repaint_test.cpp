// The repaint after a seven, and the answer to repaint requests while and after a dialog waits.
#include "dialogs/modal_state.h"
#include "render/dice_puck.h"
#include "render/table_repaint.h"
#include "shell/event_loop.h"
#include "tests/render/render_fixture.h"

namespace render_test {
namespace {

class TableRepaintTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        render::PuckX = 75;
        shell::TableSurface = shell::DrawingTarget;
        dialogs::DialogOpen = 0;
        dialogs::SkipNextRepaint = 0;
        dialogs::SavedScreen = 0;
        shell::Event = shell::EventRecord{};
        shell::Event.Kind = shell::EventKind::RedrawRequest;
        shell::Event.WindowNumber = shell::TableWindowNumber;
    }
};

TEST_F(TableRepaintTest, AfterASevenTheDiceStayAndComeAndSevenAreRedrawn) {
    auto& bets = rules::TableState.Bets;
    bets.Come = 5;
    bets.Seven = 1;
    bets.PassLine = 25;
    render::RepaintAfterSeven();
    // The dice rectangle x 0..208, y 177..231 is left as it was.
    EXPECT_EQ(At(0, 177), Dirty);
    EXPECT_EQ(At(208, 231), Dirty);
    EXPECT_EQ(At(209, 200), Felt);
    EXPECT_EQ(At(100, 176), Felt);
    EXPECT_EQ(At(100, 232), Felt);
    EXPECT_EQ(At(639, 479), Felt);
    EXPECT_EQ(At(75 + 18, 28), PuckOffColour);
    EXPECT_EQ(At(302, 211), Chip5Colour); // Come at (300, 200)
    EXPECT_EQ(At(457, 116), Chip1Colour); // Seven at (455, 105)
    EXPECT_EQ(At(235, 361), Felt);        // PassLine wiped
}

TEST_F(TableRepaintTest, TheRepaintAfterADialogClosedIsSkippedOnce) {
    dialogs::SkipNextRepaint = 1;
    render::DefaultEventHandler();
    EXPECT_EQ(At(101, 180), Dirty);
    EXPECT_EQ(dialogs::SkipNextRepaint, 0);
    render::DefaultEventHandler();
    EXPECT_EQ(At(101, 180), DieColour(0));
    EXPECT_EQ(At(157, 180), DieColour(5));
}

TEST_F(TableRepaintTest, WhileADialogWaitsTheSavedPictureIsPutBack) {
    dialogs::DialogOpen = 1;
    dialogs::SavedScreen = Filled({100, 50}, Chip25Colour);
    rules::TableState.DieFace1 = 3;
    render::DefaultEventHandler();
    EXPECT_EQ(At(0, 0), Chip25Colour);
    EXPECT_EQ(At(99, 49), Chip25Colour);
    EXPECT_EQ(At(100, 49), Dirty);
    EXPECT_EQ(At(101, 180), Dirty); // not drawn from the state
}

TEST_F(TableRepaintTest, OtherEventsDrawNothing) {
    for (const shell::EventKind kind : {shell::EventKind::PointerEvent, shell::EventKind::KeyEvent,
                                        shell::EventKind::ResizeEvent, shell::EventKind::ControlNotify}) {
        shell::Event.Kind = kind;
        dialogs::SkipNextRepaint = 1;
        render::DefaultEventHandler();
        EXPECT_EQ(At(101, 180), Dirty);
        EXPECT_EQ(dialogs::SkipNextRepaint, 1);
    }
}

} // namespace
} // namespace render_test
