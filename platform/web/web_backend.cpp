// The browser backend's C++ half: input taken from the page's queue, the screen turned into
// canvas bytes, and the waits handed to the page (platform/web/web_backend.js holds the rest).
#include "platform/web/web_backend.h"

#include "platform/access/accessible_view.h"
#include "platform/core/detail/tick_clock.h"
#include "platform/gfx/scaled_copy.h"
#include "platform/gui/backend_link.h"
#include "platform/gui/message.h"
#include "platform/web/key_map.h"
#include "platform/web/wall_clock.h"

#include <algorithm>
#include <chrono>
#include <emscripten/emscripten.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The page's side, in web_backend.js. ruxo_web_wait, ruxo_web_park and the two settings calls
// suspend the program until the page wakes it again.
extern "C" {
void ruxo_web_start(const std::uint32_t* icon, int iconSize);
void ruxo_web_present(const std::uint32_t* rgba, int rgbaWidth, int rgbaHeight, int left, int top, int width,
                      int height);
int ruxo_web_peek_event(std::int32_t* fields);
void ruxo_web_take_event(char* text, int capacity);
void ruxo_web_wait(int milliseconds);
void ruxo_web_park();
void ruxo_web_tone(int frequency, double seconds);
void ruxo_web_set_title(const char* title);
void ruxo_web_set_cursor(int hourglass);
void ruxo_web_copy(const char* text);
void ruxo_web_show_fatal(const char* message);
void ruxo_web_end();
int ruxo_web_load_kept_file(const char* path);
int ruxo_web_keep_file(const char* path);
void ruxo_web_describe(const char* description);
void ruxo_web_say(int channel, const char* text);
}

namespace platform::web {

namespace {

// What the page's queue holds, numbered as web_backend.js numbers it.
enum class PageEvent : int {
    None,
    Move,
    ButtonDown,
    ButtonUp,
    Wheel,
    KeyDown,
    KeyUp,
    Paste,
    FocusLost,
    FocusGained,
    Resize,       // the canvas's own pixels are now X by Y
    ChooseItem,   // the page's menu item: Detail is its command
    PressControl, // the page's button, check box or radio button: Detail is the control
    FocusControl, // the page's control took the focus: Detail is the control
};

// The fields of a page event, as ruxo_web_peek_event fills them.
enum Field { Kind, X, Y, Detail, Shift, Control, Alt, TextBytes, FieldCount };

// A program that only looks for input, never waiting, still lets the page run this often.
constexpr std::chrono::milliseconds YieldEvery{25};
// The longest single wait handed to the page, a day: longer ones are waits without end.
constexpr long long LongestWait = 86'400'000;

class WebBackend final : public Backend {
public:
    WebBackend(std::span<const std::uint32_t> icon, int iconSize) : Canvas(ScreenWidth * ScreenHeight) {
        const bool hasIcon = iconSize > 0 && icon.size() >= static_cast<std::size_t>(iconSize) * iconSize;
        ruxo_web_start(hasIcon ? icon.data() : nullptr, hasIcon ? iconSize : 0);
        LastYield = std::chrono::steady_clock::now();
    }

