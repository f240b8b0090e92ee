// The headless backend: the scripted input, the virtual clock, the recorded tones and the
// PNG screenshot.
#include "platform/headless/headless_backend.h"

#include "platform/gui/backend_link.h"
#include "platform/headless/key_names.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <memory>
#include <png.h>

namespace platform::headless {
namespace {

// Plays a queued script of input, waits and actions against a clock that is a plain microsecond
// counter. The queueing calls append steps to Script, which stay there until Pump or Tone calls
// RunScript; that takes them off the front, moves Clock for waits and hands input to Feed. Feed
// records the pointer and button state before it passes an event on, and the window-move calls
// work from that state. Tick counts and tone lengths come from the same Clock, so real time plays
// no part in them.
constexpr std::uint64_t TimerHertz = 1193180;
constexpr std::uint64_t TimerDivisor = 65536;
constexpr std::uint64_t MicrosecondsPerDay = 86'400'000'000;
constexpr std::chrono::milliseconds UnboundedWaitStep{1000};

// Multiplies before dividing so that the fraction of a tick is not lost early. A tick is about
// 54,925.5 microseconds: 54,925 still gives 0 and 54,926 gives 1. The product fits 64 bits for
// some 178 days of microseconds.
std::uint64_t TicksAt(std::uint64_t microseconds) {
    return microseconds * TimerHertz / (TimerDivisor * 1'000'000);
}

// The first microsecond at which the tick count has reached tick.
std::uint64_t StartOfTick(std::uint64_t tick) {
    const std::uint64_t scaled = tick * TimerDivisor * 1'000'000;
    // Adding TimerHertz - 1 rounds up. Rounded down, tick 1 would start at 54,925, where TicksAt
    // still returns 0.
    return (scaled + TimerHertz - 1) / TimerHertz;
}

} // namespace

// Clock counts microseconds, so the default of 12 hours becomes 43,200,000,000.
HeadlessBackend::HeadlessBackend(std::chrono::milliseconds timeOfDay)
    : Clock(static_cast<std::uint64_t>(timeOfDay.count()) * 1000) {
}

void HeadlessBackend::Queue(const InputEvent& event) {
    Step step;
    step.Event = event;
    Script.push_back(std::move(step));
}

void HeadlessBackend::MovePointer(Point screen) {
    InputEvent event;
    event.Kind = InputEvent::Type::PointerMove;
    event.Position = screen;
    Queue(event);
}

// The move is a step of its own, so a Click makes four input steps (move, down, move, up), and
// Pump delivers them one a call.
void HeadlessBackend::QueueButton(InputEvent::Type kind, Point screen, std::uint32_t button) {
    MovePointer(screen);
    InputEvent event;
    event.Kind = kind;
    event.Position = screen;
    event.ChangedButton = button;
    Queue(event);
}

void HeadlessBackend::Press(Point screen, std::uint32_t button) {
    QueueButton(InputEvent::Type::ButtonDown, screen, button);
}

void HeadlessBackend::Release(Point screen, std::uint32_t button) {
    QueueButton(InputEvent::Type::ButtonUp, screen, button);
}

void HeadlessBackend::Click(Point screen, std::uint32_t button) {
    Press(screen, button);
    Release(screen, button);
}

void HeadlessBackend::QueueKey(InputEvent::Type kind, Key key, std::uint8_t modifiers) {
    InputEvent event;
    event.Kind = kind;
    event.KeyCode = key;
    event.Modifiers = modifiers;
    Queue(event);
}

void HeadlessBackend::KeyDown(Key key, std::uint8_t modifiers) {
    QueueKey(InputEvent::Type::KeyDown, key, modifiers);
}

void HeadlessBackend::KeyUp(Key key, std::uint8_t modifiers) {
    QueueKey(InputEvent::Type::KeyUp, key, modifiers);
}

void HeadlessBackend::PressKey(Key key, std::uint8_t modifiers) {
    KeyDown(key, modifiers);
    KeyUp(key, modifiers);
}

void HeadlessBackend::TypeText(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        // One UTF-8 character: a lead byte and its continuation bytes.
        std::size_t length = 1;
        while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) {
            ++length;
        }
        // KeyOfCharacter takes a single byte, so a longer character skips it. "A" gives key down
        // with shift, the text, then key up; a two-byte letter gives its text and no key.
        const KeyStroke stroke = length == 1 ? KeyOfCharacter(text[i]) : KeyStroke{};
        // Characters without a key of their own come as text alone.
        if (stroke.Key != Key::None) {
            KeyDown(stroke.Key, stroke.Modifiers);
        }
        InputEvent event;
        event.Kind = InputEvent::Type::Text;
        event.Text = std::string(text.substr(i, length));
        Queue(event);
        if (stroke.Key != Key::None) {
            KeyUp(stroke.Key, stroke.Modifiers);
        }
        i += length;
    }
}

