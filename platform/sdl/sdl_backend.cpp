// The SDL backend: window, letterboxed whole-scale presentation, input, sound and clipboard.
#include "platform/sdl/sdl_backend.h"

#include "platform/core/detail/tick_clock.h"
#include "platform/core/fatal.h"
#include "platform/gfx/scaled_copy.h"
#include "platform/gui/backend_link.h"
#include "platform/gui/message.h"
#include "platform/sdl/idle_wait.h"
#include "platform/sdl/key_map.h"
#include "platform/sdl/tone_player.h"
#include "platform/sdl/view_geometry.h"
#include "platform/sdl/x11_display.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace platform::sdl {

namespace {

constexpr Size VirtualScreen{ScreenWidth, ScreenHeight};
// A server on the same machine answers a connection in milliseconds, one across a slow network in
// a second or two.
constexpr std::chrono::seconds DisplayAnswerLimit{5};
// Screen rows scaled and sent at a time: at 2x a band of 330 KB.
constexpr int BandRows = 32;

// The window's parts above, below, left and right of the picture, some of them empty.
std::array<Rect, 4> BarsAround(Size window, Rect picture) {
    return {{{0, 0, window.Width, picture.Top},
             {0, picture.Bottom, window.Width, window.Height},
             {0, picture.Top, picture.Left, picture.Bottom},
             {picture.Right, picture.Top, window.Width, picture.Bottom}}};
}

// A display that is named but cannot be reached is another fault than none named at all.
std::string NoDisplayMessage(const char* display) {
    if (display == nullptr || display[0] == '\0') {
        return "RUXO! cannot open its window: there is no display (is DISPLAY set?).";
    }
    return std::string("RUXO! cannot open its window: the display \"") + display +
           "\" (DISPLAY) cannot be reached; is its X server running?";
}

bool IsInvisibleDriver(const char* driver) {
    return driver == nullptr || std::string_view(driver) == "offscreen" ||
           std::string_view(driver) == "dummy";
}

class SdlBackend final : public Backend {
public:
    explicit SdlBackend(const BackendOptions& options) {
        // Plain signals end the program as usual; the window's close button is the close request.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The click that activates the window is a click of the program too, as it used to be.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // The picture is scaled by hand into the window's own pixels, and only what changed is
        // sent: no renderer, no texture, no acceleration of the framebuffer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // A table left alone lets the screen saver come, as the old program did.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // An X server that takes the connection and never answers would hold SDL up for good.
        if (InitVideo(DisplayAnswerLimit, NoDisplayMessage(SDL_getenv("DISPLAY"))) != 0) {
            FatalError(std::string("RUXO! cannot open its window: ") + SDL_GetError());
        }
        // Without a display SDL falls back to drawing off screen, where nobody sees the window.
        if (IsInvisibleDriver(SDL_GetCurrentVideoDriver()) && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
            SDL_Quit();
            FatalError(NoDisplayMessage(SDL_getenv("DISPLAY")));
        }
        ExitWhenDisplayLost();
        const Rect usable = UsableDesktop();
        const Size size = WindowForDesktop({usable.Width(), usable.Height()}, VirtualScreen);
        // Centred, but on a desktop smaller than the window its caption and menu bar stay on it.
        const Point place = PlaceWindow(usable, size);
        // Made hidden, so that the smallest size and the icon are there when the window first
        // shows: set on a shown window, the smallest size moves and raises it once more. Without
        // the window manager's frame: the table's own caption is the title bar, and the manager
        // still lists, focuses and minimises the window as any other.
        SdlWindow = SDL_CreateWindow(options.Title.c_str(), place.X, place.Y, size.Width, size.Height,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
        if (SdlWindow == nullptr) {
            FatalError(std::string("RUXO! cannot open its window: ") + SDL_GetError());
        }
        SDL_SetWindowMinimumSize(SdlWindow, VirtualScreen.Width, VirtualScreen.Height);
        SetIcon(options.Icon);
        SDL_ShowWindow(SdlWindow);
        Painter = CreateWindowPainter(SdlWindow);
        if (Painter == nullptr && SDL_GetWindowSurface(SdlWindow) == nullptr) {
            FatalError(std::string("RUXO! cannot draw into its window: ") + SDL_GetError());
        }
        Idle = std::make_unique<IdleWait>(SdlWindow);
        // Nothing is shown until the program's first picture is there: no black frame before it.
    }

    ~SdlBackend() override { Shutdown(); }

    void Pump(std::chrono::milliseconds maxWait) override {
        if (SdlWindow == nullptr) {
            return;
        }
        if (!Shown.empty()) {
            ShowPointerShape();
        }
        Speaker.CloseWhenIdle();
        // A wait without end still wakes each second while the sound device is open, to let it go.
        int wait = maxWait == UntilInput && !Speaker.IsOpen()
                       ? -1
                       : static_cast<int>(std::clamp<long long>(maxWait.count(), 0, 1000));
        if (!Idle->WaitForInput(wait)) {
            return;
        }
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            Handle(event);
        }
    }

