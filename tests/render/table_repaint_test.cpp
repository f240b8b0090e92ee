// The repaint after a seven, and the answer to repaint requests while and after a dialog waits.
#include "render/dice_puck.h"
#include "render/table_repaint.h"
#include "table/event_poll.h"
#include "table/modal_state.h"
#include "tests/render/render_fixture.h"

namespace render_test {
namespace {

// Sends repaint calls to the renderer and reads single pixels back to see what was drawn. SetUp
// makes the fixture's drawing target the table surface too and prepares a redraw request addressed
// to the table window, so a test only sets the modal and table state it cares about. A pixel that
// still reads Dirty was not touched.
class TableRepaintTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        table::Table.TableSurface = table::Table.DrawingTarget;
        table::Event.Kind = table::EventKind::RedrawRequest;
        table::Event.WindowNumber = table::TableWindowNumber;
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
    table::Modal.SkipNextRepaint = 1;
    // The flag works once: the first request clears it and draws nothing, and the second draws the
    // dice.
    render::DefaultEventHandler();
    EXPECT_EQ(At(101, 180), Dirty);
    EXPECT_EQ(table::Modal.SkipNextRepaint, 0);
    render::DefaultEventHandler();
    EXPECT_EQ(At(101, 180), DieColour(0));
    EXPECT_EQ(At(157, 180), DieColour(5));
}

TEST_F(TableRepaintTest, WhileADialogWaitsTheSavedPictureIsPutBack) {
    table::Modal.DialogOpen = 1;
    table::Modal.SavedScreen = Filled({100, 50}, Chip25Colour);
    rules::TableState.DieFace1 = 3;
    render::DefaultEventHandler();
    EXPECT_EQ(At(0, 0), Chip25Colour);
    // The saved picture is 100 by 50, so (99, 49) is its last pixel and (100, 49) lies just
    // outside.
    EXPECT_EQ(At(99, 49), Chip25Colour);
    EXPECT_EQ(At(100, 49), Dirty);
    EXPECT_EQ(At(101, 180), Dirty); // not drawn from the state
}

TEST_F(TableRepaintTest, OtherEventsDrawNothing) {
    for (const table::EventKind kind : {table::EventKind::PointerEvent, table::EventKind::KeyEvent,
                                        table::EventKind::ResizeEvent, table::EventKind::ControlNotify}) {
        table::Event.Kind = kind;
        // Set again for each kind, because an event that is no redraw request must leave the skip
        // in place for the next one.
        table::Modal.SkipNextRepaint = 1;
        render::DefaultEventHandler();
        EXPECT_EQ(At(101, 180), Dirty);
        EXPECT_EQ(table::Modal.SkipNextRepaint, 1);
    }
}

} // namespace
} // namespace render_test
