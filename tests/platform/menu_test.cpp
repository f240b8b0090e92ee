// Menus: building and changing items, choosing by mouse and by keyboard, grey items refused,
// the screen under a closed pop-up put back, the system menu.
#include "platform/gui/detail/menu_tracking.h"
#include "window_fixture.h"

namespace platform::testing {
namespace {

// Drives a window's menus with scripted mouse and key input, then checks which commands come out
// and what the screen shows. Each test starts with a window that has three pop-ups and an emptied
// message log. Calls on Headless queue their steps and RunMessages plays them, so a check made
// while a menu is open has to be queued as well, through Headless->Run. Direct calls such as
// ModifyMenuItem, and the points worked out for a step, take effect as soon as the test reaches
// them.
class MenuTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Table = MakeWindow({0, 0, 640, 480}, "RUXO! version 1.02");
        Bar = CreateMenuBar();
        const MenuHandle game = CreatePopupMenu();
        AppendMenuItem(game, 1, "&New");
        AppendMenuItem(game, 2, "&Configure");
        AppendMenuSeparator(game);
        AppendMenuItem(game, 8, "&Exit");
        AppendPopup(Bar, game, "&Game");
        const MenuHandle action = CreatePopupMenu();
        // Both items of this pop-up have O as their letter, which the shared-letter cases of the
        // keyboard test rely on.
        AppendMenuItem(action, 11, "R&oll   R Btn");
        AppendMenuItem(action, 12, "All Bets &Off");
        AppendPopup(Bar, action, "&Action");
        const MenuHandle odds = CreatePopupMenu();
        AppendMenuItem(odds, 47, "&Passline Odds");
        AppendMenuItem(odds, 48, "Come &Four Odds");
        AppendPopup(Bar, odds, "O&dds");
        AttachMenuBar(Table, Bar);
        // The item is reached through the bar by its command number, although it sits in a pop-up.
        // The tests of grey items need it to start out grey.
        EnableMenuItem(Bar, 47, false);
        RunMessages();
        // Messages from making the window must be gone, or the tests that expect no Paint or an
        // exact count would see them.
        Log().clear();
    }

    // Keeps the order of arrival and any repeats, so comparing with a list also shows that a
    // command came just once.
    std::vector<int> Commands() const {
        std::vector<int> ids;
        for (const Message& m : Taken(MessageKind::Command, Table)) {
            ids.push_back(m.CommandId);
        }
        return ids;
    }

    // The index follows the order of the AppendPopup calls: 0 is Game, 1 is Action, 2 is Odds.
    std::vector<Rect> Titles() const { return detail::MenuBarTitleRects(Table); }
    static Point Centre(Rect r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }
    // The centre of item row (0 the first) of a pop-up opened under a title.
    Point ItemPoint(int title, int row) const {
        // Rows are taken as 18 pixels high: row 0 is aimed at 10 pixels below the title, row 1 at
        // 28.
        return {Titles()[title].Left + 5, Titles()[title].Bottom + 10 + row * 18};
    }

    WindowHandle Table = 0;
    MenuHandle Bar = 0;
};

TEST_F(MenuTest, ItemsChangeByCommandNumber) {
    EXPECT_FALSE(IsMenuItemEnabled(Bar, 47));
    EXPECT_TRUE(IsMenuItemEnabled(Bar, 48));
    // The text is passed again unchanged; only the check mark differs.
    ModifyMenuItem(Bar, 12, "All Bets &Off", true);
    EXPECT_TRUE(IsMenuItemChecked(Bar, 12));
    ModifyMenuItem(Bar, 11, "&Don't Come", false);
    EXPECT_EQ(MenuItemText(Bar, 11), "&Don't Come");
    EXPECT_EQ(MenuItemText(Bar, 99), "");
}

TEST_F(MenuTest, CheckMarkIsDrawnLeftOfTheItem) {
    // Counts black pixels in a strip 15 wide and 16 high at the pop-up's left edge. For row 1 the
    // centre lies 28 below the title, so the strip covers 20 to 35 below it and stays clear of row
    // 0.
    auto blackInMargin = [&](int row) {
        const Point item = ItemPoint(1, row);
        int count = 0;
        for (int y = item.Y - 8; y < item.Y + 8; ++y) {
            for (int x = Titles()[1].Left + 1; x < Titles()[1].Left + 16; ++x) {
                count += ScreenAt(x, y) == Black;
            }
        }
        return count;
    };
    for (bool checked : {true, false}) {
        SCOPED_TRACE(checked ? "checked" : "not checked");
        ModifyMenuItem(Bar, 12, "All Bets &Off", checked);
        Headless->PressKey(LetterKey('A'), Modifier::Alt);
        // Row 1 is not the highlighted one, since opening by letter highlights row 0. The strip
        // therefore has its ordinary colours when it is read.
        Headless->Run([&] { EXPECT_EQ(blackInMargin(1) > 0, checked); });
        Headless->PressKey(Key::Escape);
        Headless->PressKey(Key::Escape);
        // The keys must be played before the next pass, because ModifyMenuItem acts at once and
        // would otherwise change the item ahead of the queued check.
        RunMessages();
    }
}

