// Controls on the screen: how each kind looks, the static canvas reaching past its control,
// and the edit control's typing, editing keys, selection and clipboard.
#include "dialog_fixture.h"

#include <functional>

namespace platform::testing {
namespace {

using WindowStyle::Border;
using WindowStyle::Group;
using WindowStyle::TabStop;

// A dialog with every kind of control, at (100, 60) of the screen.
class ControlLookTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        MakeDialog(9, {100, 60, 420, 330}, "Every Control");
        Label =
            CreateControl(9, "Amount", 100, ControlClass::Static, ControlStyle::StaticLeft, {10, 10, 80, 30});
        Edit = CreateControl(9, "25", 101, ControlClass::Edit, Border | TabStop, {90, 5, 154, 29});
        Frame = CreateControl(9, "Odds", 102, ControlClass::Button, ControlStyle::GroupBox, {5, 35, 305, 85});
        Single = CreateControl(9, "Single", 103, ControlClass::Button,
                               ControlStyle::AutoRadioButton | Group | TabStop, {15, 55, 95, 79});
        Double = CreateControl(9, "Double", 104, ControlClass::Button,
                               ControlStyle::AutoRadioButton | TabStop, {100, 55, 180, 79});
        Sound = CreateControl(9, "Enable &Sound", 105, ControlClass::Button,
                              ControlStyle::AutoCheckBox | Group | TabStop, {15, 90, 165, 110});
        Centre = CreateControl(9, "A Full Featured Ruxo Game", 106, ControlClass::Static,
                               ControlStyle::StaticCentre, {170, 90, 300, 130});
        Canvas =
            CreateControl(9, "", 107, ControlClass::Static, ControlStyle::StaticSimple, {15, 140, 165, 180});
        Push = CreateControl(9, "$5", 108, ControlClass::Button, TabStop, {15, 200, 90, 232});
        Ok = CreateControl(9, "OK", 109, ControlClass::Button, ControlStyle::DefaultPushButton | TabStop,
                           {100, 200, 175, 232});
        ShowDialog(9);
        SetCheck(Double, 1);
        SetCheck(Sound, 1);
    }
    static Colour At(WindowHandle control, int x, int y) {
        const Point p = ClientToScreen(control, {x, y});
        return ScreenAt(p.X, p.Y);
    }
    WindowHandle Label = 0, Edit = 0, Frame = 0, Single = 0, Double = 0, Sound = 0, Centre = 0, Canvas = 0,
                 Push = 0, Ok = 0;
};

TEST_F(ControlLookTest, EachKindDrawsInTheOldLook) {
    RunDialogMessages();
    SaveScreens("dialog_every_control");
    const auto inside = [](WindowHandle control) { return WindowClientRect(control); };

    // The dialog and the controls without a face of their own show the window colour.
    EXPECT_EQ(At(Label, 78, 18), White);
    EXPECT_EQ(At(Single, 60, 2), White);
    EXPECT_EQ(At(Sound, 140, 2), White);
    EXPECT_EQ(
        ScreenAt(WindowClientRect(DialogWindow(9)).Right - 3, WindowClientRect(DialogWindow(9)).Top + 3),
        White);
    EXPECT_TRUE(AnyPixel(inside(Label), Black)); // its text
    // The edit field: the border is the window's, the field white with black text.
    EXPECT_EQ(ScreenAt(WindowOuterRect(Edit).Left, WindowOuterRect(Edit).Top + 5), Black);
    EXPECT_EQ(At(Edit, 60, 2), White);
    EXPECT_TRUE(AnyPixel(inside(Edit), Black));
    // Push buttons: rounded black outline, white light, grey shadow; the default one heavier.
    EXPECT_EQ(At(Push, 0, 0), White); // the rounded-off corner shows the dialog
    EXPECT_EQ(At(Push, 5, 15), Silver);
    EXPECT_EQ(At(Push, 1, 0), Black);
    EXPECT_EQ(At(Push, 1, 1), White);
    EXPECT_EQ(At(Push, 73, 30), Grey);
    EXPECT_EQ(At(Ok, 1, 1), Black);
    EXPECT_EQ(At(Ok, 2, 2), White);
    // Radio circles and the check box: white inside, a dot or a cross when checked.
    EXPECT_EQ(At(Single, 6, 6 + 3), White);
    EXPECT_EQ(At(Double, 6, 6 + 5), Black);
    EXPECT_EQ(At(Sound, 2, 5), Black);
    EXPECT_EQ(At(Sound, 3, 4), White);
    // The group box frames its radio buttons without painting over them.
    EXPECT_EQ(At(Frame, 0, 30), Black);
    EXPECT_EQ(At(Single, 6, 6 + 6), White);
    // The focus starts on the edit field, which shows its caret and selects its text.
    EXPECT_EQ(FocusWindow(), Edit);
    EXPECT_TRUE(AnyPixel(inside(Edit), Navy));
}

TEST_F(ControlLookTest, FocusRectangleAndDefaultBorderFollowTheFocus) {
    RunDialogMessages();
    EXPECT_EQ(At(Ok, 1, 1), Black); // the default button shows the heavy border
    Headless->Click(OnControl(Push, {30, 15}));
    RunDialogMessages();
    EXPECT_EQ(FocusWindow(), Push);
    EXPECT_EQ(At(Push, 1, 1), Black); // the focused push button takes it over
    EXPECT_EQ(At(Ok, 1, 1), White);
    SaveScreens("dialog_focus_on_push");
}

