// The soak: random clicks, rolls, menu choices, typing and dialog answers, each followed by the
// checks of soak_invariants.cpp, for as many input events as asked.
#include "tests/soak/soak_driver.h"

#include "betting/bet_flows.h"
#include "dialogs/dialog_ids.h"
#include "layout/region_table.h"
#include "platform/config/settings_file.h"
#include "platform/controls/dialog.h"
#include "platform/gui/backend_link.h"
#include "platform/gui/detail/message_queue.h"
#include "platform/gui/menu.h"
#include "platform/gui/message.h"
#include "platform/gui/window.h"
#include "platform/headless/headless_backend.h"
#include "platform/help/help_viewer.h"
#include "rules/bet_catalogue.h"
#include "rules/dice.h"
#include "settings/table_settings.h"
#include "shell/bet_tip.h"
#include "shell/menu_bar.h"
#include "shell/program_reset.h"
#include "shell/start_program.h"
#include "shell/table_services.h"
#include "table/table_window.h"
#include "tests/soak/soak_invariants.h"
#include "tests/support/headless_player.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace soak {
namespace {

using platform::InputEvent;
using platform::Key;
using platform::LetterKey;
using platform::Point;
using platform::Rect;
namespace Button = platform::Button;
namespace Modifier = platform::Modifier;

using dialogs::AboutDialogNumber;
using dialogs::BetAmountDialogNumber;
using dialogs::ConfigurationDialogNumber;
using dialogs::ResultsDialogNumber;
using dialogs::WinnerDialogNumber;
namespace AboutControl = dialogs::AboutControl;
namespace BetAmountControl = dialogs::BetAmountControl;
namespace ConfigurationControl = dialogs::ConfigurationControl;
namespace ResultsControl = dialogs::ResultsControl;
namespace WinnerControl = dialogs::WinnerControl;
using shell::ExitItem;
using shell::HelpItem;
using shell::RetrieveConfigItem;
// A dialog or alert that stays up this many steps is taken to be one that cannot be closed.
constexpr int StuckLimit = 2000;
constexpr std::size_t ActionLogLength = 24;
constexpr int SettlingMoves = 3;

// A menu reached from the keyboard: Alt and its title letter, then the letter of an item. Only
// mnemonics that are unique in their menu are used; the rest are chosen by number. "&Exit" is
// never chosen: it would end the run.
struct KeyboardMenu {
    char Title;
    std::string_view Items;
};
constexpr std::array<KeyboardMenu, 5> KeyboardMenus = {{
    {'G', "NCSR"},
    {'A', "DB"},
    {'P', "PDCFISENTBH"},
    {'O', "FHWTSEVAC"},
    {'D', "PFISENT456891"},
}};

// Amounts a player might type into the bet amount dialog, and now and then odd ones.
constexpr std::array<std::string_view, 10> TypedAmounts = {"5",  "25",  "100", "1",   "12.75",
                                                           "10", "2e1", "$25", "  7", "6"};
constexpr std::array<std::string_view, 8> OddAmounts = {"0",           "-5",         "ten", "",
                                                        "99999999999", "2147483647", "1e9", "-2147483648"};

class Driver {
public:
    Driver(const SoakOptions& options, platform::headless::HeadlessBackend& backend)
        : Options(options), Backend(backend), Random(options.Seed) {}