TEST_F(MenuTest, PressOnTitleAndReleaseOnItemChoosesIt) {
    Headless->Press(Centre(Titles()[1]));
    Headless->MovePointer(ItemPoint(1, 0));
    // The pointer was last moved over row 0, yet the release on row 1 decides, giving 12 and not
    // 11.
    Headless->Release(ItemPoint(1, 1));
    RunMessages();
    EXPECT_EQ(Commands(), (std::vector<int>{12}));
    EXPECT_FALSE(detail::IsMenuTracking());
}

TEST_F(MenuTest, ClickOnTitleLeavesThePopupOpenForAClickOnAnItem) {
    Headless->Click(Centre(Titles()[0]));
    Headless->Run([&] { EXPECT_TRUE(detail::IsMenuTracking()); });
    Headless->MovePointer(Centre(Titles()[1])); // the open pop-up follows along the bar
    Headless->Click(ItemPoint(1, 1));
    RunMessages();
    EXPECT_EQ(Commands(), (std::vector<int>{12}));
}

TEST_F(MenuTest, GreyItemsAndSeparatorsCannotBeChosen) {
    Headless->Press(Centre(Titles()[2]));
    // The grey item is tried by mouse, by Enter and by its own letter; none of them may choose it
    // or close the menu.
    Headless->Release(ItemPoint(2, 0)); // the grey "Passline Odds"
    Headless->PressKey(Key::Enter);
    Headless->PressKey(LetterKey('P'));
    Headless->Run([&] { EXPECT_TRUE(detail::IsMenuTracking()); });
    // The first Escape closes the pop-up and the second leaves the bar, so the next press starts
    // from a closed menu.
    Headless->PressKey(Key::Escape);
    Headless->PressKey(Key::Escape);
    Headless->Press(Centre(Titles()[0]));
    // Two rows of 18 come before the separator, so 5 pixels past them, 41 below the title, falls
    // on it.
    Headless->Release({Titles()[0].Left + 30, Titles()[0].Bottom + 2 * 18 + 5}); // the separator
    RunMessages();
    EXPECT_TRUE(Commands().empty());
}