    void Pump(std::chrono::milliseconds maxWait) override {
        if (FeedPending()) {
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        int wait = 0;
        if (maxWait.count() <= 0) {
            if (now - LastYield < YieldEvery) {
                return;
            }
        } else if (maxWait == UntilInput || maxWait.count() > LongestWait) {
            wait = -1;
        } else {
            wait = static_cast<int>(maxWait.count());
        }
        // The page's accessible copy of the menus and dialogs catches up while the program rests.
        Describe();
        ruxo_web_wait(wait);
        LastYield = std::chrono::steady_clock::now();
        FeedPending();
    }

    void Present(const ScreenImage& screen) override {
        const Rect changed = Intersect(screen.Changed, {0, 0, ScreenWidth, ScreenHeight});
        if (screen.Width != ScreenWidth || screen.Height != ScreenHeight ||
            screen.Pixels.size() < static_cast<std::size_t>(ScreenWidth * ScreenHeight) || changed.Empty()) {
            return;
        }
        if (Picture != Size{ScreenWidth, ScreenHeight}) {
            PresentFractional(screen.Pixels, changed);
            return;
        }
        // 0x00RRGGBB to the canvas's bytes R, G, B, A (a little-endian word 0xAABBGGRR), only
        // where the screen changed; the page puts that part into the canvas.
        for (int y = changed.Top; y < changed.Bottom; ++y) {
            const auto row = static_cast<std::size_t>(y) * ScreenWidth;
            const auto from = screen.Pixels.begin() + static_cast<std::ptrdiff_t>(row);
            std::transform(from + changed.Left, from + changed.Right,
                           Canvas.begin() + static_cast<std::ptrdiff_t>(row) + changed.Left, CanvasBytes);
        }
        ruxo_web_present(Canvas.data(), ScreenWidth, ScreenHeight, changed.Left, changed.Top, changed.Width(),
                         changed.Height());
    }

    // Kept from the presses and releases fed, which the platform pumps in just before it asks.
    std::uint32_t LiveButtons() override { return Buttons; }

    std::uint32_t TicksSinceMidnight() override {
        return static_cast<std::uint32_t>(detail::TicksSinceLocalMidnight(Wall.Now()));
    }

    std::uint64_t Milliseconds() override {
        return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::steady_clock::now().time_since_epoch())
                                              .count());
    }

    void Tone(int frequency, int extraTicks) override {
        const auto steady = std::chrono::steady_clock::now();
        const auto wait = detail::TimeUntilTickBoundary(
            detail::TicksSinceLocalMidnight(Wall.Now(steady, std::chrono::system_clock::now())), extraTicks);
        const auto end = steady + wait;
        if (frequency > 0) {
            ruxo_web_tone(frequency, std::chrono::duration<double>(wait).count());
        }
        for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
            Pump(std::chrono::ceil<std::chrono::milliseconds>(end - now));
        }
    }

    void SetPointerShape(PointerShape shape) override {
        ruxo_web_set_cursor(shape == PointerShape::Hourglass ? 1 : 0);
    }

    void SetTitle(const std::string& title) override { ruxo_web_set_title(title.c_str()); }

    // A page cannot be minimised from inside: the table stays behind its icon on the grey screen
    // until a click or a key on the page brings it back.
    void SetMinimized(bool minimized) override { MinimizeAsked = minimized; }

    std::string ClipboardText() override { return Clipboard; }

    void SetClipboardText(const std::string& text) override {
        Clipboard = text;
        ruxo_web_copy(text.c_str());
    }

    void ShowFatalMessage(const std::string& message) override { ruxo_web_show_fatal(message.c_str()); }

    // The page says the game has ended and takes no more input. The program stays suspended for
    // good rather than exit: an exit there would surface in the page as an uncaught error.
    void Shutdown() override {
        ruxo_web_end();
        ruxo_web_park();
    }

    // The settings files live in memory and are kept in the browser's storage; each call waits
    // until the storage has answered, or given up.
    bool LoadKeptSettingsFile(const std::filesystem::path& file) override {
        return ruxo_web_load_kept_file(file.c_str()) != 0;
    }
    bool KeepSettingsFile(const std::filesystem::path& file) override {
        return ruxo_web_keep_file(file.c_str()) != 0;
    }

private:
    static std::uint32_t CanvasBytes(std::uint32_t pixel) {
        return 0xFF000000u | (pixel & 0xFFu) << 16 | (pixel & 0xFF00u) | (pixel >> 16 & 0xFFu);
    }

    // The canvas holds the picture at a fractional scale in its own pixels, which the page shows
    // one to a device pixel: the block is scaled here, sharp, as on the desktop.
    void PresentFractional(std::span<const std::uint32_t> screen, Rect changed) {
        const PixelTarget target{Canvas.data(), Picture.Width, Picture};
        const Rect written = CopyFractional(screen, {ScreenWidth, ScreenHeight}, changed,
                                            {0, 0, Picture.Width, Picture.Height}, Columns, Rows, target);
        if (written.Empty()) {
            return;
        }
        for (int y = written.Top; y < written.Bottom; ++y) {
            auto row = Canvas.begin() + static_cast<std::ptrdiff_t>(y) * Picture.Width;
            std::transform(row + written.Left, row + written.Right, row + written.Left, CanvasBytes);
        }
        ruxo_web_present(Canvas.data(), Picture.Width, Picture.Height, written.Left, written.Top,
                         written.Width(), written.Height());
    }