    void Next();

private:
    // ---- input ------------------------------------------------------------------------
    void Queue(const InputEvent& event) {
        Backend.Queue(event);
        ++Fed;
    }
    void MoveTo(Point screen) {
        InputEvent event;
        event.Kind = InputEvent::Type::PointerMove;
        event.Position = screen;
        Queue(event);
        Pointer = screen;
    }
    void PressButton(Point screen, std::uint32_t button, bool down) {
        MoveTo(screen);
        InputEvent event;
        event.Kind = down ? InputEvent::Type::ButtonDown : InputEvent::Type::ButtonUp;
        event.Position = screen;
        event.ChangedButton = button;
        Queue(event);
    }
    void Click(Point screen, std::uint32_t button = Button::Left) {
        PressButton(screen, button, true);
        PressButton(screen, button, false);
    }
    void TapKey(platform::Key key, std::uint8_t modifiers = 0) {
        for (auto kind : {InputEvent::Type::KeyDown, InputEvent::Type::KeyUp}) {
            InputEvent event;
            event.Kind = kind;
            event.KeyCode = key;
            event.Modifiers = modifiers;
            Queue(event);
        }
    }
    void AltLetter(char letter) {
        InputEvent event;
        event.Kind = InputEvent::Type::KeyDown;
        event.KeyCode = Key::Alt;
        event.Modifiers = Modifier::Alt;
        Queue(event);
        TapKey(LetterKey(letter), Modifier::Alt);
        event.Kind = InputEvent::Type::KeyUp;
        event.Modifiers = 0;
        Queue(event);
    }
    void Type(std::string_view text) {
        for (char c : text) {
            const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
            const bool hasKey = (upper >= 'A' && upper <= 'Z') || (upper >= '0' && upper <= '9');
            const platform::Key key = c == ' ' ? Key::Space : hasKey ? LetterKey(upper) : Key::None;
            InputEvent event;
            event.Kind = InputEvent::Type::KeyDown;
            event.KeyCode = key;
            Queue(event);
            event.Kind = InputEvent::Type::Text;
            event.Text = std::string(1, c);
            Queue(event);
            event.Kind = InputEvent::Type::KeyUp;
            event.Text.clear();
            Queue(event);
        }
    }
    void Signal(InputEvent::Type kind) {
        InputEvent event;
        event.Kind = kind;
        Queue(event);
    }
    // A menu item chosen by its number, as the bar itself would post it. The pointer move
    // after it hands control back to the program before the next check.
    void ChooseItem(int item) {
        // Only what a player could choose: a grey item stays where it is.
        if (!platform::IsMenuItemEnabled(table::Table.TableMenuBar, item))
            return;
        platform::Message message;
        message.Window = table::Table.TableWindow;
        message.Kind = platform::MessageKind::Command;
        message.CommandId = item;
        // By the time it comes (the impatient player's input may still be waiting) the bar must
        // still be one a player could choose from: no menu open over it, no dialog holding it.
        Backend.Run([message, item] {
            if (!platform::IsMenuOpen() && platform::IsWindowEnabled(table::Table.TableWindow) &&
                platform::IsMenuItemEnabled(table::Table.TableMenuBar, item))
                platform::PostMessage(message);
        });
        ++Fed;
        MoveTo(Pointer);
    }
    // Most steps wait long enough that two clicks do not make a double click.
    void Pause() {
        if (Chance(Options.Impatient ? 0.3 : 0.9))
            Backend.Wait(std::chrono::milliseconds(600));
    }

    // ---- randomness -------------------------------------------------------------------
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(Random); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(Random); }
    Point InsideRect(Rect r) {
        return {Uniform(r.Left, std::max(r.Left, r.Right - 1)),
                Uniform(r.Top, std::max(r.Top, r.Bottom - 1))};
    }
    // Any row of the region table but its end marker.
    const layout::BetRegion& AnyBetRegion() {
        return layout::RegionTable[static_cast<std::size_t>(
            Uniform(0, static_cast<int>(layout::RegionTable.size()) - 2))];
    }
    Point TablePoint(int x, int y) { return platform::ClientToScreen(table::Table.TableWindow, {x, y}); }
    // Anywhere in the client area. The two draws sit in a braced list, which takes them in order;
    // in a call's arguments the order would be the compiler's, and a seed would not replay alike.
    Point AnyTablePoint(int clientHeight) {
        const Point p{Uniform(0, 639), Uniform(0, clientHeight - 1)};
        return TablePoint(p.X, p.Y);
    }
    Point AnywhereOnScreen() {
        const platform::ScreenImage screen = platform::CurrentScreen();
        return {Uniform(0, screen.Width - 1), Uniform(0, screen.Height - 1)};
    }
    Point ControlPoint(int dialog, int id) { return InsideRect(player::ControlRect(dialog, id)); }

    // ---- what a player does -----------------------------------------------------------
    void PlayTable();
    void ChooseFromKeyboard();
    void EditSettingsByHand();
    void AnswerDialog(int dialog, bool mustClose);
    void AnswerAlert(bool mustClose);
    void NoiseKey();

    // Each step is logged with the money and the point it started from.
    void Log(const std::string& text) {
        Actions.push_back("[cash " + std::to_string(Previous.Money - Previous.Table) + ", table " +
                          std::to_string(Previous.Table) + ", point " + std::to_string(Previous.Point) +
                          "] " + text);
        if (Actions.size() > ActionLogLength)
            Actions.pop_front();
    }
    [[noreturn]] void Fail(const std::string& fault);
    void Finish();
    void WaitForEnd(int polls);

