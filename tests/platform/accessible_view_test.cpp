// The page's description of the menus and dialogs, and what its elements may do to them.
#include "dialog_fixture.h"
#include "platform/access/accessible_view.h"
#include "platform/controls/message_box.h"
#include "platform/gui/detail/menu_tracking.h"
#include "platform/gui/menu.h"
#include "platform/help/detail/help_document.h"
#include "platform/help/help_viewer.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace platform::testing {
namespace {

// Checks the text that describes a table window's menu bar, dialogs, help viewer and message box,
// and the calls that act on them in a player's place. SetUp builds one table with a single pop-up
// and empties the message log, so each test starts from the same state. Most tests change the
// interface and compare DescribeInterface's tab-separated lines with ones built by Line and Of.
// The tests on choosing and focusing look instead at the messages or the focus that result.
class AccessibleViewTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Table = MakeWindow({0, 0, 640, 480}, "RUXO! version 1.02");
        Bar = CreateMenuBar();
        const MenuHandle action = CreatePopupMenu();
        AppendMenuItem(action, 11, "R&oll   R Btn");
        AppendMenuSeparator(action);
        AppendMenuItem(action, 12, "All Bets &Off");
        AppendMenuItem(action, 13, "All Bets &Down");
        AppendPopup(Bar, action, "&Action");
        AttachMenuBar(Table, Bar);
        // Item 12 is made checkable but left unchecked and 13 is greyed, so the three items differ
        // in the flags a description must tell apart.
        SetMenuItemCheckable(Bar, 12);
        EnableMenuItem(Bar, 13, false);
        RunMessages();
        // Cleared last, so that a test finds in the log just the messages it causes itself.
        Log().clear();
    }

    // The bet amount dialog's kinds of control, shown over the disabled table as the game shows it.
    void OpenDialog() {
        MakeDialog(12, {235, 75, 405, 185}, "Bet on Field");
        CreateControl(12, "Bet Amount", 100, ControlClass::Static, ControlStyle::StaticLeft,
                      {10, 10, 90, 30});
        CreateControl(12, "", 101, ControlClass::Edit, WindowStyle::Border | WindowStyle::TabStop,
                      {90, 5, 154, 29});
        // An empty simple static: the description expected of this dialog has no line for it,
        // though it lists the other four controls.
        CreateControl(12, "", 102, ControlClass::Static, ControlStyle::StaticSimple, {0, 0, 5, 5});
        CreateControl(12, "OK", 105, ControlClass::Button,
                      WindowStyle::TabStop | ControlStyle::DefaultPushButton, {115, 30, 155, 60});
        CreateControl(12, "Take Back Bet", 107, ControlClass::Button,
                      WindowStyle::TabStop | ControlStyle::AutoCheckBox, {25, 60, 155, 85});
        ShowDialog(12);
        EnableWindow(Table, false);
        RunDialogMessages();
    }

    // Joins the fields with tabs. A tab goes in front of a field once the line has text, so the
    // first field must not be empty; an empty last field keeps its tab, as in the textbox line.
    static std::string Line(std::initializer_list<std::string> fields) {
        std::string line;
        for (const std::string& field : fields)
            line += (line.empty() ? "" : "\t") + field;
        return line + "\n";
    }
    static std::string Of(WindowHandle window) { return std::to_string(window.Value); }

    WindowHandle Table = 0;
    MenuHandle Bar = 0;
};

TEST_F(AccessibleViewTest, TellsTheBarADialogItsControlsAndTheFocus) {
    // Checks the item, so its three flags are expected as 1, 1, 1: enabled first, then the two for
    // checking. The grey item 13 has 0, 0, 0.
    ModifyMenuItem(Bar, 12, "All Bets &Off", true);
    OpenDialog();
    const WindowHandle dialog = DialogWindow(12);
    const std::string bar = Line({"title", "0", "0", "&Action"}) +
                            Line({"item", "11", "1", "0", "0", "R&oll   R Btn"}) + "separator\n" +
                            Line({"item", "12", "1", "1", "1", "All Bets &Off"}) +
                            Line({"item", "13", "0", "0", "0", "All Bets &Down"});
    // Compares the whole text, so an extra line or another order fails too: the bar, the dialog,
    // its controls in order of creation, then the focus, which is on the first control with
    // TabStop.
    EXPECT_EQ(access::DescribeInterface(),
              bar + Line({"window", Of(dialog), "dialog", "1", "Bet on Field"}) +
                  Line({"control", Of(ControlHandle(12, 100)), "text", "1", "0", "Bet Amount"}) +
                  Line({"control", Of(ControlHandle(12, 101)), "textbox", "1", "0", ""}) +
                  Line({"control", Of(ControlHandle(12, 105)), "button", "1", "0", "OK"}) +
                  Line({"control", Of(ControlHandle(12, 107)), "checkbox", "1", "0", "Take Back Bet"}) +
                  Line({"focus", Of(ControlHandle(12, 101))}));
    CloseDialog(12);
    EnableWindow(Table, true);
    RunMessages();
    // The bar's lines are unchanged, the dialog's are gone and the focus is back on the table.
    EXPECT_EQ(access::DescribeInterface(), bar + Line({"focus", Of(Table)}));
}