void HeadlessBackend::Wait(std::chrono::milliseconds duration) {
    Step step;
    step.Type = Step::Kind::Wait;
    step.Duration = duration;
    Script.push_back(std::move(step));
}

void HeadlessBackend::Run(std::function<void()> action) {
    Step step;
    step.Type = Step::Kind::Action;
    step.Action = std::move(action);
    Script.push_back(std::move(step));
}

bool HeadlessBackend::RunScript(std::uint64_t end, bool stopAtInput) {
    while (Clock < end) {
        if (Script.empty()) {
            return false;
        }
        // Taken off the queue before it runs, because an action may itself queue steps and so
        // change Script.
        Step step = std::move(Script.front());
        Script.pop_front();
        switch (step.Type) {
        case Step::Kind::Action:
            step.Action();
            break;
        case Step::Kind::Wait: {
            const std::uint64_t wait = static_cast<std::uint64_t>(step.Duration.count());
            // With 50,000 microseconds left until end, a wait of 80,000 takes Clock to end and
            // goes back to the front with 30,000 to run. Comparing with what is left, not with a
            // sum, cannot overflow when Pump passes the largest value as end.
            if (wait > end - Clock) {
                step.Duration = std::chrono::microseconds(wait - (end - Clock));
                Script.push_front(std::move(step));
                Clock = end;
            } else {
                Clock += wait;
            }
            break;
        }
        case Step::Kind::Input:
            Feed(step.Event);
            if (stopAtInput) {
                return true;
            }
            break;
        }
    }
    return true;
}

// Runs the waits and actions ahead of the next input as well, and returns once that input is fed.
// A scripted wait is not cut short by maxWait, which counts only when the script runs out.
void HeadlessBackend::Pump(std::chrono::milliseconds maxWait) {
    if (RunScript(std::numeric_limits<std::uint64_t>::max(), true)) {
        return;
    }
    // Nothing more to come: the program waited the whole time, or a second of a wait without end,
    // so that a program spinning on such waits still sees time pass.
    Clock += static_cast<std::uint64_t>(std::min(maxWait, UnboundedWaitStep).count()) * 1000;
}

// The state is brought up to date before FeedInput, so that code handling the event reads the new
// buttons from LiveButtons.
void HeadlessBackend::Feed(const InputEvent& event) {
    switch (event.Kind) {
    case InputEvent::Type::PointerMove:
    case InputEvent::Type::Wheel:
        PointerAt = event.Position;
        break;
    case InputEvent::Type::ButtonDown:
        Buttons |= event.ChangedButton;
        PointerAt = PressedAt = event.Position;
        break;
    case InputEvent::Type::ButtonUp:
        Buttons &= ~event.ChangedButton;
        PointerAt = event.Position;
        break;
    case InputEvent::Type::Minimized:
        IsMinimized = true;
        break;
    case InputEvent::Type::Restored:
        IsMinimized = false;
        break;
    default:
        break;
    }
    FeedInput(event);
}

void HeadlessBackend::StartWindowMove() {
    MoveStart = Place;
    // With a button held, the move counts from where it went down, as the pointer may have
    // travelled since. Pressed at (100, 10) and now at (104, 12), the window moves by (4, 2) at
    // the first FollowPointer.
    MovePointerAt = Buttons != 0 ? PressedAt : PointerAt;
    Stepped = {};
}