    const SoakOptions Options;
    platform::headless::HeadlessBackend& Backend;
    std::mt19937_64 Random;
    std::uint64_t Fed = 0;
    std::uint64_t Checks = 0;
    std::uint64_t Rolls = 0;
    std::map<int, std::uint64_t> DialogsSeen;
    std::uint64_t Alerts = 0;
    std::uint64_t TipSteps = 0;
    std::uint64_t BusySteps = 0; // steps begun while the program was not waiting for input
    int StuckSteps = 0;
    bool Started = false;
    Snapshot Previous;
    Snapshot Resting; // the last step without a dialog or alert
    Point Pointer;
    std::deque<std::string> Actions;
};

void Driver::Next() {
    // Each step waits until the program has taken every message the one before it made and is
    // not in a roll, so that a step never lands in the middle of another (a command posted while
    // a roll is still due). With nothing pending the look pumps an empty script: it changes
    // nothing. The impatient player goes on a moment later whatever the program is doing.
    // Before the close request even the impatient player lets the program come to rest: a
    // dialog that its last steps open would refuse it.
    const bool busy = platform::WaitForMessage(std::chrono::milliseconds(0)) || Backend.ToneSounding();
    if (Options.Impatient && Fed < Options.Events) {
        Backend.Wait(std::chrono::milliseconds(Uniform(1, 60)));
        BusySteps += busy ? 1 : 0;
    } else if (busy) {
        // A moment passes before the next look, so that a roll's tone waiting on the clock ends.
        Backend.Wait(std::chrono::milliseconds(1));
        InputEvent nothing;
        nothing.Kind = InputEvent::Type::Text;
        Backend.Queue(nothing);
        Backend.Run([this] { Next(); });
        return;
    }
    const Snapshot now = TakeSnapshot();
    if (Started) {
        if (std::string fault = CheckInvariants(Previous, now); !fault.empty())
            Fail(fault);
        Rolls += now.Rolls >= Previous.Rolls ? now.Rolls - Previous.Rolls : now.Rolls;
        if (now.OpenDialog >= 0 && now.OpenDialog != Previous.OpenDialog)
            ++DialogsSeen[now.OpenDialog];
        if (now.AlertOpen && !Previous.AlertOpen)
            ++Alerts;
        TipSteps += now.TipUp ? 1 : 0;
    }
    const bool modal = now.OpenDialog >= 0 || now.AlertOpen;
    // A bet tip lies on the table's picture by design; so does an open menu.
    if (!modal && !busy && !platform::detail::IsTracking() && shell::ShownTipLines().empty() &&
        !platform::IsWindowMinimized(table::Table.TableWindow)) {
        if (std::string fault = CheckTablePicture(); !fault.empty())
            Fail(fault);
    }
    if (!modal) {
        const bool wasModal = Previous.OpenDialog >= 0 || Previous.AlertOpen;
        if (Started && wasModal) {
            if (std::string fault = CheckNothingLeft(Resting, now); !fault.empty())
                Fail(fault);
        }
        Resting = now;
    }
    Started = true;
    ++Checks;
    Previous = now;

    StuckSteps = modal ? StuckSteps + 1 : 0;
    if (StuckSteps > StuckLimit)
        Fail("the same dialog or alert stayed up for " + std::to_string(StuckLimit) + " steps");

    const bool closing = Fed >= Options.Events;
    if (now.OpenDialog >= 0) {
        AnswerDialog(now.OpenDialog, closing);
    } else if (now.AlertOpen) {
        AnswerAlert(closing);
    } else if (platform::detail::IsTracking()) {
        Log("escape from the menu");
        TapKey(Key::Escape);
    } else if (platform::IsWindowMinimized(table::Table.TableWindow)) {
        Log("restore");
        Signal(InputEvent::Type::Restored);
    } else if (platform::ActiveWindow() == 0) {
        Log("focus back");
        Signal(InputEvent::Type::FocusGained);
    } else if (platform::ActiveWindow() != table::Table.TableWindow && (closing || Chance(0.6))) {
        Log("escape from the help viewer");
        TapKey(Key::Escape);
    } else if (closing) {
        Finish();
        return;
    } else {
        PlayTable();
    }
    // A few polls more, so that what the step started (a roll, a click flow) has begun before the
    // next check: a menu command posted by number must not wait in the queue for a dialog.
    for (int i = 0; i < SettlingMoves; ++i)
        MoveTo(Pointer);
    // Now and then the pointer moves onto a bet and rests long enough for its tip; the move to
    // the same place after the rest lets the program look once more before the next check.
    if (Chance(0.1)) {
        const layout::BetRegion& region = AnyBetRegion();
        const Point inside{Uniform(region.Left + 1, std::max(region.Left + 1, region.Right - 1)),
                           Uniform(region.Top + 1, std::max(region.Top + 1, region.Bottom - 1))};
        const Point p = TablePoint(inside.X, inside.Y);
        Log("rest at " + std::to_string(p.X) + "," + std::to_string(p.Y));
        MoveTo(p);
        Backend.Wait(std::chrono::milliseconds(700));
        MoveTo(p);
    }
    Backend.Run([this] { Next(); });
}