    void Present(const ScreenImage& screen) override {
        if (SdlWindow == nullptr || screen.Width != VirtualScreen.Width ||
            screen.Height != VirtualScreen.Height ||
            screen.Pixels.size() <
                static_cast<std::size_t>(screen.Width) * static_cast<std::size_t>(screen.Height)) {
            return;
        }
        Shown = screen.Pixels;
        if (NeedsWholePresent) {
            PresentWhole();
        } else {
            PresentBlock(screen.Changed);
        }
    }

    std::uint32_t LiveButtons() override { return TranslateButtonMask(SDL_GetMouseState(nullptr, nullptr)); }

    std::uint64_t Milliseconds() override { return SDL_GetTicks64(); }

    std::uint32_t TicksSinceMidnight() override {
        return static_cast<std::uint32_t>(detail::TicksSinceLocalMidnight(std::chrono::system_clock::now()));
    }

    void Tone(int frequency, int extraTicks) override {
        auto wait = detail::TimeUntilTickBoundary(
            detail::TicksSinceLocalMidnight(std::chrono::system_clock::now()), extraTicks);
        // The end is fixed before the sound device opens, so opening it delays no tick.
        auto end = std::chrono::steady_clock::now() + wait;
        Speaker.Play(frequency, wait);
        // The wait goes through Pump like every other wait; input arriving meanwhile is queued.
        for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
            auto left = std::chrono::ceil<std::chrono::milliseconds>(end - now);
            Pump(left);
        }
    }

    // The shape is put up when the program looks for input once the first picture has been
    // presented (the start looks once before its first paint): making a cursor costs the better
    // part of a millisecond, and the start-up's hourglass, gone before the first picture, would
    // delay that picture for nothing.
    void SetPointerShape(PointerShape shape) override { WantedShape = shape; }

    void SetTitle(const std::string& title) override {
        if (SdlWindow != nullptr) {
            SDL_SetWindowTitle(SdlWindow, title.c_str());
        }
    }

    void SetMinimized(bool minimized) override {
        if (SdlWindow == nullptr) {
            return;
        }
        MinimizeAsked = minimized;
        if (minimized) {
            SDL_MinimizeWindow(SdlWindow);
        } else {
            SDL_RestoreWindow(SdlWindow);
        }
    }