    // The page picked another scale and sized its canvas for it; the picture is drawn anew.
    void Resize(int width, int height) {
        const Size picture{std::max(width, ScreenWidth), std::max(height, ScreenHeight)};
        Picture = picture;
        Columns = CoverAxis(ScreenWidth, picture.Width);
        Rows = CoverAxis(ScreenHeight, picture.Height);
        Canvas.assign(static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height), 0);
        Present(CurrentScreen());
    }

    void Describe() {
        std::string now = access::DescribeInterface();
        if (now != Described) {
            Described = std::move(now);
            ruxo_web_describe(Described.c_str());
        }
    }

    // A press and release on the centre of the control, as the player's click would be.
    void ClickControl(WindowHandle control) {
        const std::optional<Point> at = access::ControlClickPoint(control);
        if (!at || Buttons != 0) {
            return;
        }
        InputEvent click;
        click.Position = *at;
        FeedInput(click);
        click.ChangedButton = Button::Left;
        click.Kind = InputEvent::Type::ButtonDown;
        FeedInput(click);
        click.Kind = InputEvent::Type::ButtonUp;
        FeedInput(click);
    }

    // Feeds every event the page has queued; false when there was none.
    bool FeedPending() {
        bool fed = false;
        std::int32_t fields[FieldCount] = {};
        while (ruxo_web_peek_event(fields) != 0) {
            Text.resize(static_cast<std::size_t>(fields[TextBytes]) + 1);
            ruxo_web_take_event(Text.data(), static_cast<int>(Text.size()));
            Text.resize(static_cast<std::size_t>(fields[TextBytes]));
            Feed(fields);
            fed = true;
        }
        return fed;
    }

    void Feed(const std::int32_t (&fields)[FieldCount]) {
        if (static_cast<PageEvent>(fields[Kind]) == PageEvent::Resize) {
            Resize(fields[X], fields[Y]);
            return;
        }
        InputEvent input;
        input.Position = {std::clamp(fields[X], 0, ScreenWidth - 1),
                          std::clamp(fields[Y], 0, ScreenHeight - 1)};
        input.Modifiers = TranslateModifiers(fields[Shift] != 0, fields[Control] != 0, fields[Alt] != 0);
        const auto kind = static_cast<PageEvent>(fields[Kind]);
        if (RestoredByInput(kind, fields[Detail])) {
            return;
        }
        switch (kind) {
        case PageEvent::Move:
            input.Kind = InputEvent::Type::PointerMove;
            break;
        case PageEvent::ButtonDown:
        case PageEvent::ButtonUp:
            input.ChangedButton = TranslateButton(fields[Detail]);
            if (input.ChangedButton == 0) {
                return;
            }
            if (kind == PageEvent::ButtonDown) {
                input.Kind = InputEvent::Type::ButtonDown;
                Buttons |= input.ChangedButton;
            } else {
                input.Kind = InputEvent::Type::ButtonUp;
                Buttons &= ~input.ChangedButton;
            }
            break;
        case PageEvent::Wheel:
            input.Kind = InputEvent::Type::Wheel;
            input.WheelDelta = fields[Detail];
            break;
        case PageEvent::KeyDown:
        case PageEvent::KeyUp:
            FeedKey(input, kind == PageEvent::KeyDown);
            return;
        case PageEvent::Paste:
            Clipboard = Text;
            return;
        case PageEvent::FocusLost:
            input.Kind = InputEvent::Type::FocusLost;
            break;
        case PageEvent::FocusGained:
            input.Kind = InputEvent::Type::FocusGained;
            break;
        case PageEvent::ChooseItem:
            access::ChooseMenuItem(fields[Detail]);
            return;
        case PageEvent::PressControl:
            ClickControl(WindowHandle(static_cast<std::uint32_t>(fields[Detail])));
            return;
        case PageEvent::FocusControl:
            access::FocusControl(WindowHandle(static_cast<std::uint32_t>(fields[Detail])));
            return;
        default:
            return;
        }
        FeedInput(input);
    }

    // A press that restores the minimised table is the restore's alone, and so is its release.
    bool RestoredByInput(PageEvent kind, int pageButton) {
        const std::uint32_t button = TranslateButton(pageButton);
        if (kind == PageEvent::ButtonUp && SwallowedButton != 0 && button == SwallowedButton) {
            SwallowedButton = 0;
            return true;
        }
        if (kind == PageEvent::KeyUp && !SwallowedKey.empty() && Text == SwallowedKey) {
            SwallowedKey.clear();
            return true;
        }
        if (!MinimizeAsked || (kind != PageEvent::ButtonDown && kind != PageEvent::KeyDown)) {
            return false;
        }
        if (kind == PageEvent::ButtonDown) {
            SwallowedButton = button;
        } else {
            SwallowedKey = Text;
        }
        MinimizeAsked = false;
        InputEvent restored;
        restored.Kind = InputEvent::Type::Restored;
        FeedInput(restored);
        return true;
    }

    // The page sends a key as its key and its code with a tab between them.
    void FeedKey(InputEvent& input, bool down) {
        const std::string_view both(Text);
        const std::size_t tab = both.find('\t');
        const std::string_view key = both.substr(0, tab);
        const std::string_view code =
            tab == std::string_view::npos ? std::string_view() : both.substr(tab + 1);
        input.KeyCode = TranslateKey(key, code);
        if (input.KeyCode != Key::None) {
            input.Kind = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
            FeedInput(input);
        }
        if (down && TypesText(key, input.Modifiers)) {
            InputEvent text;
            text.Kind = InputEvent::Type::Text;
            text.Text = std::string(key);
            FeedInput(text);
        }
    }

    std::vector<std::uint32_t> Canvas; // the canvas's pixels, Picture's size
    Size Picture{ScreenWidth, ScreenHeight};
    AxisCoverage Columns;
    AxisCoverage Rows;
    std::string Text; // the text of the event being fed
    std::string Clipboard;
    std::string Described; // the description the page has
    std::uint32_t Buttons = 0;
    bool MinimizeAsked = false;
    std::uint32_t SwallowedButton = 0; // the button that restored the table
    std::string SwallowedKey;          // the key and code of the key that did
    std::chrono::steady_clock::time_point LastYield;
    WallClock Wall;
};