void Driver::PlayTable() {
    const int clientHeight = platform::ClientSize(table::Table.TableWindow).Height;
    const int choice = Uniform(0, 99);
    Pause();
    if (choice < 16) {
        const Point p{Uniform(0, 639), Uniform(0, clientHeight - 1)};
        Log("click at " + std::to_string(p.X) + "," + std::to_string(p.Y));
        Click(TablePoint(p.X, p.Y));
    } else if (choice < 36) {
        const layout::BetRegion& region = AnyBetRegion();
        const Point p = InsideRect({region.Left, region.Top, region.Right + 1, region.Bottom + 1});
        Log("click on " + std::string(region.Name) + " at " + std::to_string(p.X) + "," +
            std::to_string(p.Y));
        Click(TablePoint(p.X, p.Y));
    } else if (choice < 50) {
        // Clearing and the small chips most often, so that the chip amount stays within the cash.
        static constexpr std::array<int, 10> rackX = {60, 60, 60, 100, 100, 130, 130, 150, 180, 91};
        const int x =
            Chance(0.9) ? rackX[static_cast<std::size_t>(Uniform(0, rackX.size() - 1))] : Uniform(0, 639);
        const int y = Uniform(betting::ChipRackTop, clientHeight - 1);
        Log("rack click at " + std::to_string(x) + "," + std::to_string(y));
        Click(TablePoint(x, y));
    } else if (choice < 63) {
        const Point p{Uniform(0, 639), Uniform(0, clientHeight - 1)};
        Log("right click at " + std::to_string(p.X) + "," + std::to_string(p.Y));
        Click(TablePoint(p.X, p.Y), Button::Right);
    } else if (choice < 65) {
        const Point p = AnyTablePoint(clientHeight);
        Log("double click");
        Click(p);
        Click(p);
    } else if (choice < 68) {
        const Point from = AnyTablePoint(clientHeight);
        const Point to = AnyTablePoint(clientHeight);
        Log("drag");
        PressButton(from, Button::Left, true);
        MoveTo(to);
        PressButton(to, Button::Left, false);
    } else if (choice < 70) {
        const Point p = AnyTablePoint(clientHeight);
        Log("right and left held together");
        PressButton(p, Button::Right, true);
        PressButton(p, Button::Left, true);
        const bool rightFirst = Chance(0.5);
        PressButton(p, rightFirst ? Button::Right : Button::Left, false);
        PressButton(p, rightFirst ? Button::Left : Button::Right, false);
    } else if (choice < 82) {
        // Bets and odds often, the commands of the bar now and then, the rest rarely.
        int item = 0;
        if (Chance(0.75)) {
            static constexpr std::array<int, 37> bets = {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 30, 31,
                                                         32, 33, 36, 37, 38, 39, 40, 41, 42, 43, 44, 47, 48,
                                                         49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59};
            item = bets[static_cast<std::size_t>(Uniform(0, static_cast<int>(bets.size()) - 1))];
        } else {
            do {
                item = Uniform(0, 64);
            } while (item == ExitItem || (item == HelpItem && !Chance(0.1)));
        }
        Log("menu item " + std::to_string(item));
        ChooseItem(item);
    } else if (choice < 90) {
        ChooseFromKeyboard();
    } else if (choice < 94) {
        NoiseKey();
    } else if (choice < 96) {
        const int wait = Uniform(1, 3000);
        Log("wait " + std::to_string(wait) + " ms");
        Backend.Wait(std::chrono::milliseconds(wait));
        MoveTo(Pointer);
    } else if (choice < 97) {
        if (Chance(0.5)) {
            Log("minimise");
            Signal(InputEvent::Type::Minimized);
        } else {
            Log("another application takes the focus");
            Signal(InputEvent::Type::FocusLost);
        }
    } else if (choice < 98) {
        if (Chance(0.5)) {
            EditSettingsByHand();
        } else {
            // Type-ahead: a menu item chosen the moment the right button comes up, so that its
            // command may wait in the queue while the roll opens a winner dialog.
            const int item = Uniform(rules::BetOfSlot(&rules::BetLedger::PassLine).MenuItem,
                                     rules::BetOfSlot(&rules::BetLedger::BigEight).MenuItem);
            const Point p = AnyTablePoint(clientHeight);
            Log("right click and at once menu item " + std::to_string(item));
            PressButton(p, Button::Right, true);
            PressButton(p, Button::Right, false);
            ChooseItem(item);
        }
    } else {
        const Point p = AnywhereOnScreen();
        Log("click on the screen at " + std::to_string(p.X) + "," + std::to_string(p.Y));
        // Clicks on the caption or its boxes could close or move the table: keep to the client.
        const Rect client = platform::WindowClientRect(table::Table.TableWindow);
        if (client.Contains(p))
            Click(p, Chance(0.5) ? Button::Left : Button::Middle);
        else
            MoveTo(p);
    }
}