    // Neither a full-screen window nor a minimised one has a place of its own to move to.
    bool CanMoveWindow() override {
        return SdlWindow != nullptr && !OwnFullscreen && !MinimizeAsked && !IsMinimized &&
               (SDL_GetWindowFlags(SdlWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
    }

    void StartWindowMove() override {
        SDL_GetWindowPosition(SdlWindow, &MoveStart.X, &MoveStart.Y);
        // The press's own place, not the pointer's now: it may have gone on since.
        if (SDL_GetMouseState(nullptr, nullptr) != 0) {
            MovePointer = PressedAt;
        } else {
            SDL_GetGlobalMouseState(&MovePointer.X, &MovePointer.Y);
        }
        Stepped = {};
    }

    void FollowPointer() override {
        Point pointer;
        SDL_GetGlobalMouseState(&pointer.X, &pointer.Y);
        MoveWindowTo({MoveStart.X + Stepped.X + pointer.X - MovePointer.X,
                      MoveStart.Y + Stepped.Y + pointer.Y - MovePointer.Y});
    }

    // A step of the picture's pixels, as far as the picture on the desktop goes.
    void StepWindow(Point step) override {
        const ViewGeometry view = View();
        Stepped = {Stepped.X + step.X * view.Target.Width() / VirtualScreen.Width,
                   Stepped.Y + step.Y * view.Target.Height() / VirtualScreen.Height};
        FollowPointer();
    }

    void EndWindowMove(bool keep) override {
        if (!keep) {
            MoveWindowTo(MoveStart);
        }
    }

    std::string ClipboardText() override {
        char* text = SDL_GetClipboardText();
        std::string result = text != nullptr ? text : "";
        SDL_free(text);
        return result;
    }

    void SetClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

    std::filesystem::path ProgramDirectory() override {
        char* base = SDL_GetBasePath();
        if (base == nullptr) {
            return {};
        }
        // SDL names it in UTF-8, which a path from plain text would read in Windows' code page.
        std::filesystem::path folder(
            std::u8string(reinterpret_cast<const char8_t*>(base))); // with a closing separator
        SDL_free(base);
        return folder.has_filename() ? folder : folder.parent_path();
    }

    void ShowFatalMessage(const std::string& message) override {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "RUXO!", message.c_str(), SdlWindow);
    }

    void Shutdown() override {
        Speaker.Close();
        if (ArrowCursor != nullptr) {
            SDL_FreeCursor(ArrowCursor);
        }
        if (HourglassCursor != nullptr) {
            SDL_FreeCursor(HourglassCursor);
        }
        // Its drawing context lives on SDL's connection, which goes with the window.
        Painter.reset();
        if (SdlWindow != nullptr) {
            SDL_DestroyWindow(SdlWindow);
            SDL_Quit();
        }
        Idle.reset();
        ArrowCursor = HourglassCursor = nullptr;
        ShownShape.reset();
        Shown = {};
        SdlWindow = nullptr;
    }

private:
    void ShowPointerShape() {
        if (ShownShape == WantedShape) {
            return;
        }
        const bool hourglass = WantedShape == PointerShape::Hourglass;
        SDL_Cursor*& cursor = hourglass ? HourglassCursor : ArrowCursor;
        if (cursor == nullptr) {
            cursor = SDL_CreateSystemCursor(hourglass ? SDL_SYSTEM_CURSOR_WAIT : SDL_SYSTEM_CURSOR_ARROW);
        }
        if (cursor != nullptr) {
            SDL_SetCursor(cursor);
        }
        ShownShape = WantedShape;
    }

    static Rect UsableDesktop() {
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
            return Rect{0, 0, VirtualScreen.Width, VirtualScreen.Height};
        }
        return Rect{usable.x, usable.y, usable.x + usable.w, usable.y + usable.h};
    }