void HeadlessBackend::FollowPointer() {
    // Worked out afresh from the start of the move, so that repeated calls do not add the same
    // distance twice. Keyboard steps are kept apart in Stepped and survive later pointer moves.
    Place = {MoveStart.X + Stepped.X + PointerAt.X - MovePointerAt.X,
             MoveStart.Y + Stepped.Y + PointerAt.Y - MovePointerAt.Y};
}

void HeadlessBackend::StepWindow(Point step) {
    Stepped = {Stepped.X + step.X, Stepped.Y + step.Y};
    FollowPointer();
}

void HeadlessBackend::EndWindowMove(bool keep) {
    if (!keep) {
        Place = MoveStart;
    }
}

void HeadlessBackend::Present(const ScreenImage& screen) {
    ++Presents;
    Presented = screen.Changed;
}

std::uint32_t HeadlessBackend::TicksSinceMidnight() {
    // Clock runs on past midnight; the remainder makes the count start again at 0 each day.
    return static_cast<std::uint32_t>(TicksAt(Clock % MicrosecondsPerDay));
}

// A tone ends on a tick boundary: the next one, plus extraTicks, with negative values taken as 0.
// Started at noon, shortly after tick 786,520 began, a tone without extra ticks lasts 53,853
// microseconds.
void HeadlessBackend::Tone(int frequency, int extraTicks) {
    const std::uint64_t start = Clock;
    const std::uint64_t end =
        StartOfTick(TicksAt(Clock) + 1 + static_cast<std::uint64_t>(std::max(0, extraTicks)));
    // As on the real backend the tone's wait runs the script on: input that comes meanwhile is
    // queued for the program, and a wait of the script that outlasts the tone goes on after it.
    Sounding = true;
    // False means the script ran out with Clock still before end, so this moves the clock forward
    // over the silent rest.
    if (!RunScript(end, false)) {
        Clock = end;
    }
    Sounding = false;
    // Logs Clock and not end, since an action run during the tone may have advanced the clock
    // beyond it.
    ToneLog.push_back({frequency, start, Clock});
}

bool HeadlessBackend::SaveScreenshot(const std::filesystem::path& file, int scale) const {
    // A scale of 0 would divide by zero in the loop below.
    if (scale < 1) {
        return false;
    }
    const ScreenImage screen = CurrentScreen();
    const int width = screen.Width * scale;
    const int height = screen.Height * scale;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Integer division repeats each source pixel scale times both ways: at scale 2, output
            // columns 4 and 5 both read column 2. Red, green and blue are taken from the low 24
            // bits.
            const std::uint32_t pixel =
                screen.Pixels[static_cast<std::size_t>(y / scale) * screen.Width + x / scale];
            std::uint8_t* out = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
            out[0] = static_cast<std::uint8_t>(pixel >> 16);
            out[1] = static_cast<std::uint8_t>(pixel >> 8);
            out[2] = static_cast<std::uint8_t>(pixel);
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    // Encoded in memory and written through the standard library, which takes any path.
    png_alloc_size_t size = 0;
    // With no buffer given, libpng only works out the size, which the second call then needs for
    // its output.
    if (png_image_write_get_memory_size(image, size, 0, rgb.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return false;
    }
    std::vector<char> encoded(size);
    const bool encodedOk =
        png_image_write_to_memory(&image, encoded.data(), &size, 0, rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    std::ofstream out(file, std::ios::binary);
    out.write(encoded.data(), static_cast<std::streamsize>(size));
    // A file that could not be opened, or a failed write, leaves the stream in a failed state, so
    // the flush result covers those too.
    return encodedOk && static_cast<bool>(out.flush());
}

HeadlessBackend& InstallHeadlessBackend(std::chrono::milliseconds timeOfDay) {
    auto backend = std::make_unique<HeadlessBackend>(timeOfDay);
    // Taken before the move, which leaves the pointer empty; the object itself stays where it is
    // on the heap.
    HeadlessBackend& ref = *backend;
    InstallBackend(std::move(backend));
    return ref;
}

} // namespace platform::headless