void Driver::ChooseFromKeyboard() {
    const KeyboardMenu& menu = KeyboardMenus[static_cast<std::size_t>(Uniform(0, KeyboardMenus.size() - 1))];
    if (menu.Title != 'G' && Chance(0.3)) {
        // Up and down stay inside the pop-up, which holds no "&Exit" outside the game menu.
        const int steps = Uniform(0, 12);
        Log(std::string("Alt+") + menu.Title + ", " + std::to_string(steps) + " x down, Enter");
        AltLetter(menu.Title);
        for (int i = 0; i < steps; ++i)
            TapKey(Chance(0.8) ? Key::Down : Key::Up);
        TapKey(Key::Enter);
    } else {
        const char item =
            menu.Items[static_cast<std::size_t>(Uniform(0, static_cast<int>(menu.Items.size()) - 1))];
        Log(std::string("Alt+") + menu.Title + ", " + item);
        AltLetter(menu.Title);
        TapKey(LetterKey(item));
    }
}

void Driver::EditSettingsByHand() {
    static constexpr std::array<int, 7> cash = {100, 500, 1000, 0, 7, 65535, 1000};
    static constexpr std::array<int, 6> odds = {1, 2, 3, 0, 9, 255};
    static constexpr std::array<int, 7> minimum = {1, 2, 5, 10, 0, 3, 250};
    const auto pick = [this](const auto& values) {
        return values[static_cast<std::size_t>(Uniform(0, static_cast<int>(values.size()) - 1))];
    };
    std::ofstream file(platform::SettingsDirectory() / std::string(settings::SettingsFileName));
    file << "[Ruxo!]\nCash=" << pick(cash) << "\nOdds=" << pick(odds) << "\nMinimum=" << pick(minimum)
         << "\nWorking=" << Uniform(0, 2) << "\nSound=" << Uniform(0, 1) << "\n";
    file.close();
    Log("settings file edited, then \"R&etrieve Config\"");
    ChooseItem(RetrieveConfigItem);
}

void Driver::NoiseKey() {
    static constexpr std::array<platform::Key, 12> keys = {
        Key::Enter, Key::Space, Key::Tab,       Key::Escape, Key::Left,   Key::Right,
        Key::Up,    Key::Down,  Key::Backspace, Key::Home,   Key::Delete, Key::End,
    };
    if (Chance(0.5)) {
        const platform::Key key = keys[static_cast<std::size_t>(Uniform(0, keys.size() - 1))];
        Log("key " + std::to_string(static_cast<int>(key)));
        TapKey(key, Chance(0.1) ? Modifier::Shift : 0);
    } else {
        const char c = static_cast<char>(Chance(0.5) ? Uniform('a', 'z') : Uniform('0', '9'));
        Log(std::string("typed ") + c);
        Type(std::string(1, c));
    }
}