TEST_F(MenuTest, KeyboardInterfaceChoosesItems) {
    struct Case {
        const char* Name;
        // Each key goes with its modifiers, 0 for none.
        std::vector<std::pair<Key, std::uint8_t>> Keys;
        std::vector<int> Expected;
    };
    // Opening Action by letter highlights 11, so O moves to 12 and a second O wraps back to 11. In
    // Game, Up from New wraps to Exit, and the next Up skips the separator to Configure, 2. After
    // Alt alone, Right goes to Action, the first Down reaches 11 and the second 12. Left from Game
    // wraps round the bar to Odds.
    const std::vector<Case> cases = {
        {"Alt+letter then letter", {{LetterKey('G'), Modifier::Alt}, {LetterKey('C'), 0}}, {2}},
        {"a letter two items share only moves the highlight to the next of them",
         {{LetterKey('A'), Modifier::Alt}, {LetterKey('O'), 0}},
         {}},
        {"the shared letter then Enter",
         {{LetterKey('A'), Modifier::Alt}, {LetterKey('O'), 0}, {Key::Enter, 0}},
         {12}},
        {"the shared letter wraps round",
         {{LetterKey('A'), Modifier::Alt}, {LetterKey('O'), 0}, {LetterKey('O'), 0}, {Key::Enter, 0}},
         {11}},
        {"Alt alone, arrows, Enter",
         {{Key::Alt, 0}, {Key::Right, 0}, {Key::Down, 0}, {Key::Down, 0}, {Key::Enter, 0}},
         {12}},
        {"F10 then letters", {{Key::F10, 0}, {LetterKey('G'), 0}, {LetterKey('E'), 0}}, {8}},
        {"arrows wrap past the separator",
         {{LetterKey('G'), Modifier::Alt}, {Key::Up, 0}, {Key::Up, 0}, {Key::Enter, 0}},
         {2}},
        {"Left moves to the pop-up before",
         {{LetterKey('G'), Modifier::Alt}, {Key::Left, 0}, {Key::Down, 0}, {Key::Enter, 0}},
         {48}},
        {"Escape twice leaves without choosing",
         {{LetterKey('G'), Modifier::Alt}, {Key::Escape, 0}, {Key::Escape, 0}, {Key::Enter, 0}},
         {}},
        {"Alt leaves the bar", {{Key::F10, 0}, {Key::Alt, 0}, {LetterKey('N'), 0}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Log().clear();
        for (const auto& [key, modifiers] : c.Keys) {
            Headless->PressKey(key, modifiers);
        }
        RunMessages();
        // Some cases end with the menu still open, such as the one that only moves the highlight;
        // it must be closed before the next case sends its keys.
        detail::CancelMenuTracking();
        EXPECT_EQ(Commands(), c.Expected);
    }
}

TEST_F(MenuTest, TextOfAKeyTheMenuTookGoesNowhere) {
    Headless->PressKey(LetterKey('G'), Modifier::Alt);
    // The letter chooses "New" and closes the menu, so the "x" after it is the first text the
    // program may receive.
    Headless->TypeText("n");
    Headless->TypeText("x");
    RunMessages();
    EXPECT_EQ(Commands(), (std::vector<int>{1}));
    // Stops the test when the count is wrong, since the next line reads the first element.
    ASSERT_EQ(Taken(MessageKind::Character).size(), 1u);
    EXPECT_EQ(Taken(MessageKind::Character)[0].Text, "x");
}

TEST_F(MenuTest, ClosedPopupPutsBackTheScreenAndTheBarShowsTheOpenTitle) {
    FillRect(WindowSurface(Table), {0, 0, 638, 440}, Red);
    const Point under = ItemPoint(0, 0);
    Headless->PressKey(LetterKey('G'), Modifier::Alt);
    Headless->Run([&] {
        EXPECT_EQ(ScreenAt(under.X, under.Y), Navy); // the first item, highlighted
        EXPECT_EQ(ScreenAt(Titles()[0].Left + 2, 30), Navy);
        FillRect(WindowSurface(Table), {0, 0, 638, 440}, Red); // drawing stays out of the pop-up
        EXPECT_EQ(ScreenAt(under.X, under.Y), Navy);
    });
    Headless->PressKey(Key::Escape);
    Headless->PressKey(Key::Escape);
    RunMessages();
    EXPECT_EQ(ScreenAt(under.X, under.Y), Red);
    EXPECT_EQ(ScreenAt(Titles()[0].Left + 2, 30), White);
    // The covered pixels come back without the window being asked to draw itself again.
    EXPECT_TRUE(Taken(MessageKind::Paint).empty());
}

TEST_F(MenuTest, ButtonsHeldWhileTheMenuIsOpenAreNotTheProgramsToSee) {
    Headless->PressKey(LetterKey('G'), Modifier::Alt);
    Headless->Press({300, 300}, Button::Right);
    // The right button is down, but the program must see none held until the menu has closed; the
    // same press then shows up two Escapes later.
    Headless->Run([&] { EXPECT_EQ(LiveButtons(), 0u); });
    Headless->PressKey(Key::Escape);
    Headless->PressKey(Key::Escape);
    Headless->Run([&] { EXPECT_EQ(LiveButtons(), Button::Right); });
    Headless->Release({300, 300}, Button::Right);
    RunMessages();
}

TEST_F(MenuTest, PressOutsideClosesTheMenuAndGoesNowhere) {
    Headless->Click(Centre(Titles()[0]));
    Headless->Click({300, 300});
    RunMessages();
    EXPECT_FALSE(detail::IsMenuTracking());
    // The press at 300,300 closes the menu and is used up by that, so the log holds one press and
    // not two.
    EXPECT_TRUE(Taken(MessageKind::ButtonDown).size() == 1u) << "only the press on the title";
}

TEST_F(MenuTest, DisabledWindowsMenuCannotBeOpened) {
    EnableWindow(Table, false);
    Headless->Click(Centre(Titles()[0]));
    Headless->PressKey(LetterKey('G'), Modifier::Alt);
    RunMessages();
    EXPECT_FALSE(detail::IsMenuTracking());
}

TEST_F(MenuTest, SystemMenuMinimisesAndCloses) {
    Headless->PressKey(Key::Space, Modifier::Alt);
    Headless->PressKey(LetterKey('N'));
    RunMessages();
    EXPECT_TRUE(IsWindowMinimized(Table));

    // Restored by a direct call, so the second half begins with the window at its normal size.
    RestoreWindow(Table);
    Headless->Click({8, 8});
    Headless->Run([&] { EXPECT_TRUE(detail::IsMenuTracking()); });
    Headless->PressKey(Key::Down);
    Headless->PressKey(Key::Enter); // "Restore" is grey while the window is not minimised
    // The refused Enter left the menu open, so this letter still reaches it.
    Headless->PressKey(LetterKey('C'));
    RunMessages();
    EXPECT_FALSE(IsWindowMinimized(Table));
    // Choosing the item sends the window a request to close, and exactly one.
    EXPECT_EQ(Taken(MessageKind::CloseRequest, Table).size(), 1u);
}

} // namespace
} // namespace platform::testing
