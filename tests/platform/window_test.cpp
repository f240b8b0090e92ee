// Windows on the one screen: frame geometry, clipping, repaint of what is uncovered, caption
// drag, activation, focus, disabling, capture, minimising.
#include "platform/gfx/detail/font.h"
#include "platform/gfx/detail/graphics_store.h"
#include "window_fixture.h"

#include <functional>

namespace platform::testing {
namespace {

// Drives the window manager through the fixture's scripted backend and checks three things: the
// state it reports, the messages the recording procedure logged, and single pixels of the shared
// screen. Input queued on Headless has its effect when RunMessages pumps it, so checks in the
// middle of a script go into a Run callback. Tests clear the log once creation has settled, so
// that later Paint counts cover just the step under test. Rects exclude their right and bottom
// edges, and child rects are given in the parent's client coordinates. This rect is the main
// window's, which fills the screen.
constexpr Rect TableOuter{0, 0, 640, 480};

// The frame takes one pixel on each side. Below the top border the caption ends in a black line at
// row 19, so the client area starts at 20. The menu bar adds 19 rows, the last of them its own
// line at 38, which moves the client top to 39 and leaves 479 - 39 = 440 rows.
TEST_F(WindowTest, TableWindowFrameLeavesTheOldClientArea) {
    const WindowHandle table = MakeWindow(TableOuter);
    EXPECT_EQ(WindowClientRect(table), (Rect{1, 20, 639, 479}));
    const MenuHandle bar = CreateMenuBar();
    const MenuHandle game = CreatePopupMenu();
    AppendMenuItem(game, 1, "&New");
    AppendPopup(bar, game, "&Game");
    AttachMenuBar(table, bar);
    EXPECT_EQ(WindowClientRect(table), (Rect{1, 39, 639, 479}));
    EXPECT_EQ(ClientSize(table), (Size{638, 440}));
    // The client origin is the first pixel inside the left border and under the menu bar's line.
    EXPECT_EQ(ScreenToClient(table, {1, 39}), (Point{0, 0}));

    // Border, active caption, the lines under caption and menu bar, the boxes, the bar.
    EXPECT_EQ(ScreenAt(0, 0), Black);
    EXPECT_EQ(ScreenAt(639, 479), Black);
    EXPECT_EQ(ScreenAt(320, 2), Navy);
    EXPECT_EQ(ScreenAt(320, 19), Black);
    EXPECT_EQ(ScreenAt(320, 38), Black);
    EXPECT_EQ(ScreenAt(300, 30), White);
    EXPECT_EQ(ScreenAt(2, 2), Silver);  // system menu box
    EXPECT_EQ(ScreenAt(19, 2), Black);  // its right edge
    EXPECT_EQ(ScreenAt(621, 5), White); // the minimise box's light edge
    EXPECT_EQ(ScreenAt(637, 17), Grey); // and its shadow
}

TEST_F(WindowTest, DrawingIsClippedUnderAWindowAbove) {
    const WindowHandle lower = MakeWindow({0, 0, 300, 200}, "Lower");
    const WindowHandle upper = MakeWindow({100, 50, 250, 150}, "Upper");
    const SurfaceHandle surface = WindowSurface(lower);
    // The fill runs straight through the area the upper window covers; clipping has to cut that
    // part out, border included.
    FillRect(surface, {0, 0, 298, 178}, Red);
    EXPECT_EQ(ScreenAt(50, 100), Red);
    EXPECT_EQ(ScreenAt(150, 100), White); // the upper window's client area
    EXPECT_EQ(ScreenAt(100, 50), Black);  // its border
    EXPECT_EQ(WindowAtScreenPoint({150, 100}), upper);
    EXPECT_EQ(WindowAtScreenPoint({50, 100}), lower);
    // The bare desktop belongs to no window, so the lookup gives the empty handle.
    EXPECT_EQ(WindowAtScreenPoint({400, 300}), WindowHandle{});
}

TEST_F(WindowTest, UncoveredWindowGetsOnePaintWhenTheWindowAboveGoesOrMoves) {
    const WindowHandle lower = MakeWindow({0, 0, 300, 200}, "Lower");
    const WindowHandle upper = MakeWindow({100, 50, 250, 150}, "Upper");
    // Delivers the Paints that creation caused, so that they do not count below.
    RunMessages();
    Log().clear();

    MoveWindow(upper, {200, 60, 350, 160});
    InvalidateWindow(lower); // a second request is merged with the first
    RunMessages();
    EXPECT_EQ(Taken(MessageKind::Paint, lower).size(), 1u);
    EXPECT_TRUE(Taken(MessageKind::Paint, upper).empty()) << "it showed whole and took its picture along";
    // The right edge is exclusive: a window ending at 350 has its border in column 349.
    EXPECT_EQ(ScreenAt(349, 100), Black); // the moved border
    EXPECT_EQ(ScreenAt(110, 100), White); // uncovered and cleared for the repaint

    Log().clear();
    DestroyWindow(upper);
    RunMessages();
    EXPECT_EQ(Taken(MessageKind::Paint, lower).size(), 1u);
    // Destroying the active window hands activation to the one left, without a click.
    EXPECT_EQ(ActiveWindow(), lower);
    EXPECT_EQ(ScreenAt(320, 100), Silver); // the desktop where the moved window stood out
}

// The window moves by the distance from press to release, (210 - 160, 135 - 105) = (50, 30), so
// its corner goes from (100, 100) to (150, 130). The last pointer move before the release does not
// set the final place.
TEST_F(WindowTest, CaptionDragShowsAnOutlineAndMovesOnRelease) {
    const WindowHandle lower = MakeWindow({0, 0, 400, 300}, "Lower");
    const WindowHandle upper = MakeWindow({100, 100, 250, 200}, "Upper");
    RunMessages();
    Log().clear();
    // One marked pixel in the client area, to show later that the picture was carried along and
    // not cleared.
    FillRect(WindowSurface(upper), {10, 10, 11, 11}, Red);
    Headless->Press({160, 105});
    Headless->MovePointer({200, 125});
    // Runs as a step of the script, between the pointer move and the release, while the drag is
    // still going on. The locals it captures by reference are alive then, because RunMessages is
    // called from this same function.
    Headless->Run([&] {
        EXPECT_EQ(WindowOuterRect(upper), (Rect{100, 100, 250, 200})); // only the outline moved
        EXPECT_NE(ScreenAt(140, 120), Navy);                           // the outline inverts
    });
    Headless->Release({210, 135});
    RunMessages();
    EXPECT_EQ(WindowOuterRect(upper), (Rect{150, 130, 300, 230}));
    // The window below is repainted where the moved one stood.
    EXPECT_EQ(Taken(MessageKind::Paint, lower).size(), 1u);
    EXPECT_TRUE(Taken(MessageKind::Paint, upper).empty());
    EXPECT_EQ(ScreenAt(150, 130), Black);
    const Point mark = ClientToScreen(upper, {10, 10});
    EXPECT_EQ(ScreenAt(mark.X, mark.Y), Red);
    EXPECT_TRUE(Taken(MessageKind::ButtonUp).empty()) << "the drag keeps the release";
}

// A move copies what was visible and asks for a Paint only if some part now on show was hidden
// before, by another window or by the screen's edge.
TEST_F(WindowTest, MovedWindowPaintsOnlyWhatWasHiddenBefore) {
    const WindowHandle moving = MakeWindow({0, 0, 300, 200}, "Moving");
    const WindowHandle cover = MakeWindow({200, 0, 400, 200}, "Cover");
    RunMessages();
    FillRect(WindowSurface(moving), {0, 0, 10, 10}, Red);
    struct Case {
        const char* Name;
        Rect To;
        bool Paints;
        bool KeepsMark; // the red corner of its client area
    };
    // The rows depend on their order, as each move starts where the previous one ended. The last
    // one brings back the half that the third pushed off the screen, so that half must be painted
    // and the red corner is gone.
    const Case cases[] = {
        {"out of the cover's way", {0, 220, 300, 420}, true, true},
        {"in the open", {20, 230, 320, 430}, false, true},
        {"half off the screen", {-150, 230, 150, 430}, false, false},
        {"back from off the screen", {20, 230, 320, 430}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Log().clear();
        MoveWindow(moving, c.To);
        RunMessages();
        EXPECT_EQ(Taken(MessageKind::Paint, moving).size(), c.Paints ? 1u : 0u);
        EXPECT_TRUE(Taken(MessageKind::Paint, cover).empty());
        const Point mark = ClientToScreen(moving, {5, 5});
        // Half off the screen the mark lies at -150 + 1 + 5 = -144, where there is no pixel to
        // read.
        if (mark.X >= 0) {
            EXPECT_EQ(ScreenAt(mark.X, mark.Y) == Red, c.KeepsMark);
        }
    }
}

TEST_F(WindowTest, ClickActivatesAndFocusesAndDisabledWindowsTakeNothing) {
    const WindowHandle first = MakeWindow({0, 0, 300, 200}, "First");
    const WindowHandle second = MakeWindow({200, 100, 500, 300}, "Second");
    EXPECT_EQ(ActiveWindow(), second);
    EXPECT_EQ(FocusWindow(), second);
    // This point is in the first window's caption, clear of the second window, so its colour shows
    // which of the two is active.
    EXPECT_EQ(ScreenAt(100, 5), White); // the inactive caption

    Headless->Click({50, 100});
    RunMessages();
    EXPECT_EQ(ActiveWindow(), first);
    EXPECT_EQ(FocusWindow(), first);
    EXPECT_EQ(ScreenAt(100, 5), Navy);
    // The point lies in both windows, so the click has also raised the first one to the top.
    EXPECT_EQ(WindowAtScreenPoint({250, 150}), first);
    ASSERT_EQ(Taken(MessageKind::ButtonDown, first).size(), 1u);
    // Positions are in client coordinates: (50 - 1, 100 - 20) for a window at the origin with a
    // border and a caption.
    EXPECT_EQ(Taken(MessageKind::ButtonDown, first)[0].Position, (Point{49, 80}));
    EXPECT_FALSE(Taken(MessageKind::ButtonDown, first)[0].NonClient);

    EnableWindow(second, false);
    Log().clear();
    // Inside the second window alone. Being disabled, it takes neither the click nor the
    // activation, and the key still goes to the first window's focus.
    Headless->Click({450, 250});
    Headless->PressKey(LetterKey('A'));
    RunMessages();
    EXPECT_TRUE(Taken(MessageKind::ButtonDown, second).empty());
    EXPECT_EQ(ActiveWindow(), first);
    EXPECT_EQ(Taken(MessageKind::KeyDown, first).size(), 1u);
}

// A top window remembers which of its controls had the focus while another window is active.
TEST_F(WindowTest, AWindowActivatedAgainGivesTheFocusBackToItsControl) {
    const WindowHandle first = MakeWindow({0, 0, 300, 200}, "First");
    const WindowHandle field = CreateChildWindow(
        {first, "", 101, WindowStyle::Visible | WindowStyle::TabStop, {10, 10, 80, 40}, &Recording});
    SetFocus(field);
    const WindowHandle second = MakeWindow({200, 100, 500, 300}, "Second");
    EXPECT_EQ(FocusWindow(), second);

    // The caption is used because a click there activates the window without touching the field,
    // so the focus can only come back from what was remembered.
    Headless->Click({100, 5}); // the first window's caption
    RunMessages();
    EXPECT_EQ(ActiveWindow(), first);
    EXPECT_EQ(FocusWindow(), field);

    // A control that has gone leaves the focus with its window.
    BringToFront(second);
    // The field goes while its window is in the background, so the remembered control no longer
    // exists when the window is activated again.
    DestroyWindow(field);
    BringToFront(first);
    EXPECT_EQ(FocusWindow(), first);
}

TEST_F(WindowTest, AnotherApplicationTakesActivationAndFocus) {
    const WindowHandle table = MakeWindow(TableOuter);
    InputEvent lost;
    lost.Kind = InputEvent::Type::FocusLost;
    Headless->Queue(lost);
    // Checks the state between the two events; after RunMessages the focus would already be back.
    Headless->Run([&] {
        EXPECT_EQ(FocusWindow(), WindowHandle{});
        EXPECT_EQ(ActiveWindow(), WindowHandle{});
        EXPECT_EQ(ScreenAt(320, 5), White);
    });
    InputEvent gained;
    gained.Kind = InputEvent::Type::FocusGained;
    Headless->Queue(gained);
    RunMessages();
    EXPECT_EQ(FocusWindow(), table);
    EXPECT_EQ(ScreenAt(320, 5), Navy);
    // The window itself hears of the loss, once, and is not merely stripped of the focus.
    EXPECT_EQ(Taken(MessageKind::FocusLost, table).size(), 1u);
}

TEST_F(WindowTest, CaptureTakesPointerMessagesFromEverywhere) {
    const WindowHandle left = MakeWindow({0, 0, 200, 200}, "Left");
    const WindowHandle right = MakeWindow({300, 0, 500, 200}, "Right");
    // From here the pointer belongs to the left window, even over the right one.
    SetCapture(left);
    Headless->Click({400, 100});
    RunMessages();
    ASSERT_EQ(Taken(MessageKind::ButtonDown, left).size(), 1u);
    // Still relative to the capturing window, so the position may lie far outside its client area:
    // 400 - 1 = 399 in a window 200 wide.
    EXPECT_EQ(Taken(MessageKind::ButtonDown, left)[0].Position, (Point{399, 80}));
    EXPECT_TRUE(Taken(MessageKind::ButtonDown, right).empty());
    DestroyWindow(left);
    // A destroyed window must not keep the capture, or later pointer messages would be sent to a
    // dead handle.
    EXPECT_EQ(CaptureWindow(), WindowHandle{});
}

// The group and the radio are siblings that overlap, not parent and child. The sibling list runs
// in creation order, so where two children cover a point the later one must win, or a group would
// swallow the clicks meant for its buttons.
TEST_F(WindowTest, ChildrenLaterCreatedLieOnTopForThePointer) {
    const WindowHandle dialog = MakeWindow({100, 100, 400, 300}, "Dialog", 0);
    const WindowHandle group =
        CreateChildWindow({dialog, "Group", 100, WindowStyle::Visible, {10, 10, 200, 150}, &Recording});
    const WindowHandle radio =
        CreateChildWindow({dialog, "Radio", 101, WindowStyle::Visible, {20, 30, 120, 50}, &Recording});
    const Point onRadio = ClientToScreen(dialog, {25, 35});
    EXPECT_EQ(WindowAtScreenPoint(onRadio), radio);
    // Inside the group but beside the radio.
    EXPECT_EQ(WindowAtScreenPoint(ClientToScreen(dialog, {150, 100})), group);
    EXPECT_EQ(GetChildById(dialog, 101), radio);
    EXPECT_EQ(NextSibling(FirstChild(dialog)), radio);

    // A child draws within its dialog's visible client area, not only inside itself.
    FillRect(WindowSurface(radio), {-5, 0, 10, 5}, Red);
    // The radio starts at (20, 30) in the dialog and the fill at -5, so the point read, (15, 30),
    // is the fill's first pixel, five to the left of the radio.
    EXPECT_EQ(ScreenAt(onRadio.X - 10, onRadio.Y - 5), Red);
}

TEST_F(WindowTest, MinimiseBoxMinimisesAndRestoreRepaints) {
    const WindowHandle table = MakeWindow(TableOuter);
    RunMessages();
    Log().clear();
    // Press and release both fall inside the box at the caption's right end, which is what makes
    // it act.
    Headless->Press({630, 10});
    Headless->Release({630, 10});
    RunMessages();
    EXPECT_TRUE(IsWindowMinimized(table));
    // The backend has to be told as well, since it owns the real window.
    EXPECT_TRUE(Headless->Minimized());
    EXPECT_EQ(Taken(MessageKind::Resize, table).size(), 1u);
    // A minimised window is no longer found under the pointer, though its outer rect covered the
    // whole screen.
    EXPECT_EQ(WindowAtScreenPoint({300, 300}), WindowHandle{});

    Log().clear();
    InputEvent restored;
    restored.Kind = InputEvent::Type::Restored;
    Headless->Queue(restored);
    RunMessages();
    EXPECT_FALSE(IsWindowMinimized(table));
    EXPECT_EQ(Taken(MessageKind::Paint, table).size(), 1u);
    EXPECT_EQ(ScreenAt(320, 5), Navy);
}

// Pressing the box does nothing lasting until the button is released over it, so a user can still
// slide off and change his mind.
TEST_F(WindowTest, MinimiseBoxReleasedElsewhereDoesNothing) {
    const WindowHandle table = MakeWindow(TableOuter);
    Headless->Press({630, 10});
    Headless->Release({500, 200});
    RunMessages();
    EXPECT_FALSE(IsWindowMinimized(table));
    EXPECT_EQ(ScreenAt(621, 5), White); // the box is drawn up again
}

// The quit event, the double click on the box and Alt+F4 give one request each, 1 + 1 + 1 = 3. A
// request does not destroy the window, even when it reaches the default procedure.
TEST_F(WindowTest, CloseRequestsComeFromTheQuitEventAndTheSystemMenuBox) {
    const WindowHandle table = MakeWindow(TableOuter);
    InputEvent quit;
    quit.Kind = InputEvent::Type::QuitRequest;
    Headless->Queue(quit);
    Headless->Click({8, 8});
    Headless->Click({8, 8});
    Headless->PressKey(Key::F4, Modifier::Alt);
    RunMessages();
    EXPECT_EQ(Taken(MessageKind::CloseRequest, table).size(), 3u);
    EXPECT_TRUE(WindowExists(table));

    EnableWindow(table, false);
    Headless->Queue(quit);
    RunMessages();
    // The log was not cleared, so an unchanged three means that the disabled table got no further
    // request.
    EXPECT_EQ(Taken(MessageKind::CloseRequest, table).size(), 3u) << "not while a dialog is up";
}

// Callers may enable the owner before or after closing the dialog. In the second order the table
// is still disabled when the dialog goes, yet both must end with the same window active and
// focused.
TEST_F(WindowTest, ClosingADialogGivesTheTableBackActivationAndFocus) {
    for (bool enableFirst : {true, false}) {
        SCOPED_TRACE(enableFirst ? "enabled, then closed" : "closed, then enabled");
        // SetUp runs once per test, not per round, so the second round has to clear away the
        // windows of the first.
        detail::ResetWindows();
        Log().clear();
        const WindowHandle table = MakeWindow(TableOuter);
        const WindowHandle dialog = MakeWindow({200, 150, 440, 300}, "Dialog", 0);
        const WindowHandle ok = CreateChildWindow(
            {dialog, "OK", 100, WindowStyle::Visible | WindowStyle::TabStop, {10, 10, 80, 40}, &Recording});
        SetFocus(ok);
        EnableWindow(table, false);
        EXPECT_EQ(FocusWindow(), ok);
        RunMessages();
        Log().clear();
        if (enableFirst) {
            EnableWindow(table, true);
            DestroyWindow(dialog);
        } else {
            DestroyWindow(dialog);
            EnableWindow(table, true);
        }
        // Checked before any message is pumped: activation and focus change within the calls
        // themselves.
        EXPECT_EQ(ActiveWindow(), table);
        EXPECT_EQ(FocusWindow(), table);
        RunMessages();
        EXPECT_EQ(Taken(MessageKind::Paint, table).size(), 1u);
        EXPECT_EQ(ScreenAt(320, 5), Navy);
    }
}

// A dialog drawn on and closed many times must leave nothing behind: every window's surface
// record goes with the window, its children's too.
TEST_F(WindowTest, SurfacesOfAWindowAndItsChildrenGoWithIt) {
    const WindowHandle table = MakeWindow(TableOuter);
    FillRect(WindowSurface(table), {0, 0, 10, 10}, Red);
    // Taken after the table has been drawn on, so that its own surface is part of the baseline and
    // the dialog and its button account for the two extra.
    const std::size_t resting = detail::LiveSurfaceCount();
    for (int round = 0; round < 3; ++round) {
        const WindowHandle dialog = MakeWindow({200, 150, 440, 300}, "Dialog", 0);
        const WindowHandle ok =
            CreateChildWindow({dialog, "OK", 100, WindowStyle::Visible, {10, 10, 80, 40}, &Recording});
        FillRect(WindowSurface(dialog), {0, 0, 20, 20}, Red);
        // The handle is kept because the button is gone by the time the old record is looked up.
        const SurfaceHandle okSurface = WindowSurface(ok);
        FillRect(okSurface, {0, 0, 5, 5}, Red);
        EXPECT_EQ(detail::LiveSurfaceCount(), resting + 2);
        DestroyWindow(dialog);
        EXPECT_EQ(detail::LiveSurfaceCount(), resting);
        EXPECT_EQ(detail::FindSurface(okSurface), nullptr);
    }
    EXPECT_NE(detail::FindSurface(WindowSurface(table)), nullptr);
}

// A minimised window is passed over when the active one is destroyed, which leaves nobody active.
// Restoring must then activate the window by itself, or the keyboard would have no target.
TEST_F(WindowTest, RestoredWindowTakesTheActivationNobodyHas) {
    const WindowHandle table = MakeWindow(TableOuter);
    const WindowHandle dialog = MakeWindow({200, 150, 440, 300}, "Dialog", 0);
    MinimizeWindow(table);
    DestroyWindow(dialog);
    EXPECT_EQ(ActiveWindow(), WindowHandle{});
    RestoreWindow(table);
    EXPECT_EQ(ActiveWindow(), table);
    EXPECT_EQ(FocusWindow(), table);
}

TEST_F(WindowTest, SystemMenuMoveTakesTheArrowKeys) {
    MakeWindow(TableOuter); // the main window, which moves the real one instead
    // Created last, so it is active and Alt+Space opens its system menu.
    const WindowHandle small = MakeWindow({100, 100, 300, 250}, "Small");
    Headless->PressKey(Key::Space, Modifier::Alt);
    Headless->PressKey(LetterKey('M'));
    Headless->PressKey(Key::Right);
    Headless->PressKey(Key::Down);
    Headless->PressKey(Key::Down);
    Headless->PressKey(Key::Enter);
    Headless->PressKey(Key::Space, Modifier::Alt);
    Headless->PressKey(LetterKey('M'));
    Headless->PressKey(Key::Left);
    Headless->PressKey(Key::Escape); // leaves it where it was
    RunMessages();
    // An arrow key moves by 8 pixels: one Right gives 100 + 8 = 108, two Downs give 100 + 16 =
    // 116. The second move, to the left, was cancelled and leaves no trace.
    EXPECT_EQ(WindowOuterRect(small), (Rect{108, 116, 308, 266}));
}

// The main window fills the screen, which is the real window: its caption moves that one, by
// the pointer or the keyboard, and the screen's picture stays exactly as it was.
TEST_F(WindowTest, MainWindowsCaptionMovesTheRealWindow) {
    const WindowHandle table = MakeWindow(TableOuter);
    const WindowHandle dialog = MakeWindow({200, 150, 440, 300}, "Dialog", 0);
    RunMessages();
    // The dialog was created last and is active. Raising the table first, and letting it repaint,
    // keeps that change out of the picture saved below.
    BringToFront(table);
    RunMessages();
    const std::vector<std::uint32_t> before(detail::ScreenPixels().begin(), detail::ScreenPixels().end());
    struct Case {
        const char* Name;
        std::function<void(headless::HeadlessBackend&)> Input;
        Point Place; // of the real window afterwards
    };
    // The places add up over the rows. The drag goes from (300, 8) to (330, 38), which is 30 each
    // way; Left and Up then take off 8 each, giving 22. Escape returns to the place before its own
    // move, not to the start.
    const Case cases[] = {
        {"a drag by the caption",
         [](headless::HeadlessBackend& h) {
             h.Press({300, 8});
             h.MovePointer({310, 20});
             h.Release({330, 38});
         },
         {30, 30}},
        {"Move from the system menu and two arrow keys",
         [](headless::HeadlessBackend& h) {
             h.PressKey(Key::Space, Modifier::Alt);
             h.PressKey(LetterKey('M'));
             h.PressKey(Key::Left);
             h.PressKey(Key::Up);
             h.PressKey(Key::Enter);
         },
         {22, 22}},
        {"Escape puts it back",
         [](headless::HeadlessBackend& h) {
             h.PressKey(Key::Space, Modifier::Alt);
             h.PressKey(LetterKey('M'));
             h.PressKey(Key::Right);
             h.PressKey(Key::Escape);
         },
         {22, 22}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Input(*Headless);
        RunMessages();
        EXPECT_EQ(Headless->WindowPlace(), c.Place);
        // On the screen the table has not moved: its coordinates stay at the origin wherever the
        // real window goes.
        EXPECT_EQ(WindowOuterRect(table), TableOuter);
        EXPECT_EQ(WindowOuterRect(dialog), (Rect{200, 150, 440, 300})) << "it keeps its place on the table";
        EXPECT_TRUE(std::equal(before.begin(), before.end(), detail::ScreenPixels().begin()));
    }
}

// Without a window manager nothing else shows that a minimised window is still there.
TEST_F(WindowTest, MinimisedWindowShowsItsIconAndCaptionOnTheDesktop) {
    // A solid red icon, so that its centre reads red whatever the icon's size.
    const std::vector<std::uint32_t> icon(IconSize * IconSize, 0xFFFF0000u);
    const WindowHandle table =
        CreateTopWindow({"Table", TableOuter,
                         WindowStyle::Popup | WindowStyle::Caption | WindowStyle::Visible |
                             WindowStyle::SystemMenu | WindowStyle::MinimizeBox,
                         &Recording, icon});
    RunMessages();
    // Worked out from the font's height, because the caption under the icon grows with it and
    // pushes the icon up.
    const int captionTop = ScreenHeight - 4 - detail::SystemFont().Height - 4;
    const Point iconCentre{38, captionTop - 3 - IconSize / 2};
    struct Case {
        const char* Name;
        bool Minimized;
        Colour Icon;
        Colour Caption;
    };
    // The order matters: the restored row undoes the minimising of the first.
    const Case cases[] = {
        {"minimised", true, Red, Navy},
        {"restored", false, White, White}, // the table's client area covers them
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Minimized) {
            MinimizeWindow(table);
        } else {
            RestoreWindow(table);
        }
        RunMessages();
        EXPECT_EQ(ScreenAt(iconCentre.X, iconCentre.Y), c.Icon);
        EXPECT_EQ(ScreenAt(iconCentre.X, captionTop + 1), c.Caption);
    }
    EXPECT_EQ(ScreenAt(300, 100), White);
}

TEST_F(WindowTest, BorderedChildHasItsFrameAndHidingItRepaintsTheParent) {
    const WindowHandle dialog = MakeWindow({100, 100, 400, 300}, "Dialog", 0);
    RunMessages();
    Log().clear();
    const WindowHandle edit = CreateChildWindow(
        {dialog, "", 101, WindowStyle::Visible | WindowStyle::Border, {10, 10, 110, 30}, &Recording});
    const Rect outer = WindowOuterRect(edit);
    EXPECT_EQ(WindowClientRect(edit),
              (Rect{outer.Left + 1, outer.Top + 1, outer.Right - 1, outer.Bottom - 1}));
    EXPECT_EQ(ScreenAt(outer.Left, outer.Top), Black);
    // Drawing on the dialog is not clipped around its children, so this overwrites the field and
    // its border. The manager makes up for it by asking the child to paint again.
    FillRect(WindowSurface(dialog), {0, 0, 300, 200}, Red); // the dialog paints its face over it
    RunMessages();
    EXPECT_EQ(ScreenAt(outer.Left, outer.Top), Black) << "the border comes back with the child's Paint";
    // No message was pumped between creating the field and painting over it, so both reasons to
    // paint merge into one Paint.
    EXPECT_EQ(Taken(MessageKind::Paint, edit).size(), 1u);
    EXPECT_TRUE(Taken(MessageKind::Paint, dialog).empty());

    SetFocus(edit);
    // Destroying a child without the focus must leave the focus where it is.
    DestroyWindow(CreateChildWindow({dialog, "", 102, WindowStyle::Visible, {10, 40, 110, 60}, &Recording}));
    EXPECT_EQ(FocusWindow(), edit);
    const WindowHandle doomed =
        CreateChildWindow({dialog, "", 103, WindowStyle::Visible, {10, 70, 110, 90}, &Recording});
    SetFocus(doomed);
    DestroyWindow(doomed);
    EXPECT_EQ(FocusWindow(), dialog) << "a control's focus goes back to its dialog";

    // Delivers the repaints left by the two destroyed children, so that the count below belongs to
    // hiding the field alone.
    RunMessages();
    Log().clear();
    ShowWindow(edit, false);
    RunMessages();
    EXPECT_EQ(Taken(MessageKind::Paint, dialog).size(), 1u);
    EXPECT_EQ(ScreenAt(outer.Left, outer.Top), White);
    // A hidden child is skipped by the pointer lookup too, so the dialog gets the point.
    EXPECT_EQ(WindowAtScreenPoint({outer.Left + 5, outer.Top + 5}), dialog);
}

} // namespace
} // namespace platform::testing