// The bar entered from the keyboard: the open pop-up's title and its highlighted item.
TEST_F(AccessibleViewTest, TellsTheOpenMenuAndItsHighlightedItem) {
    detail::OpenMenuByMnemonic(Table, 'a');
    RunMessages();
    const std::string open = access::DescribeInterface();
    EXPECT_NE(open.find(Line({"title", "0", "1", "&Action"})), std::string::npos) << open;
    // The open title's index and the highlighted item's command: opening by key has already put
    // the highlight on the first item.
    EXPECT_NE(open.find(Line({"menu", "0", "11"})), std::string::npos) << open;
    detail::CancelMenuTracking();
    RunMessages();
    const std::string closed = access::DescribeInterface();
    EXPECT_NE(closed.find(Line({"title", "0", "0", "&Action"})), std::string::npos) << closed;
    EXPECT_EQ(closed.find("menu\t"), std::string::npos) << closed;
}

// The viewer wraps its text to its width; the description gives each paragraph and item whole.
TEST_F(AccessibleViewTest, TellsTheHelpViewersTextWhole) {
    const std::filesystem::path directory =
        std::filesystem::path(::testing::TempDir()) / "ruxo_accessible_help";
    std::filesystem::create_directories(directory);
    SetHelpDirectory(directory);
    const std::string paragraph = "A paragraph long enough to wrap onto a second and a third line in the "
                                  "viewer, which the reader still hears as one.";
    std::ofstream(directory / "view.hlp", std::ios::binary)
        << "# Playing\n\n"
        << paragraph << "\n\n- one item\n- another\n\n# Bets\n\nSecond.\n";
    OpenHelp("view.hlp", Table);
    RunMessages();
    const WindowHandle viewer = detail::CurrentHelpView().Window;
    const std::string described = access::DescribeInterface();
    // Index -1 marks the heading of the contents list; 0 and 1 number the two topics, and each
    // heading, paragraph or item carries its topic's number.
    const std::string help =
        Line({"window", Of(viewer), "help", "0", GetWindowText(viewer)}) +
        Line({"help", "heading", "-1", "Contents"}) + Line({"help", "entry", "0", "Playing"}) +
        Line({"help", "entry", "1", "Bets"}) + Line({"help", "heading", "0", "Playing"}) +
        Line({"help", "paragraph", "0", paragraph}) + Line({"help", "item", "0", "one item"}) +
        Line({"help", "item", "0", "another"}) + Line({"help", "heading", "1", "Bets"}) +
        Line({"help", "paragraph", "0", "Second."});
    // One search for the joined lines also proves their order and that nothing stands between
    // them.
    EXPECT_NE(described.find(help), std::string::npos) << described;
    std::filesystem::remove_all(directory);
}

// The message box draws its message itself; it is told whole, before the button.
TEST_F(AccessibleViewTest, TellsAnAlertsMessage) {
    std::string described;
    // The callback and the key are both set up before ShowMessageBox and take effect while it
    // runs. The callback has to come first: after Enter there would be no box left to describe.
    Headless->Run([&] { described = access::DescribeInterface(); });
    Headless->PressKey(Key::Enter);
    ShowMessageBox("OUT OF CASH", "You've run out of money. | Go use the teller machine!");
    EXPECT_NE(described.find(Line(
                  {"control", "0", "text", "1", "0", "You've run out of money. Go use the teller machine!"})),
              std::string::npos)
        << described;
}

TEST_F(AccessibleViewTest, TextsReachThePageAsUtf8) {
    EXPECT_EQ(access::PageText("For MS Windows\xAE 3.X"), "For MS Windows\xC2\xAE 3.X");
    // 0xFF is 255: its top two bits give 0xC0 + 3 and its low six 0x80 + 63, the bytes C3 BF.
    EXPECT_EQ(access::PageText("\xFF"), "\xC3\xBF");
}

TEST_F(AccessibleViewTest, MenuItemsAreChosenOnlyAsAPlayerCould) {
    access::ChooseMenuItem(11);
    access::ChooseMenuItem(13); // grey
    access::ChooseMenuItem(99); // no such item
    // Delivers item 11's command while the table is still enabled. Item 12 is enabled too, so its
    // refusal below comes from the disabled table.
    RunMessages();
    EnableWindow(Table, false);
    access::ChooseMenuItem(12);
    RunMessages();
    std::vector<int> chosen;
    for (const Message& m : Taken(MessageKind::Command, Table))
        chosen.push_back(m.CommandId);
    // Braces make a vector holding the one number 11; parentheses would make eleven zeros.
    EXPECT_EQ(chosen, std::vector<int>{11});
}

TEST_F(AccessibleViewTest, ControlsArePressedAtTheirCentreAndFocusedOnlyWhenShown) {
    OpenDialog();
    const WindowHandle ok = ControlHandle(12, 105);
    const Rect client = WindowClientRect(ok);
    EXPECT_EQ(access::ControlClickPoint(ok),
              (Point{(client.Left + client.Right) / 2, (client.Top + client.Bottom) / 2}));
    EXPECT_EQ(access::ControlClickPoint(Table), std::nullopt);
    access::FocusControl(ControlHandle(12, 107));
    EXPECT_EQ(FocusWindow(), ControlHandle(12, 107));
    access::FocusControl(ControlHandle(12, 100)); // a label takes no focus
    // Refusing the label leaves the focus where it was rather than clearing it.
    EXPECT_EQ(FocusWindow(), ControlHandle(12, 107));
    CloseDialog(12);
    // The handle value outlives the button, and a control that is gone must give no point.
    EXPECT_EQ(access::ControlClickPoint(ok), std::nullopt);
}

} // namespace
} // namespace platform::testing
