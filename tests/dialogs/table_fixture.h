// The whole table on the headless backend, and a player's steps that wait for the dialogs they answer.
#pragma once

#include "dialogs/dialog_ids.h"
#include "platform/config/settings_file.h"
#include "platform/controls/dialog.h"
#include "platform/gfx/detail/screen.h"
#include "platform/gui/message.h"
#include "platform/gui/window.h"
#include "platform/headless/headless_backend.h"
#include "render/bitmap_set.h"
#include "render/table_repaint.h"
#include "rules/table_state.h"
#include "shell/command_dispatch.h"
#include "shell/table_window_setup.h"
#include "table/event_poll.h"
#include "table/table_window.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/headless_player.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace dialogs_test {

class TableWindowTest : public shell_test::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // One folder per process: another checkout may run the same tests at the same time.
        settingsDirectory_ = std::filesystem::temp_directory_path() /
                             ("ruxo-dialogs-" + std::to_string(getpid()) + "-" +
                              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(settingsDirectory_);
        platform::SetSettingsDirectory(settingsDirectory_);
        rules::TableState.Cash = rules::TableState.StartingCash;
        render::LoadBitmaps();
        shell::CreateTableWindow();
        table::InstallEventHandlers(
            {.MenuCommand = shell::DispatchCommand, .Default = render::DefaultEventHandler});
        Drain();
    }
    void TearDown() override {
        ProgramTest::TearDown();
        std::filesystem::remove_all(settingsDirectory_);
    }

    // Polls until the script has run out and nothing is pending.
    void Drain() {
        for (int turn = 0; turn < 10000; ++turn) {
            if (!platform::WaitForMessage(std::chrono::milliseconds(0)) && Headless->ScriptDone()) {
                return;
            }
            table::PollEvent();
        }
        FAIL() << "the event queue never ran dry";
    }

    // A command to the window, queued as a menu item or a dialog's Enter queues it.
    static void PostCommand(platform::WindowHandle window, int id) {
        platform::Message command;
        command.Window = window;
        command.Kind = platform::MessageKind::Command;
        command.CommandId = id;
        platform::PostMessage(command);
    }
    // The menu item as the menu bar sends it; the command and its dialogs run inside the poll.
    void ChooseItem(int item) {
        PostCommand(table::Table.TableWindow, item);
        Drain();
    }

    // The table window's client point on the screen.
    static platform::Point OnTable(int x, int y) {
        return platform::ClientToScreen(table::Table.TableWindow, {x, y});
    }

    // The player's steps, taken one after the other as the program asks for input: each step
    // runs once everything the one before it queued has been fed in, so a dialog opened by the
    // code under test is up when the step that clicks in it comes.
    void Step(std::function<void()> action) {
        const bool idle = steps_.empty();
        steps_.push_back(std::move(action));
        if (idle) {
            Headless->Run([this] { NextStep(); });
        }
    }
    void ClickControl(int dialog, int id) {
        Step([this, dialog, id] {
            ASSERT_NE(platform::ControlHandle(dialog, id), platform::WindowHandle{})
                << "dialog " << dialog << " control " << id;
            Headless->Click(player::ControlCentre(dialog, id));
        });
    }
    void ClickControls(int dialog, const std::vector<int>& ids) {
        for (const int id : ids) {
            ClickControl(dialog, id);
        }
    }
    // The player's answers to the game's dialogs, as the headless player gives them.
    void AnswerWinner(player::WinnerChoice choice) {
        ClickControls(dialogs::WinnerDialogNumber, player::WinnerAnswer(choice));
    }
    void AnswerBetAmount(const std::string& typed, bool takeBack = false) {
        Type(typed);
        ClickControls(dialogs::BetAmountDialogNumber, player::BetAmountAnswer(takeBack));
    }
    void AnswerConfiguration(const player::ConfigurationChoice& choice) {
        ClickControls(dialogs::ConfigurationDialogNumber, player::ConfigurationAnswer(choice));
    }
    void Then(std::function<void()> check) { Step(std::move(check)); }
    void Type(std::string text) {
        Step([this, text] { Headless->TypeText(text); });
    }
    void Press(platform::Key key) {
        Step([this, key] { Headless->PressKey(key); });
    }
    // Lets the program take what is pending (a repaint, say) before the next step.
    void Idle() {
        Step([this] { Headless->MovePointer(OnTable(630, 470)); });
    }
    // A step that waits for ready(): until then each turn feeds an empty piece of text, which
    // brings no message. An alert throws away the input that comes before it is up, and a closing
    // dialog looks at the buttons, which takes the next step early.
    void StepWhen(std::function<bool()> ready, std::function<void()> action) {
        Step(Awaiting{this, std::move(ready), std::move(action), 0});
    }
    // Takes down the next alert with Enter, noting its caption.
    void AnswerAlert() {
        StepWhen(
            [] {
                const platform::WindowHandle box = player::AlertUp();
                return box != 0 && platform::ActiveWindow() == box;
            },
            [this] {
                Alerts.push_back(player::ReadAlert()->Heading);
                Screenshot("alert_" + Alerts.back());
                Headless->PressKey(platform::Key::Enter);
            });
    }

    static std::vector<std::uint32_t> Screen() {
        const auto pixels = platform::detail::ScreenPixels();
        return {pixels.begin(), pixels.end()};
    }

    // The smallest rectangle holding every pixel that differs between two screens.
    static platform::Rect Difference(const std::vector<std::uint32_t>& a,
                                     const std::vector<std::uint32_t>& b) {
        platform::Rect r{640, 480, 0, 0};
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                const auto i = static_cast<std::size_t>(y * 640 + x);
                if (a[i] != b[i]) {
                    r = {std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1),
                         std::max(r.Bottom, y + 1)};
                }
            }
        }
        return r.Empty() ? platform::Rect{} : r;
    }

    static platform::Colour ScreenAt(platform::Point p) {
        const std::uint32_t pixel =
            platform::detail::ScreenPixels()[static_cast<std::size_t>(p.Y * 640 + p.X)];
        return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                static_cast<std::uint8_t>(pixel)};
    }

    // With RUXO_SCREENSHOTS set to a folder, the screen at 1x and 2x, to look at.
    void Screenshot(const std::string& name) const {
        const char* folder = std::getenv("RUXO_SCREENSHOTS");
        if (folder == nullptr) {
            return;
        }
        Headless->SaveScreenshot(std::filesystem::path(folder) / (name + ".png"), 1);
        Headless->SaveScreenshot(std::filesystem::path(folder) / (name + "@2x.png"), 2);
    }

    std::vector<std::string> Alerts; // captions of the alerts answered, in order

private:
    struct Awaiting {
        TableWindowTest* Test;
        std::function<bool()> Ready;
        std::function<void()> Action;
        int Turns;
        void operator()() {
            if (Ready()) {
                Action();
                return;
            }
            ASSERT_LT(Turns, 1000) << "the awaited window never came";
            platform::InputEvent nothing;
            nothing.Kind = platform::InputEvent::Type::Text;
            Test->Headless->Queue(nothing);
            Test->steps_.push_front(Awaiting{Test, Ready, Action, Turns + 1});
        }
    };

    void NextStep() {
        if (steps_.empty()) {
            return;
        }
        std::function<void()> action = std::move(steps_.front());
        steps_.pop_front();
        action();
        if (!steps_.empty()) {
            Headless->Run([this] { NextStep(); });
        }
    }

    std::deque<std::function<void()>> steps_;
    std::filesystem::path settingsDirectory_;
};

} // namespace dialogs_test
