// The configuration, results and about dialogs, and the menu items that keep the settings.
#include "dialogs/about_box.h"
#include "dialogs/configuration_dialog.h"
#include "dialogs/dialog_ids.h"
#include "dialogs/results_dialog.h"
#include "platform/gui/menu.h"
#include "platform/help/detail/help_document.h"
#include "render/bitmap_set.h"
#include "shell/menu_bar.h"
#include "table/modal_state.h"
#include "table_fixture.h"

#include <fstream>
#include <sstream>

namespace {

using dialogs_test::TableWindowTest;
constexpr int Configuration = dialogs::ConfigurationDialogNumber;
constexpr int Results = dialogs::ResultsDialogNumber;
constexpr int About = dialogs::AboutDialogNumber;

// Each dialog blocks in its Show call, so the tests queue clicks, keys and checks beforehand and
// the dialog works through them while it waits. Checks on controls belong in a Then step, because
// the controls are gone once Show returns.
class GameDialogs : public TableWindowTest {
protected:
    // Gathers the ticked buttons in ascending order of id, so the result compares directly with an
    // expected list. Ids in the range that have no control are skipped.
    static std::vector<int> CheckedIds() {
        std::vector<int> ids;
        for (int id = 101; id <= 115; ++id) {
            const platform::WindowHandle control = platform::ControlHandle(Configuration, id);
            if (control != 0 && platform::GetCheck(control) == 1) {
                ids.push_back(id);
            }
        }
        return ids;
    }
    // Writes the settings straight into the table state, so values that no button offers can be
    // set too. The player's current cash is left alone.
    static void Settings(std::int32_t cash, int odds, std::int32_t minimum, int sound) {
        rules::TableState.StartingCash = cash;
        rules::TableState.OddsMultiple = static_cast<std::uint8_t>(odds);
        rules::TableState.MinimumBet = minimum;
        rules::TableState.SoundEnabled = static_cast<std::uint8_t>(sound);
    }
    // Gives an empty string when the file does not exist, which the tests use as the sign that
    // nothing was saved.
    static std::string SettingsFileText() {
        std::ifstream in(platform::SettingsDirectory() / "Ruxo!.ini");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The canvas point of a dialog's control on the screen.
    static platform::Point OnControl(int dialog, int id, int x, int y) {
        return platform::ClientToScreen(platform::ControlHandle(dialog, id), {x, y});
    }
};

// The buttons stand in groups: 101 to 103 for a cash of 100, 500 or 1000, 105 to 107 for odds of 1
// to 3, 109 to 112 for a minimum of 1, 2, 5 or 10, and 115 for the sound. A sound value of 2
// leaves 115 unticked, since the box is ticked for 1.
TEST_F(GameDialogs, ConfigurationOpensWithTheSettingsChecked) {
    struct Case {
        std::int32_t Cash;
        int Odds;
        std::int32_t Minimum;
        int Sound;
        std::vector<int> Checked;
    };
    const Case cases[] = {
        {500, 2, 5, 0, {102, 106, 111}},
        {100, 1, 1, 1, {101, 105, 109, 115}},
        {1000, 3, 2, 1, {103, 107, 110, 115}},
        // Values only a settings file can hold show as the last button of their group.
        {7, 0, 3, 2, {103, 107, 112}},
    };
    for (const Case& c : cases) {
        Settings(c.Cash, c.Odds, c.Minimum, c.Sound);
        Then([&c] {
            EXPECT_EQ(CheckedIds(), c.Checked) << c.Cash;
            EXPECT_EQ(platform::FocusWindow(), platform::ControlHandle(Configuration, 101));
        });
        // Closes with Cancel, so the settings of one case are shown but not taken over.
        ClickControl(Configuration, 119);
        dialogs::ShowConfigurationDialog();
    }
    // "Use" then takes the shown values.
    Settings(7, 0, 3, 2);
    Then([this] { Screenshot("configuration_dialog"); });
    ClickControl(Configuration, 117);
    dialogs::ShowConfigurationDialog();
    EXPECT_EQ(rules::TableState.StartingCash, 1000);
    EXPECT_EQ(rules::TableState.OddsMultiple, 3);
    EXPECT_EQ(rules::TableState.MinimumBet, 10);
    EXPECT_EQ(rules::TableState.SoundEnabled, 0);
}

// Enter acts as the focused button when that is Cancel (119) or Save (118). With the focus on a
// choice such as 111 it acts as "Use": applied, but not written to the file.
TEST_F(GameDialogs, ConfigurationUseSaveCancelAndEnter) {
    rules::TableRecord& table = rules::TableState;
    using Closing = player::ConfigurationChoice::Closing;
    struct Case {
        std::optional<Closing> Close; // the button clicked, or none for Enter
        int FocusOnEnter;             // the control that has the focus when Enter is pressed
        bool Applied;
        bool Saved;
    };
    const Case cases[] = {
        {Closing::Use, 0, true, false},     {Closing::Save, 0, true, true},
        {Closing::Cancel, 0, false, false}, {std::nullopt, 119, false, false},
        {std::nullopt, 118, true, true},    {std::nullopt, 111, true, false},
    };
    for (const Case& c : cases) {
        Settings(500, 2, 5, 1);
        // Leftovers of a running game. Both must be gone afterwards, even after Cancel, which
        // restarts with the old starting cash of 500.
        table.Cash = 77;
        table.Bets.Field = 10;
        // The file written by the "Save" case would otherwise still be there and make the later
        // cases look saved.
        std::filesystem::remove(platform::SettingsDirectory() / "Ruxo!.ini");
        AnswerConfiguration({.StartingCash = 100,
                             .OddsMultiple = 3,
                             .MinimumBet = std::nullopt,
                             .ToggleSound = true,
                             .Close = c.Close});
        // Without a button in the answer the dialog is still open at this point. The focus is set
        // after the choices have been made, directly before Enter, so that nothing else moves it
        // in between.
        if (!c.Close) {
            Then([&c] { platform::SetFocus(platform::ControlHandle(Configuration, c.FocusOnEnter)); });
            Press(platform::Key::Enter);
        }
        dialogs::ShowConfigurationDialog();
        // Names the case in a failure message: the number of the closing button, or -1 for Enter,
        // then the focused control.
        const std::string label =
            std::to_string(c.Close ? static_cast<int>(*c.Close) : -1) + "/" + std::to_string(c.FocusOnEnter);
        EXPECT_EQ(table.StartingCash, c.Applied ? 100 : 500) << label;
        EXPECT_EQ(table.OddsMultiple, c.Applied ? 3 : 2) << label;
        EXPECT_EQ(table.SoundEnabled, c.Applied ? 0 : 1) << label;
        // Every way out is a new game.
        EXPECT_EQ(table.Cash, table.StartingCash) << label;
        EXPECT_EQ(table.Bets.Field, 0) << label;
        // The minimum was left unanswered, so it is saved with its old value of 5. In a new file
        // the keys come in this order.
        EXPECT_EQ(SettingsFileText(),
                  c.Saved ? "[Ruxo!]\nCash=100\nOdds=3\nMinimum=5\nWorking=0\nSound=0\n" : "")
            << label;
        // The modal state must be back at rest and the table must take input again, whichever way
        // the dialog was closed.
        EXPECT_EQ(table::Modal.DialogOpen, 0);
        EXPECT_EQ(table::Modal.SkipNextRepaint, 0);
        EXPECT_TRUE(platform::IsWindowEnabled(table::Table.TableWindow));
    }
}

// The won or lost line comes from the two cash figures, 1250 - 1000 = 250, and the chart in
// control 106 from the histogram. Showing them must not change the game, hence the check of the
// cash at the end.
TEST_F(GameDialogs, ResultsShowTheFiguresAndTheChart) {
    rules::TableRecord& table = rules::TableState;
    table.StartingCash = 1000;
    table.Cash = 1250;
    table.PointsMade = 3;
    table.PointsLost = 2;
    table.RollHistogram = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    const std::vector<std::uint32_t> before = Screen();
    Then([this] {
        const auto text = [](int id) {
            return platform::GetWindowText(platform::ControlHandle(Results, id));
        };
        EXPECT_EQ(platform::GetWindowText(platform::DialogWindow(Results)), "RUXO! Results");
        EXPECT_EQ(text(101), "Starting Cash:  $1000");
        EXPECT_EQ(text(102), "Current Cash: $1250");
        EXPECT_EQ(text(103), "You've Won $250");
        EXPECT_EQ(text(104), "Points Made:  3");
        EXPECT_EQ(text(105), "Points Lost:  2");
        // The screen shows palette colours, so pure red has to be mapped to its nearest entry
        // before pixels can be compared with it.
        const platform::Colour red = platform::NearestPaletteColour({255, 0, 0});
        // The bar of the seven spans x 139..156 from y 50 down to 200; the others are one line.
        EXPECT_EQ(ScreenAt(OnControl(Results, 106, 139, 50)), red);
        EXPECT_EQ(ScreenAt(OnControl(Results, 106, 156, 200)), red);
        EXPECT_NE(ScreenAt(OnControl(Results, 106, 147, 49)), red);
        EXPECT_NE(ScreenAt(OnControl(Results, 106, 157, 120)), red);
        // x 40 lies in the bar of a total that was never rolled: red on the base line at y 200 and
        // nothing one pixel above.
        EXPECT_EQ(ScreenAt(OnControl(Results, 106, 40, 200)), red);
        EXPECT_NE(ScreenAt(OnControl(Results, 106, 40, 199)), red);
        // The frame, and the grid lines at the counts 0 and 1.
        const platform::Colour black{0, 0, 0};
        EXPECT_EQ(ScreenAt(OnControl(Results, 106, 30, 120)), black);
        EXPECT_EQ(ScreenAt(OnControl(Results, 106, 262, 120)), black);
        EXPECT_EQ(ScreenAt(OnControl(Results, 106, 100, 50)), black);
        EXPECT_EQ(ScreenAt(OnControl(Results, 106, 100, 35)), black);
        EXPECT_NE(ScreenAt(OnControl(Results, 106, 100, 120)), black);
        // The chart's opaque white text cells sit on a white dialog: no patches. The inside of
        // the frame, beside a text cell, the canvas where nothing was drawn and a label's
        // background all show one colour.
        const platform::Colour white{255, 255, 255};
        for (const platform::Point p : {platform::Point{100, 120}, platform::Point{34, 16},
                                        platform::Point{280, 140}, platform::Point{2, 2}}) {
            EXPECT_EQ(ScreenAt(OnControl(Results, 106, p.X, p.Y)), white) << p.X << " " << p.Y;
        }
        EXPECT_EQ(ScreenAt(OnControl(Results, 101, 158, 1)), white);
        Screenshot("results_dialog");
    });
    Press(platform::Key::Enter);
    dialogs::ShowResultsDialog();
    EXPECT_EQ(platform::DialogWindow(Results), platform::WindowHandle{});
    // The whole screen is compared, so the dialog must put back what it covered to the last pixel.
    EXPECT_EQ(Screen(), before);
    EXPECT_EQ(table.Cash, 1250);
}

// Neither a click on control 102 nor one on the table behind ends the wait. The dialog must still
// exist after both, and then Enter closes it through control 103, which has had the focus since
// opening.
TEST_F(GameDialogs, TheAboutBoxClosesOnlyWithOk) {
    Then([this] {
        // The logo fills its canvas, 18 pixels in and 10 down.
        const platform::SurfaceHandle logo = platform::CreateMemorySurface();
        platform::SelectBitmap(logo, render::Bitmaps.Logo);
        for (const platform::Point p :
             {platform::Point{0, 0}, platform::Point{159, 37}, platform::Point{80, 19}}) {
            EXPECT_EQ(ScreenAt(OnControl(About, 101, p.X, p.Y)), platform::GetPixel(logo, p));
        }
        // Frees just the surface made here. The logo bitmap belongs to the shared set and is used
        // again by other tests.
        platform::DeleteSurface(logo);
        EXPECT_EQ(platform::FocusWindow(), platform::ControlHandle(About, 103));
        Screenshot("about_box");
    });
    ClickControl(About, 102);
    Then([this] { Headless->Click(OnTable(600, 400)); });
    Then([] { EXPECT_NE(platform::DialogWindow(About), platform::WindowHandle{}); });
    // Enter presses the focused "OK".
    Press(platform::Key::Enter);
    const std::vector<std::uint32_t> before = Screen();
    dialogs::ShowAboutBox();
    EXPECT_EQ(platform::DialogWindow(About), platform::WindowHandle{});
    EXPECT_EQ(Difference(Screen(), before), platform::Rect{});
}

TEST_F(GameDialogs, TheChartAndTheLogoComeBackWhenTheirDialogIsPaintedAgain) {
    rules::TableState.RollHistogram = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    const platform::Colour red = platform::NearestPaletteColour({255, 0, 0});
    // As when another window has lain over the dialog and goes away.
    const auto repaint = [this](int dialog) {
        Then([dialog] { platform::InvalidateWindow(platform::DialogWindow(dialog)); });
        Idle();
    };
    repaint(Results);
    Then([red] {
        // One point inside the bar of the seven and one on the grid line of count 1: both parts of
        // the chart have to be drawn again, not just the dialog's background.
        EXPECT_EQ(ScreenAt(OnControl(Results, 106, 147, 120)), red);
        EXPECT_EQ(ScreenAt(OnControl(Results, 106, 100, 50)), (platform::Colour{0, 0, 0}));
    });
    Press(platform::Key::Enter);
    dialogs::ShowResultsDialog();

    repaint(About);
    Then([] {
        const platform::SurfaceHandle logo = platform::CreateMemorySurface();
        platform::SelectBitmap(logo, render::Bitmaps.Logo);
        EXPECT_EQ(ScreenAt(OnControl(About, 101, 80, 19)), platform::GetPixel(logo, {80, 19}));
        platform::DeleteSurface(logo);
    });
    ClickControl(About, 103);
    dialogs::ShowAboutBox();
}

// While a dialog is open, the modal state owns a bitmap of the screen beneath it. Closing must
// both clear the handle and free the bitmap, or each dialog shown would leave one behind.
TEST_F(GameDialogs, TheSavedPictureIsFreedWhenTheDialogCloses) {
    struct Case {
        void (*Show)();
        int Number;
        int Closing;
    };
    for (const Case c :
         {Case{dialogs::ShowAboutBox, About, 103}, Case{dialogs::ShowResultsDialog, Results, 100}}) {
        SCOPED_TRACE(c.Number);
        // The handle is copied while the dialog is open, because the modal state has forgotten it
        // by the time its release can be checked. The variable outlives Show, so the step may hold
        // it by reference.
        platform::BitmapHandle saved = 0;
        Then([&saved] {
            saved = table::Modal.SavedScreen;
            EXPECT_TRUE(platform::BitmapExists(saved));
        });
        ClickControl(c.Number, c.Closing);
        c.Show();
        EXPECT_EQ(table::Modal.SavedScreen, platform::BitmapHandle{});
        EXPECT_FALSE(platform::BitmapExists(saved));
    }
}

// A picture saved while another window lies over the table contains that window, and putting it
// back would paint a ghost of it. The covered flag marks such a picture, and the table must then
// appear in its place.
TEST_F(GameDialogs, AWindowThatLayOverTheTableLeavesNoPictureOfItselfBehind) {
    const std::vector<std::uint32_t> table = Screen();
    // With nothing over the table its saved picture is put back, as always.
    Then([] { EXPECT_EQ(table::Modal.SavedScreenCovered, 0); });
    ClickControl(About, 103);
    dialogs::ShowAboutBox();
    // The help viewer, say, lying over the right of the table when the dialog opens.
    constexpr platform::Rect covered{400, 200, 630, 470};
    const platform::WindowHandle cover = platform::CreateTopWindow(
        {"Help", covered,
         platform::WindowStyle::Popup | platform::WindowStyle::Caption | platform::WindowStyle::Visible});
    ASSERT_NE(cover, platform::WindowHandle{});
    // Compares the rectangle the cover occupied with the picture taken at the start. The screen is
    // one row of 640 pixels after another, and right and bottom are exclusive. The about box
    // itself must not reach into this area, or the check made while it is open would fail.
    const auto tableShowsWhereItLay = [&table, covered] {
        const std::vector<std::uint32_t> now = Screen();
        for (int y = covered.Top; y < covered.Bottom; ++y) {
            for (int x = covered.Left; x < covered.Right; ++x) {
                const auto i = static_cast<std::size_t>(y * 640 + x);
                if (now[i] != table[i]) {
                    return false;
                }
            }
        }
        return true;
    };
    // The order matters: the dialog opens with the cover still there, the flag is checked, the
    // cover is destroyed, and a second idle pass lets the uncovered table be painted before it is
    // compared.
    Idle();
    Then([cover] {
        EXPECT_EQ(table::Modal.SavedScreenCovered, 1);
        platform::DestroyWindow(cover);
    });
    Idle();
    Then([&] { EXPECT_TRUE(tableShowsWhereItLay()) << "while the dialog waits"; });
    ClickControl(About, 103);
    dialogs::ShowAboutBox();
    EXPECT_TRUE(tableShowsWhereItLay()) << "after the dialog";
}

TEST_F(GameDialogs, RetrieveAndSaveConfig) {
    // Opening the file for writing does not create its directory. The stream is a temporary, so
    // the text is written and the file closed before the menu item reads it.
    std::filesystem::create_directories(platform::SettingsDirectory());
    std::ofstream(platform::SettingsDirectory() / "Ruxo!.ini") << "[Ruxo!]\nMinimum=5\nWorking=1\n";
    // Unlike the configuration dialog, retrieving the settings starts no new game, so this cash
    // must survive.
    rules::TableState.Cash = 640;
    ChooseItem(shell::RetrieveConfigItem);
    EXPECT_EQ(rules::TableState.MinimumBet, 5);
    // The file has no Cash line, so the starting cash becomes 100.
    EXPECT_EQ(rules::TableState.StartingCash, 100);
    EXPECT_EQ(rules::TableState.Cash, 640);
    EXPECT_TRUE(platform::IsMenuItemChecked(table::Table.TableMenuBar, shell::BetsWorkOnComeItem));

    rules::TableState.OddsMultiple = 3;
    ChooseItem(shell::SaveConfigItem);
    // Saving into an existing file keeps the lines already there in their places and appends the
    // missing keys, so the order differs from that of a new file.
    EXPECT_EQ(SettingsFileText(), "[Ruxo!]\nMinimum=5\nWorking=1\nCash=100\nOdds=3\nSound=1\n");
}

TEST_F(GameDialogs, HelpOpensAtTheIndexOfTheHelpFile) {
    ChooseItem(shell::HelpItem);
    const platform::detail::HelpView view = platform::detail::CurrentHelpView();
    // Must hold before the layout is used below: without a help window there would be no lines to
    // walk through.
    ASSERT_NE(view.Window, platform::WindowHandle{});
    EXPECT_EQ(view.TopLine, 0);
    std::vector<std::string> index;
    for (const platform::detail::HelpLine& line : view.Layout->Lines) {
        if (line.Kind == platform::detail::HelpLine::Type::IndexEntry) {
            index.push_back(line.Text);
        }
    }
    // Stops the test here if entries are missing, since front and back of an empty list are
    // undefined.
    ASSERT_GE(index.size(), 10u) << "the help file was not found or has lost its topics";
    EXPECT_EQ(index.front(), "Welcome to RUXO!");
    EXPECT_EQ(index.back(), "The house edge");
    Screenshot("help_index");
}

} // namespace