    void SetIcon(const WindowIcon& icon) {
        if (icon.Width <= 0 || icon.Height <= 0 ||
            icon.Pixels.size() <
                static_cast<std::size_t>(icon.Width) * static_cast<std::size_t>(icon.Height)) {
            return;
        }
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon.Pixels.data()), icon.Width,
                                               icon.Height, 32, icon.Width * 4, SDL_PIXELFORMAT_ARGB8888);
        if (surface != nullptr) {
            SDL_SetWindowIcon(SdlWindow, surface);
            SDL_FreeSurface(surface);
        }
    }

    ViewGeometry View() const {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(SdlWindow, &width, &height);
        return FitScreen({width, height}, VirtualScreen);
    }

    // The window's pixels, when they are 32 bits of the screen's own layout; SDL makes them anew
    // after a resize. Otherwise the picture goes through a conversion.
    SDL_Surface* WindowPixels() {
        SDL_Surface* surface = SDL_GetWindowSurface(SdlWindow);
        if (surface == nullptr || surface->format->BytesPerPixel != 4) {
            return nullptr;
        }
        return surface;
    }

    Rect Scale(const ViewGeometry& view, Rect block, const PixelTarget& target) {
        if (view.Scale > 0) {
            return CopyScaled(Shown, VirtualScreen, block, view.Scale, target,
                              {view.Target.Left, view.Target.Top});
        }
        const Size picture{view.Target.Width(), view.Target.Height()};
        if (picture != CoveredPicture) {
            Columns = CoverAxis(VirtualScreen.Width, picture.Width);
            Rows = CoverAxis(VirtualScreen.Height, picture.Height);
            CoveredPicture = picture;
        }
        return CopyFractional(Shown, VirtualScreen, block, view.Target, Columns, Rows, target);
    }

    // Scales the block into the window's pixels; returns the window rectangle it covers.
    Rect DrawBlock(SDL_Surface* surface, Rect block) {
        const ViewGeometry view = FitScreen({surface->w, surface->h}, VirtualScreen);
        const bool direct = surface->format->format == SDL_PIXELFORMAT_RGB888;
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
            return {};
        }
        PixelTarget target{
            static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4, {surface->w, surface->h}};
        Rect written;
        if (direct) {
            written = Scale(view, block, target);
        } else {
            // Scaled into a buffer of the screen's layout first, then converted in one go.
            Staging.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
            PixelTarget staging{Staging.data(), surface->w, {surface->w, surface->h}};
            written = Scale(view, block, staging);
            if (!written.Empty()) {
                SDL_ConvertPixels(written.Width(), written.Height(), SDL_PIXELFORMAT_RGB888,
                                  Staging.data() + static_cast<std::ptrdiff_t>(written.Top) * surface->w +
                                      written.Left,
                                  surface->w * 4, surface->format->format,
                                  static_cast<std::uint8_t*>(surface->pixels) + written.Top * surface->pitch +
                                      written.Left * 4,
                                  surface->pitch);
            }
        }
        if (SDL_MUSTLOCK(surface)) {
            SDL_UnlockSurface(surface);
        }
        return written;
    }

    // At a whole scale on an X server the picture goes to the window a band of rows at a time,
    // scaled into a buffer of one band: the program keeps no picture of the whole window.
    bool PaintsInBands(const ViewGeometry& view) const { return Painter != nullptr && view.Scale > 0; }

    // Scales the block band by band and puts each band into the window.
    void PaintBlock(const ViewGeometry& view, Rect block) {
        block = Intersect(block, Rect{0, 0, VirtualScreen.Width, VirtualScreen.Height});
        const int width = view.Target.Width();
        const int bandHeight = BandRows * view.Scale;
        Band.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(bandHeight));
        const PixelTarget band{Band.data(), width, {width, bandHeight}};
        for (int top = block.Top; top < block.Bottom; top += BandRows) {
            const Rect rows{block.Left, top, block.Right, std::min(block.Bottom, top + BandRows)};
            // The band's first row is the window row of the block's; its first column the picture's.
            const int bandTop = view.Target.Top + top * view.Scale;
            const Rect written =
                CopyScaled(Shown, VirtualScreen, rows, view.Scale, band, {0, -top * view.Scale});
            Painter->Put(Band.data() + static_cast<std::ptrdiff_t>(written.Top) * width + written.Left, width,
                         {view.Target.Left + written.Left, bandTop + written.Top,
                          view.Target.Left + written.Right, bandTop + written.Bottom});
        }
        Painter->Flush();
    }

    // Black around the picture, the whole picture, the whole window sent: after a resize, an
    // uncovering or the first time.
    void PresentWhole() {
        if (Painter != nullptr && !Shown.empty()) {
            int width = 0;
            int height = 0;
            SDL_GetWindowSize(SdlWindow, &width, &height);
            const ViewGeometry view = FitScreen({width, height}, VirtualScreen);
            if (PaintsInBands(view)) {
                for (const Rect& bar : BarsAround({width, height}, view.Target)) {
                    Painter->FillBlack(bar);
                }
                PaintBlock(view, Rect{0, 0, VirtualScreen.Width, VirtualScreen.Height});
                NeedsWholePresent = false;
                return;
            }
        }
        SDL_Surface* surface = WindowPixels();
        if (surface == nullptr || Shown.empty()) {
            return;
        }
        // Black only in the bars around the picture: each pixel of the window is written once.
        const Rect picture = FitScreen({surface->w, surface->h}, VirtualScreen).Target;
        const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
        for (const Rect& bar : BarsAround({surface->w, surface->h}, picture)) {
            if (!bar.Empty()) {
                const SDL_Rect filled{bar.Left, bar.Top, bar.Width(), bar.Height()};
                SDL_FillRect(surface, &filled, black);
            }
        }
        DrawBlock(surface, Rect{0, 0, VirtualScreen.Width, VirtualScreen.Height});
        if (SDL_UpdateWindowSurface(SdlWindow) == 0) {
            NeedsWholePresent = false;
        }
    }

    void PresentBlock(Rect block) {
        if (Painter != nullptr) {
            const ViewGeometry view = View();
            if (PaintsInBands(view)) {
                PaintBlock(view, block);
                return;
            }
        }
        SDL_Surface* surface = WindowPixels();
        if (surface == nullptr) {
            return;
        }
        const Rect written = DrawBlock(surface, block);
        if (written.Empty()) {
            return;
        }
        const SDL_Rect sent{written.Left, written.Top, written.Width(), written.Height()};
        SDL_UpdateWindowSurfaceRects(SdlWindow, &sent, 1);
    }

    void MoveWindowTo(Point place) {
        int x = 0;
        int y = 0;
        SDL_GetWindowPosition(SdlWindow, &x, &y);
        if (x != place.X || y != place.Y) {
            SDL_SetWindowPosition(SdlWindow, place.X, place.Y);
        }
    }

    Point ToScreen(int x, int y) const { return WindowToScreen(View(), {x, y}, VirtualScreen); }

    void ToggleFullscreen() {
        if (OwnFullscreen) {
            SDL_SetWindowSize(SdlWindow, Windowed.Width(), Windowed.Height());
            SDL_SetWindowPosition(SdlWindow, Windowed.Left, Windowed.Top);
            OwnFullscreen = false;
            return;
        }
        const bool fullscreen = (SDL_GetWindowFlags(SdlWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        if (fullscreen || WindowManagerDoesFullscreen(X11DisplayOf(SdlWindow))) {
            SDL_SetWindowFullscreen(SdlWindow, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            return;
        }
        // On a bare X server nobody acts on the request to go full screen, while SDL takes it as
        // done: the window is laid over the whole display here instead, and put back after.
        SDL_Rect display;
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(SdlWindow)), &display) != 0) {
            return;
        }
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        SDL_GetWindowPosition(SdlWindow, &x, &y);
        SDL_GetWindowSize(SdlWindow, &width, &height);
        Windowed = Rect{x, y, x + width, y + height};
        SDL_SetWindowPosition(SdlWindow, display.x, display.y);
        SDL_SetWindowSize(SdlWindow, display.w, display.h);
        OwnFullscreen = true;
    }

    // Without a window manager a minimised window stays on screen, and nothing would ever
    // restore it: a click or a key on it does. Its release, and the key's character, are the
    // restore's too.
    bool RestoredByInput(const SDL_Event& event) {
        if (event.type == SDL_MOUSEBUTTONUP && SwallowedButton != 0 &&
            event.button.button == SwallowedButton) {
            SwallowedButton = 0;
            return true;
        }
        // The character a restoring key types comes between its press and its release.
        if (SwallowedKey != SDLK_UNKNOWN &&
            (event.type == SDL_TEXTINPUT ||
             (event.type == SDL_KEYUP && event.key.keysym.sym == SwallowedKey))) {
            if (event.type == SDL_KEYUP) {
                SwallowedKey = SDLK_UNKNOWN;
            }
            return true;
        }
        if (!MinimizeAsked || IsMinimized ||
            (event.type != SDL_MOUSEBUTTONDOWN && event.type != SDL_KEYDOWN)) {
            return false;
        }
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            SwallowedButton = event.button.button;
        } else {
            SwallowedKey = event.key.keysym.sym;
        }
        MinimizeAsked = false;
        InputEvent restored;
        restored.Kind = InputEvent::Type::Restored;
        FeedInput(restored);
        return true;
    }

    void Handle(const SDL_Event& event) {
        if (RestoredByInput(event)) {
            return;
        }
        InputEvent input;
        switch (event.type) {
        case SDL_QUIT: // the window's close button
            input.Kind = InputEvent::Type::QuitRequest;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            return;
        case SDL_MOUSEMOTION:
            input.Kind = InputEvent::Type::PointerMove;
            input.Position = ToScreen(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            input.ChangedButton = TranslateButton(event.button.button);
            if (input.ChangedButton == 0) {
                return;
            }
            input.Kind =
                event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::ButtonDown : InputEvent::Type::ButtonUp;
            input.Position = ToScreen(event.button.x, event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                SDL_GetWindowPosition(SdlWindow, &PressedAt.X, &PressedAt.Y);
                PressedAt = {PressedAt.X + event.button.x, PressedAt.Y + event.button.y};
            }
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0;
            int y = 0;
            SDL_GetMouseState(&x, &y);
            input.Kind = InputEvent::Type::Wheel;
            input.Position = ToScreen(x, y);
            input.WheelDelta =
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_F11) {
                if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
                    ToggleFullscreen();
                }
                return;
            }
            input.Kind = event.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
            input.KeyCode = TranslateKey(event.key.keysym.sym);
            input.Modifiers = TranslateModifiers(event.key.keysym.mod);
            if (input.KeyCode == Key::None) {
                return;
            }
            break;
        case SDL_TEXTINPUT:
            input.Kind = InputEvent::Type::Text;
            input.Text = event.text.text;
            break;
        default:
            return;
        }
        FeedInput(input);
    }

    void HandleWindowEvent(const SDL_WindowEvent& event) {
        InputEvent input;
        switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            NeedsWholePresent = true;
            PresentWhole();
            return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            input.Kind = InputEvent::Type::FocusGained;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            input.Kind = InputEvent::Type::FocusLost;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            IsMinimized = true;
            input.Kind = InputEvent::Type::Minimized;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (!IsMinimized) {
                return;
            }
            IsMinimized = false;
            MinimizeAsked = false;
            input.Kind = InputEvent::Type::Restored;
            break;
        default:
            return;
        }
        FeedInput(input);
    }

    SDL_Window* SdlWindow = nullptr;
    std::span<const std::uint32_t> Shown; // the screen last presented; empty until the first present
    bool NeedsWholePresent = true;
    std::unique_ptr<WindowPainter> Painter; // none where the window's own pixels are drawn into
    std::vector<std::uint32_t> Band;        // the scaled rows of one band
    std::vector<std::uint32_t> Staging;     // for windows whose pixels are not of the screen's layout
    Size CoveredPicture;                    // the fractional picture size the coverages are for
    AxisCoverage Columns;
    AxisCoverage Rows;
    SDL_Cursor* ArrowCursor = nullptr;
    SDL_Cursor* HourglassCursor = nullptr;
    std::optional<PointerShape> ShownShape; // none until the first is put up
    PointerShape WantedShape = PointerShape::Arrow;
    std::unique_ptr<IdleWait> Idle;
    TonePlayer Speaker;
    bool IsMinimized = false;   // the desktop minimised the window
    bool MinimizeAsked = false; // the program asked it to, and it has not been restored since
    Uint8 SwallowedButton = 0;  // the release of the click that restored the window
    SDL_Keycode SwallowedKey = SDLK_UNKNOWN;
    bool OwnFullscreen = false; // laid over the display by hand, from Windowed
    Rect Windowed;
    Point PressedAt;   // the last press, in desktop pixels
    Point MoveStart;   // where the window was when its move started
    Point MovePointer; // and the pointer
    Point Stepped;     // by the keyboard since, in desktop pixels
};

} // namespace

std::unique_ptr<Backend> CreateBackend(const BackendOptions& options) {
    return std::make_unique<SdlBackend>(options);
}

} // namespace platform::sdl
