// Dialog slots and the dialog keyboard: Tab order, arrows in groups, Enter, Space, Escape,
// mnemonics, radio groups by mouse, and a dialog dragged off the window below.
#include "dialog_fixture.h"

namespace platform::testing {
namespace {

using WindowStyle::Group;
using WindowStyle::TabStop;

// A slot number must lie from 0 to DialogSlotCount - 1. Just below and just above that range both
// creating a dialog and looking one up give a null handle instead of touching a slot.
TEST_F(DialogTest, SlotsHoldOneDialogEachAndRefuseBadNumbers) {
    EXPECT_EQ(MakeDialog(-1, {10, 10, 200, 100}), WindowHandle{});
    EXPECT_EQ(MakeDialog(DialogSlotCount, {10, 10, 200, 100}), WindowHandle{});
    EXPECT_EQ(DialogWindow(DialogSlotCount), WindowHandle{});

    const WindowHandle first = MakeDialog(12, {10, 10, 200, 100});
    ASSERT_NE(first, WindowHandle{});
    EXPECT_EQ(DialogNumberOf(first), 12);
    const WindowHandle control = CreateControl(12, "OK", 105, ControlClass::Button, TabStop, {5, 5, 60, 30});
    EXPECT_EQ(ControlHandle(12, 105), control);
    EXPECT_NE(GetWindowStyle(control) & WindowStyle::Visible, 0u);

    // Slot 12 is still taken here. The new dialog pushes out the old one together with its
    // controls, so both old handles die, number lookup on the first gives -1, and id 105 is not
    // found in the new, empty dialog.
    const WindowHandle second = MakeDialog(12, {20, 20, 200, 100});
    EXPECT_FALSE(WindowExists(first));
    EXPECT_FALSE(WindowExists(control));
    EXPECT_EQ(DialogWindow(12), second);
    EXPECT_EQ(ControlHandle(12, 105), WindowHandle{});
    EXPECT_EQ(DialogNumberOf(first), -1);

    CloseDialog(12);
    EXPECT_FALSE(WindowExists(second));
    EXPECT_EQ(DialogWindow(12), WindowHandle{});
    // With the slot empty again there is no dialog to hold the control, so creation yields a null
    // handle.
    EXPECT_EQ(CreateControl(12, "x", 100, ControlClass::Static, 0, {0, 0, 10, 10}), WindowHandle{});
}

// The ring is edit, One, Two. The label and the check box were created without TabStop, so they
// are passed over although they stand between the others in creation order.
TEST_F(DialogTest, TabFollowsCreationOrderOverTabStopsOnly) {
    MakeDialog(3, {100, 100, 400, 300});
    CreateControl(3, "Label", 100, ControlClass::Static, 0, {5, 5, 60, 20});
    const WindowHandle edit =
        CreateControl(3, "", 101, ControlClass::Edit, TabStop | WindowStyle::Border, {70, 5, 150, 29});
    const WindowHandle one = CreateControl(3, "One", 102, ControlClass::Button, TabStop, {5, 40, 60, 70});
    const WindowHandle box =
        CreateControl(3, "Box", 103, ControlClass::Button, ControlStyle::AutoCheckBox, {70, 40, 150, 65});
    const WindowHandle two = CreateControl(3, "Two", 104, ControlClass::Button, TabStop, {160, 40, 220, 70});
    ShowDialog(3);
    RunDialogMessages();
    // Showing the dialog puts the focus on its first tab stop, here the second control created,
    // since the label is none.
    EXPECT_EQ(FocusWindow(), edit);

    struct Step {
        std::uint8_t Modifiers;
        WindowHandle Focus;
    };
    // Each step starts from the focus the one before left, so the order matters. The third Tab
    // wraps from Two to the edit field, and the first Shift+Tab wraps back from it to Two.
    const Step steps[] = {{0, one}, {0, two}, {0, edit}, {Modifier::Shift, two}, {Modifier::Shift, one}};
    for (const Step& step : steps) {
        Headless->PressKey(Key::Tab, step.Modifiers);
        RunDialogMessages();
        EXPECT_EQ(FocusWindow(), step.Focus);
    }
    EXPECT_NE(FocusWindow(), box);
    // Moving the focus with Tab presses nothing, so no command may have been recorded on the way.
    EXPECT_TRUE(Commands().empty());
}

// Two radio groups framed by group boxes, as the configuration dialog builds them.
class RadioGroupTest : public DialogTest {
protected:
    // Group on the first button of each row starts a group that runs up to the next Group mark, so
    // 101 to 103 and 105 to 106 exclude each other separately. The tests start from $100 and
    // Double checked, with the messages of showing the dialog already handled.
    void SetUp() override {
        DialogTest::SetUp();
        MakeDialog(9, {70, 75, 317, 355}, "Configuration");
        CreateControl(9, "Starting Cash", 100, ControlClass::Button, ControlStyle::GroupBox,
                      {5, 10, 230, 60});
        Cash[0] = Radio(101, "$100", Group | TabStop, 10);
        Cash[1] = Radio(102, "$500", TabStop, 80);
        Cash[2] = Radio(103, "$1000", TabStop, 150);
        CreateControl(9, "Odds", 104, ControlClass::Button, ControlStyle::GroupBox, {5, 65, 230, 115});
        Odds[0] = Radio(105, "Single", Group | TabStop, 15, 85);
        Odds[1] = Radio(106, "Double", TabStop, 85, 85);
        ShowDialog(9);
        SetCheck(Cash[0], 1);
        SetCheck(Odds[1], 1);
        RunDialogMessages();
    }
    // Needs dialog 9 to exist, as the control goes straight into that slot. Each button is 64 by
    // 24, so cash buttons starting at x 10, 80 and 150 leave gaps of 6 between them.
    static WindowHandle Radio(int id, std::string_view text, std::uint32_t style, int x, int y = 30) {
        return CreateControl(9, text, id, ControlClass::Button, ControlStyle::AutoRadioButton | style,
                             {x, y, x + 64, y + 24});
    }
    // Lists the three cash buttons first, then the two odds buttons; SetUp leaves {1, 0, 0, 0, 1}.
    std::vector<int> Checks() const {
        return {GetCheck(Cash[0]), GetCheck(Cash[1]), GetCheck(Cash[2]), GetCheck(Odds[0]),
                GetCheck(Odds[1])};
    }
    WindowHandle Cash[3] = {};
    WindowHandle Odds[2] = {};
};

TEST_F(RadioGroupTest, ClicksKeepEachGroupExclusive) {
    Headless->Click(OnControl(Cash[2]));
    RunDialogMessages();
    EXPECT_EQ(Checks(), (std::vector<int>{0, 0, 1, 0, 1}));
    EXPECT_EQ(FocusWindow(), Cash[2]);
    // Both clicks are scripted before the loop runs. Each clears only its own row: Single turns
    // Double off, then $500 turns $1000 off, giving {0, 1, 0, 1, 0}.
    Headless->Click(OnControl(Odds[0]));
    Headless->Click(OnControl(Cash[1]));
    RunDialogMessages();
    EXPECT_EQ(Checks(), (std::vector<int>{0, 1, 0, 1, 0}));
    // The commands of both runs are gathered here, one for each click in click order. The buttons
    // that lose their check send none.
    EXPECT_EQ(CommandIds(), (std::vector<int>{103, 105, 102}));
}

// The steps build on each other: $100 to $500, to $1000, round to $100, and back round to $1000.
// The last two figures stay 0 and 1 throughout, which shows that the odds group is left alone.
TEST_F(RadioGroupTest, ArrowsMoveAndCheckWithinTheGroup) {
    EXPECT_EQ(FocusWindow(), Cash[0]);
    // Down from $1000 wraps to $100: the group box after it takes no focus.
    const std::vector<std::pair<Key, std::vector<int>>> steps = {
        {Key::Down, {0, 1, 0, 0, 1}},
        {Key::Right, {0, 0, 1, 0, 1}},
        {Key::Down, {1, 0, 0, 0, 1}},
        {Key::Up, {0, 0, 1, 0, 1}},
    };
    // Runs parallel to steps: entry i is the button that must hold the focus after key i, the same
    // one that is then checked.
    const WindowHandle focus[] = {Cash[1], Cash[2], Cash[0], Cash[2]};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Headless->PressKey(steps[i].first);
        RunDialogMessages();
        EXPECT_EQ(Checks(), steps[i].second) << i;
        EXPECT_EQ(FocusWindow(), focus[i]) << i;
    }
}

// Arrow keys among radio buttons move on from the checked button, not from wherever the focus
// happens to be: the winner dialog shows its middle choice checked with nothing focused, and the
// configuration dialog puts the focus on the first button of a group whose choice may be another.
TEST_F(DialogTest, ArrowsMoveOnFromTheCheckedRadioButton) {
    // NothingFocused builds radio buttons and an OK button without TabStop or Group, so the dialog
    // itself keeps the focus. FocusOnFirstOfGroup makes them all tab stops and marks where groups
    // begin, so the first radio button gets it.
    enum class Layout { NothingFocused, FocusOnFirstOfGroup };
    struct Case {
        const char* Name;
        Layout Shape;
        // Checked and NowChecked are indexes from 0 to 2 into the radio buttons, not control ids;
        // index 1 is id 102.
        int Checked;
        Key Pressed;
        int NowChecked; // and focused
    };
    const Case cases[] = {
        {"down from the middle of three, nothing focused", Layout::NothingFocused, 1, Key::Down, 2},
        {"up from the middle of three, nothing focused", Layout::NothingFocused, 1, Key::Up, 0},
        {"right from the first, nothing focused", Layout::NothingFocused, 0, Key::Right, 1},
        {"left from the last, nothing focused", Layout::NothingFocused, 2, Key::Left, 1},
        {"down from the middle, focus on the first", Layout::FocusOnFirstOfGroup, 1, Key::Down, 2},
        {"up from the middle, focus on the first", Layout::FocusOnFirstOfGroup, 1, Key::Up, 0},
        {"down from the last wraps past the group box", Layout::FocusOnFirstOfGroup, 2, Key::Down, 0},
        {"up from the first wraps to the last", Layout::FocusOnFirstOfGroup, 0, Key::Up, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case builds dialog 2 anew, so slots and control state from the case before must be
        // gone first.
        ResetDialogLayer();
        const WindowHandle dialog = MakeDialog(2, {70, 50, 350, 330});
        const bool grouped = c.Shape == Layout::FocusOnFirstOfGroup;
        CreateControl(2, "You Rolled 7", 100, ControlClass::Static, ControlStyle::StaticSimple,
                      {5, 5, 270, 25});
        std::vector<WindowHandle> radios;
        for (int i = 0; i < 3; ++i) {
            // Only the first button may carry Group; on a later one it would split the row into
            // two groups. Without grouping neither flag is set, and those cases never step past an
            // end of the row.
            const std::uint32_t style =
                ControlStyle::AutoRadioButton | (grouped ? TabStop | (i == 0 ? Group : 0u) : 0u);
            radios.push_back(CreateControl(2, "Choice", 101 + i, ControlClass::Button, style,
                                           {15, 30 + 25 * i, 285, 55 + 25 * i}));
        }
        CreateControl(2, "Box", 104, ControlClass::Button, ControlStyle::GroupBox, {5, 110, 270, 150});
        // In the configuration dialog the next group starts after the box.
        CreateControl(2, "  OK  ", 105, ControlClass::Button,
                      ControlStyle::DefaultPushButton | (grouped ? Group | TabStop : 0u),
                      {110, 160, 160, 185});
        SetCheck(radios[static_cast<std::size_t>(c.Checked)], 1);
        ShowDialog(2);
        RunDialogMessages();
        // The key's starting point decides what the case proves, so a wrong focus stops the test
        // here.
        ASSERT_EQ(FocusWindow(), grouped ? radios[0] : dialog);

        // With the middle button checked and the focus on the first, Down must reach index 2.
        // Counting from the focus would give 1 instead, and Up would wrap to 2 rather than reach
        // 0.
        Headless->PressKey(c.Pressed);
        RunDialogMessages();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(GetCheck(radios[static_cast<std::size_t>(i)]), i == c.NowChecked ? 1 : 0) << i;
        }
        EXPECT_EQ(FocusWindow(), radios[static_cast<std::size_t>(c.NowChecked)]);
    }
}

TEST_F(DialogTest, EnterPressesTheFocusedPushButtonOrSendsTheDefaultCommand) {
    MakeDialog(12, {235, 75, 405, 185}, "Bet on Eleven");
    const WindowHandle edit =
        CreateControl(12, "", 101, ControlClass::Edit, WindowStyle::Border | TabStop, {90, 5, 154, 29});
    const WindowHandle chip = CreateControl(12, "$1", 102, ControlClass::Button, TabStop, {5, 30, 40, 60});
    const WindowHandle check = CreateControl(12, "Take Back Bet", 107, ControlClass::Button,
                                             ControlStyle::AutoCheckBox | TabStop, {25, 60, 155, 85});
    // This default button has id 105, yet the default command expected below carries id 1: Enter
    // outside a push button sends a general command, not the button's own id.
    CreateControl(12, "OK", 105, ControlClass::Button, ControlStyle::DefaultPushButton | TabStop,
                  {115, 30, 155, 60});
    ShowDialog(12);
    RunDialogMessages();
    ASSERT_EQ(FocusWindow(), edit);

    Headless->PressKey(Key::Enter); // in the text field: the default command
    // The focus change is scripted too, so it happens between the two Enter keys. A direct
    // SetFocus call here would come before the loop has handled the first one.
    Headless->Run([chip] { SetFocus(chip); });
    Headless->PressKey(Key::Enter); // on "$1": that button
    Headless->Run([check] { SetFocus(check); });
    Headless->PressKey(Key::Enter);  // on the check box: the default command again
    Headless->PressKey(Key::Escape); // the cancel command, which the dialogs ignore
    RunDialogMessages();
    EXPECT_EQ(CommandIds(), (std::vector<int>{1, 102, 1, 2}));
    // Stops the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(Commands().size(), 4u);
    // The default command has no control as its source, while a pressed button names itself. That
    // tells the two apart beyond their ids.
    EXPECT_EQ(Commands()[0].Source, WindowHandle{});
    EXPECT_EQ(Commands()[1].Source, chip);
    EXPECT_EQ(Commands()[0].Window, DialogWindow(12));
    // Enter on the check box must not toggle it; only the default command goes out.
    EXPECT_EQ(GetCheck(check), 0);
    EXPECT_EQ(GetWindowText(edit), ""); // nothing reached the text field
}

TEST_F(DialogTest, SpaceAndMnemonicsPressButtons) {
    MakeDialog(20, {100, 100, 360, 260});
    const WindowHandle sound = CreateControl(20, "Enable &Sound", 115, ControlClass::Button,
                                             ControlStyle::AutoCheckBox | TabStop, {10, 10, 150, 30});
    const WindowHandle use = CreateControl(20, "&Use", 117, ControlClass::Button, TabStop, {10, 40, 80, 70});
    ShowDialog(20);
    RunDialogMessages();
    ASSERT_EQ(FocusWindow(), sound);

    Headless->PressKey(Key::Space);
    RunDialogMessages();
    EXPECT_EQ(GetCheck(sound), 1);
    // Starting from checked, Space clears the box, Alt+U presses Use, and plain S, without Alt,
    // checks the box again. That makes three more commands after the first 115, and the box ends
    // at 1.
    Headless->PressKey(Key::Space);
    Headless->PressKey(LetterKey('U'), Modifier::Alt);
    Headless->PressKey(LetterKey('S'));
    RunDialogMessages();
    EXPECT_EQ(GetCheck(sound), 1);
    EXPECT_EQ(FocusWindow(), sound);
    EXPECT_EQ(CommandIds(), (std::vector<int>{115, 115, 117, 115}));
    EXPECT_NE(use, WindowHandle{});
}

TEST_F(DialogTest, APressCountsOnlyWhenReleasedOnTheButton) {
    MakeDialog(5, {100, 40, 420, 460}, "Results");
    const WindowHandle ok = CreateControl(5, "OK", 100, ControlClass::Button,
                                          ControlStyle::DefaultPushButton | TabStop, {123, 350, 198, 380});
    ShowDialog(5);
    RunDialogMessages();
    // The button is 75 by 30, so {30, 15} lies well inside it and {-20, 15} lies 20 pixels left of
    // its edge, still within the dialog.
    const Point on = OnControl(ok, {30, 15});
    const Point off = OnControl(ok, {-20, 15});

    Headless->Press(on);
    Headless->MovePointer(off);
    Headless->Release(off); // pressed on it, let go beside it
    Headless->Press(off);
    Headless->Release(on); // pressed beside it, let go on it
    RunDialogMessages();
    EXPECT_TRUE(Commands().empty());
    // Letting go beside the button must also give up the mouse capture, or later mouse input would
    // keep going to it.
    EXPECT_EQ(CaptureWindow(), WindowHandle{});

    Headless->Press(on);
    Headless->MovePointer(off);
    Headless->MovePointer(on); // wandered off and came back
    Headless->Release(on);
    RunDialogMessages();
    EXPECT_EQ(CommandIds(), (std::vector<int>{100}));
}

TEST_F(DialogTest, DraggingADialogAwayRepaintsTheWindowBelow) {
    const WindowHandle table = MakeWindow({0, 0, 640, 480}, "RUXO!");
    MakeDialog(2, {230, 50, 510, 230}, "A Winner on Pass Line");
    CreateControl(2, "  OK  ", 105, ControlClass::Button, ControlStyle::DefaultPushButton,
                  {110, 125, 160, 150});
    ShowDialog(2);
    RunDialogMessages();
    // The dialog shows the window colour like the table below it: the button's face tells them apart.
    const Rect button = WindowClientRect(ControlHandle(2, 105));
    const Point face{button.Left + 5, button.Top + 12};
    EXPECT_EQ(ScreenAt(face.X, face.Y), Silver);
    // Paint messages from showing the windows are dropped, so that a later one can only come from
    // the drag.
    Log().clear();

    // The press at y 55 lands in the caption, 5 below the dialog's top. The pointer then moves by
    // -100 and +200, which takes {230, 50, 510, 230} to {130, 250, 410, 430}, clear of its old
    // place.
    Headless->Press({300, 55});
    Headless->MovePointer({200, 255});
    Headless->Release({200, 255});
    RunDialogMessages();
    EXPECT_EQ(WindowOuterRect(DialogWindow(2)), (Rect{130, 250, 410, 430}));
    EXPECT_FALSE(Taken(MessageKind::Paint, table).empty());
    EXPECT_EQ(ScreenAt(face.X, face.Y), White); // the table's client, cleared for its repaint
    // The same spot on the button, shifted by the drag, shows that the controls moved along with
    // the dialog.
    EXPECT_EQ(ScreenAt(face.X - 100, face.Y + 200), Silver);
}

} // namespace
} // namespace platform::testing