void Driver::AnswerDialog(int dialog, bool mustClose) {
    Pause();
    const int choice = mustClose ? -1 : Uniform(0, 99);
    const auto clickControl = [&](int id) {
        Log("dialog " + std::to_string(dialog) + ": click " + std::to_string(id));
        Click(ControlPoint(dialog, id));
    };
    if (choice >= 90) {
        if (choice >= 95) {
            NoiseKey();
        } else {
            const Point p = AnywhereOnScreen();
            Log("dialog " + std::to_string(dialog) + ": click on the screen at " + std::to_string(p.X) + "," +
                std::to_string(p.Y));
            const Rect client = platform::WindowClientRect(table::Table.TableWindow);
            if (client.Contains(p) || platform::WindowOuterRect(platform::DialogWindow(dialog)).Contains(p))
                Click(p, Chance(0.8) ? Button::Left : Button::Right);
            else
                MoveTo(p);
        }
        return;
    }
    switch (dialog) {
    case WinnerDialogNumber:
        if (choice < 30) {
            clickControl(WinnerControl::Ok);
        } else if (choice < 60) {
            clickControl(Uniform(WinnerControl::Parlay, WinnerControl::TakeAll));
        } else if (choice < 80) {
            Log("winner: Enter");
            TapKey(Key::Enter);
        } else {
            // The dialog waits for every button to be up before the table takes input again.
            Log("winner: Enter with the right button held");
            PressButton(Pointer, Button::Right, true);
            TapKey(Key::Enter);
            PressButton(Pointer, Button::Right, false);
        }
        break;
    case BetAmountDialogNumber:
        if (choice < 20) {
            clickControl(BetAmountControl::Ok);
        } else if (choice < 30) {
            Log("bet amount: Enter");
            TapKey(Key::Enter);
        } else if (choice < 55) {
            const std::string_view text =
                Chance(0.9) ? TypedAmounts[static_cast<std::size_t>(Uniform(0, TypedAmounts.size() - 1))]
                            : OddAmounts[static_cast<std::size_t>(Uniform(0, OddAmounts.size() - 1))];
            Log("bet amount: typed \"" + std::string(text) + "\"");
            Type(text);
        } else if (choice < 62) {
            Log("bet amount: backspace");
            for (int i = Uniform(1, 4); i > 0; --i)
                TapKey(Key::Backspace);
        } else if (choice < 80) {
            clickControl(Uniform(BetAmountControl::OneChip, BetAmountControl::TwentyFiveChip));
        } else if (choice < 86) {
            clickControl(BetAmountControl::TakeBack);
        } else {
            Log("bet amount: Tab");
            TapKey(Key::Tab, Chance(0.3) ? Modifier::Shift : 0);
        }
        break;
    case ConfigurationDialogNumber: {
        using namespace ConfigurationControl;
        // Every choice, the sound box twice as often, and two of the group boxes.
        static constexpr std::array<int, 14> choices = {
            Cash100,  Cash500,  Cash1000,  SingleOdds, DoubleOdds, TripleOdds, Minimum1,
            Minimum2, Minimum5, Minimum10, Sound,      Sound,      CashBox,    MinimumBox};
        if (choice < 0) {
            clickControl(Chance(0.5) ? Use : Cancel);
        } else if (choice < 15) {
            clickControl(Uniform(Use, Cancel));
        } else if (choice < 20) {
            Log("configuration: Enter");
            TapKey(Key::Enter);
        } else if (choice < 75) {
            clickControl(choices[static_cast<std::size_t>(Uniform(0, choices.size() - 1))]);
        } else {
            static constexpr std::array<platform::Key, 5> keys = {Key::Tab, Key::Space, Key::Down, Key::Up,
                                                                  Key::Right};
            const platform::Key key = keys[static_cast<std::size_t>(Uniform(0, keys.size() - 1))];
            Log("configuration: key " + std::to_string(static_cast<int>(key)));
            TapKey(key);
        }
        break;
    }
    case ResultsDialogNumber:
    case AboutDialogNumber: {
        const int ok = dialog == ResultsDialogNumber ? ResultsControl::Ok : AboutControl::Ok;
        if (choice < 45) {
            clickControl(ok);
        } else if (choice < 80) {
            Log("dialog " + std::to_string(dialog) + ": Enter");
            TapKey(Key::Enter);
        } else {
            Log("dialog " + std::to_string(dialog) + ": Tab");
            TapKey(Key::Tab);
        }
        break;
    }
    default:
        // A dialog this player has no play of its own for is taken down as the headless player does.
        if (const player::GameDialog* known = player::FindDialog(dialog))
            clickControl(known->Close);
        else
            Fail("dialog " + std::to_string(dialog) + " is not one the game opens");
    }
}