TEST_F(ControlLookTest, SimpleStaticKeepsWhatWasDrawnIntoItAndMayDrawPastItself) {
    const SurfaceHandle surface = WindowSurface(Canvas);
    SetBackgroundMode(surface, BackgroundMode::Opaque);
    FillRect(surface, {0, 0, 10, 10}, Red);
    FillRect(surface, {150, 0, 160, 10}, Red); // beyond the control, inside the dialog
    RunDialogMessages();                       // the dialog's first repaint
    EXPECT_EQ(At(Canvas, 0, 0), Red);
    EXPECT_EQ(At(Canvas, 155, 5), Red);
    // Drawing stops at the dialog's client area.
    FillRect(surface, {0, 0, 400, 10}, Red);
    const Rect dialog = WindowClientRect(DialogWindow(9));
    EXPECT_NE(ScreenAt(dialog.Right, WindowClientRect(Canvas).Top + 5), Red);
}

TEST_F(ControlLookTest, StaticTextWrapsAndCentres) {
    RunDialogMessages();
    const Rect box = WindowClientRect(Centre);
    const int lineHeight = SystemFontMetrics().Height;
    // Two lines, each centred: ink near the middle of both, none at the far left.
    EXPECT_TRUE(AnyPixel({box.Left + 40, box.Top, box.Right - 40, box.Top + lineHeight}, Black));
    EXPECT_TRUE(
        AnyPixel({box.Left + 40, box.Top + lineHeight, box.Right - 40, box.Top + 2 * lineHeight}, Black));
    EXPECT_FALSE(AnyPixel({box.Left, box.Top, box.Left + 3, box.Bottom}, Black));
}

TEST_F(DialogTest, OneLineStaticFitsATextALittleTooWideByClosingUpItsBlanks) {
    MakeDialog(20, {189, 80, 391, 335}, "About RUXO! Ver 1.02");
    const std::string_view line = "A Full Featured Ruxo Game";
    const int width = TextWidth(line) - 4;
    const WindowHandle label = CreateControl(20, line, 102, ControlClass::Static, ControlStyle::StaticCentre,
                                             {5, 65, 5 + width, 85});
    ShowDialog(20);
    RunDialogMessages();
    const Rect box = WindowClientRect(label);
    int left = box.Right;
    int right = box.Left;
    for (int y = box.Top; y < box.Bottom; ++y) {
        for (int x = box.Left; x < box.Right; ++x) {
            if (ScreenAt(x, y) == Black) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // All of it on the one line, from edge to edge: the last letter is not cut away.
    EXPECT_LE(left - box.Left, 2);
    EXPECT_GE(right - box.Left, width - 4);
}

TEST_F(DialogTest, EditTakesTypingEditingKeysAndSelection) {
    MakeDialog(12, {235, 75, 405, 185}, "Bet on Eleven");
    const WindowHandle edit =
        CreateControl(12, "", 101, ControlClass::Edit, Border | TabStop, {90, 5, 154, 29});
    ShowDialog(12);
    struct Step {
        std::function<void()> Input;
        std::string Text;
    };
    const Step steps[] = {
        {[this] { Headless->TypeText("12.75"); }, "12.75"},
        {[this] { Headless->PressKey(Key::Backspace); }, "12.7"},
        {[this] {
             Headless->PressKey(Key::Home);
             Headless->PressKey(Key::Delete);
         },
         "2.7"},
        {[this] {
             Headless->PressKey(Key::Right);
             Headless->PressKey(Key::End, Modifier::Shift);
             Headless->TypeText("5");
         },
         "25"},
        {[this] {
             Headless->PressKey(LetterKey('A'), Modifier::Control);
             Headless->PressKey(LetterKey('C'), Modifier::Control);
             Headless->PressKey(Key::End);
             Headless->PressKey(LetterKey('V'), Modifier::Control);
         },
         "2525"},
        {[this] {
             Headless->PressKey(Key::Left, Modifier::Shift);
             Headless->PressKey(Key::Left, Modifier::Shift);
             Headless->PressKey(LetterKey('X'), Modifier::Control);
         },
         "25"},
    };
    for (const Step& step : steps) {
        step.Input();
        RunDialogMessages();
        EXPECT_EQ(GetWindowText(edit), step.Text);
    }
    EXPECT_EQ(Headless->ClipboardText(), "25");

    // The program rewrites the field; typing goes on at its end.
    SetWindowText(edit, "100");
    Headless->TypeText("0");
    RunDialogMessages();
    EXPECT_EQ(GetWindowText(edit), "1000");

    // A drag over the first two characters selects them; typing replaces them.
    const int x0 = 2;
    const int x2 = 2 + TextWidth("10");
    Headless->Press(OnControl(edit, {x0, 10}));
    Headless->MovePointer(OnControl(edit, {x2, 10}));
    Headless->Release(OnControl(edit, {x2, 10}));
    Headless->TypeText("7");
    RunDialogMessages();
    EXPECT_EQ(GetWindowText(edit), "700");
    EXPECT_TRUE(Commands().empty());
}

} // namespace
} // namespace platform::testing