std::string (*StateReport)() = nullptr;
std::string StateReportText;
std::string (*SettingsRefusal)(std::string_view) = nullptr;
std::string SettingsBuffer;
std::string SettingsRefusalText;

} // namespace

void Say(Channel channel, std::string_view text) {
    ruxo_web_say(static_cast<int>(channel), access::PageText(text).c_str());
}

void SetStateReport(std::string (*report)()) {
    StateReport = report;
}

void SetSettingsCheck(std::string (*refusal)(std::string_view content)) {
    SettingsRefusal = refusal;
}

std::unique_ptr<Backend> CreateBackend(std::span<const std::uint32_t> icon, int iconSize) {
    return std::make_unique<WebBackend>(icon, iconSize);
}

} // namespace platform::web

extern "C" EMSCRIPTEN_KEEPALIVE const char* ruxo_web_state_report() {
    using namespace platform::web;
    StateReportText = StateReport != nullptr ? StateReport() : std::string();
    return StateReportText.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE char* ruxo_web_settings_buffer(int size) {
    platform::web::SettingsBuffer.assign(static_cast<std::size_t>(std::max(size, 0)), '\0');
    return platform::web::SettingsBuffer.data();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* ruxo_web_check_settings() {
    using namespace platform::web;
    if (SettingsRefusal == nullptr) {
        return nullptr;
    }
    SettingsRefusalText = SettingsRefusal(SettingsBuffer);
    return SettingsRefusalText.c_str();
}