void Driver::AnswerAlert(bool mustClose) {
    Pause();
    const platform::WindowHandle box = player::AlertUp();
    const platform::WindowHandle button = player::AlertButton();
    if (button == 0)
        Fail("an alert without its \"  OK  \" button");
    const int choice = mustClose ? 0 : Uniform(0, 99);
    if (choice < 40) {
        Log("alert: click OK");
        Click(InsideRect(platform::WindowOuterRect(button)));
    } else if (choice < 70) {
        Log("alert: Enter");
        TapKey(Key::Enter);
    } else if (choice < 80) {
        Log("alert: Space");
        TapKey(Key::Space);
    } else if (choice < 90) {
        const Point p = AnywhereOnScreen();
        Log("alert: click on the screen at " + std::to_string(p.X) + "," + std::to_string(p.Y));
        const Rect client = platform::WindowClientRect(table::Table.TableWindow);
        if (client.Contains(p) || platform::WindowOuterRect(box).Contains(p))
            Click(p, Chance(0.7) ? Button::Left : Button::Right);
        else
            MoveTo(p);
    } else {
        NoiseKey();
    }
}

void Driver::Fail(const std::string& fault) {
    std::fprintf(stderr, "soak seed %llu: FAILED after %llu events (%llu checks): %s\n",
                 static_cast<unsigned long long>(Options.Seed), static_cast<unsigned long long>(Fed),
                 static_cast<unsigned long long>(Checks), fault.c_str());
    std::fprintf(stderr, "state: %s\nlast steps, oldest first:\n", DescribeState().c_str());
    for (const std::string& action : Actions)
        std::fprintf(stderr, "  %s\n", action.c_str());
    if (!Options.FailureScreenshot.empty() && Backend.SaveScreenshot(Options.FailureScreenshot))
        std::fprintf(stderr, "screenshot: %s\n", Options.FailureScreenshot.string().c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

void Driver::Finish() {
    std::string dialogs;
    for (const auto& [number, count] : DialogsSeen)
        dialogs += " " + std::to_string(number) + ":" + std::to_string(count);
    const std::string busy =
        Options.Impatient ? ", " + std::to_string(BusySteps) + " steps while the program was busy" : "";
    std::printf(
        "soak seed %llu: %llu events, %llu checks, %llu rolls, %llu alerts, dialogs%s, %llu steps with a bet "
        "tip%s: every check held\n",
        static_cast<unsigned long long>(Options.Seed), static_cast<unsigned long long>(Fed),
        static_cast<unsigned long long>(Checks), static_cast<unsigned long long>(Rolls),
        static_cast<unsigned long long>(Alerts), dialogs.c_str(), static_cast<unsigned long long>(TipSteps),
        busy.c_str());
    std::fflush(stdout);
    Signal(InputEvent::Type::QuitRequest);
    WaitForEnd(0);
}

// The close request must end the program within a few polls; if it goes on polling, that is a fault.
void Driver::WaitForEnd(int polls) {
    constexpr int pollLimit = 100;
    if (polls > pollLimit)
        Fail("the close request did not end the program");
    Backend.Run([this, polls] {
        MoveTo(Pointer);
        WaitForEnd(polls + 1);
    });
}

} // namespace

void RunSoak(const SoakOptions& options) {
    std::mt19937_64 start(options.Seed ^ 0x5eed);
    // The time of day seeds the dice, as a real start does.
    const auto timeOfDay =
        std::chrono::milliseconds(std::uniform_int_distribution<long>(0, 86'399'999)(start));
    // The same reset the tests run between cases, so the soak starts from exactly their state.
    shell::ResetProgram();
    platform::headless::HeadlessBackend& backend = platform::headless::InstallHeadlessBackend(timeOfDay);
    platform::SetSettingsDirectory(options.SettingsDirectory);
    if (!options.HelpDirectory.empty())
        platform::SetHelpDirectory(options.HelpDirectory);
    static Driver driver(options, backend);
    backend.Run([] { driver.Next(); });
    shell::InstallTableServices();
    rules::SeedGenerator();
    shell::StartProgram();
}

} // namespace soak
