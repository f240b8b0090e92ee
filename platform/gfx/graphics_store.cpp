// The tables of bitmaps, surfaces, pens and brushes, their handles, and where a surface draws.
#include "platform/gfx/detail/graphics_store.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <utility>

namespace platform {
namespace {

// Stock objects have fixed small handles; everything created counts up from 32, in one
// sequence for every kind, so a handle of one kind never names an object of another.
constexpr PenHandle BlackPenHandle{1u};
constexpr PenHandle WhitePenHandle{2u};
constexpr PenHandle NullPenHandle{3u};
constexpr BrushHandle WhiteBrushHandle{4u};
constexpr BrushHandle BlackBrushHandle{5u};
constexpr BrushHandle HollowBrushHandle{6u};
constexpr std::uint32_t FirstCreatedHandle = 32;

constexpr std::uint32_t BlackPixel = 0x000000;
// Bitmaps of more pixels than this are drawn from their packed bytes.
constexpr std::int64_t PackedFromPixels = 64 * 64;
constexpr std::uint32_t WhitePixel = 0xFFFFFF;

// Records refer to one another by handle, not by pointer, so deleting a bitmap or pen that a
// surface still has selected leaves a handle whose next lookup fails, not a dangling address.
struct Store {
    std::uint32_t NextHandle = FirstCreatedHandle;
    std::unordered_map<BitmapHandle, detail::PixelImage> Bitmaps;
    std::unordered_map<SurfaceHandle, detail::SurfaceState> Surfaces;
    // Second index onto the window entries of Surfaces, so that a window keeps one surface. An
    // entry here must go whenever its surface goes, or WindowSurface would hand out a dead handle.
    std::unordered_map<WindowHandle, SurfaceHandle> WindowSurfaces;
    std::unordered_map<PenHandle, std::uint32_t> Pens;
    std::unordered_map<BrushHandle, std::uint32_t> Brushes;
};

Store& TheStore() {
    static Store store;
    return store;
}

detail::DrawAreaProvider& Provider() {
    static detail::DrawAreaProvider provider = nullptr;
    return provider;
}

std::uint32_t NewHandle() {
    return TheStore().NextHandle++;
}

// Relies on the stock pen handles being consecutive, 1 to 3: handle 2 passes, while 4, the white
// brush, does not.
bool IsStockPen(PenHandle pen) {
    return pen >= BlackPenHandle && pen <= NullPenHandle;
}

bool IsStockBrush(BrushHandle brush) {
    return brush >= WhiteBrushHandle && brush <= HollowBrushHandle;
}

bool PenExists(PenHandle pen) {
    return IsStockPen(pen) || TheStore().Pens.contains(pen);
}

bool BrushExists(BrushHandle brush) {
    return IsStockBrush(brush) || TheStore().Brushes.contains(brush);
}

void SetDefaults(detail::SurfaceState& state) {
    state.Pen = BlackPenHandle;
    state.Brush = WhiteBrushHandle;
    state.TextColour = Colour{0, 0, 0};
    state.BackgroundColour = Colour{255, 255, 255};
    state.Mode = BackgroundMode::Opaque;
}

SurfaceHandle AddSurface(detail::SurfaceState state) {
    SetDefaults(state);
    const SurfaceHandle handle{NewHandle()};
    TheStore().Surfaces.emplace(handle, std::move(state));
    return handle;
}

constexpr Rect ScreenRect{0, 0, ScreenWidth, ScreenHeight};

// A source may read anywhere on the screen, so it gets one clip covering it. A destination gets
// the visible rectangles, which may leave it with no clip, and then drawing changes nothing
// although Pixels is set.
detail::DrawTarget ScreenTarget(const detail::DrawArea& area, bool asSource) {
    detail::DrawTarget target;
    target.Pixels = detail::ScreenPixels().data();
    target.Stride = ScreenWidth;
    target.Bounds = ScreenRect;
    target.Origin = area.Origin;
    target.OnScreen = true;
    if (asSource) {
        target.Clips.push_back(ScreenRect);
        return target;
    }
    for (const Rect& visible : area.Visible) {
        // Cut to the screen because the fill and copy loops take their bounds from the clips: a
        // visible part from -20 to 50 across becomes 0 to 50, and without the cut a row would
        // start before its first pixel.
        const Rect clip = Intersect(visible, ScreenRect);
        if (!clip.Empty()) {
            target.Clips.push_back(clip);
        }
    }
    return target;
}

// Works out storage, clips and origin at the moment of the call. A window's area is asked of the
// provider afresh each time, whereas a screen surface uses the area last stored in it. An unknown
// handle gives an empty target, which callers test for.
detail::DrawTarget Resolve(SurfaceHandle surface, bool asSource) {
    const detail::SurfaceState* state = detail::FindSurface(surface);
    if (state == nullptr) {
        return {};
    }
    switch (state->Type) {
    case detail::SurfaceState::Kind::Memory:
        return asSource ? detail::BitmapSource(state->Selected) : detail::BitmapTarget(state->Selected);
    case detail::SurfaceState::Kind::Window:
        if (Provider() == nullptr) {
            return {};
        }
        return ScreenTarget(Provider()(state->Window), asSource);
    case detail::SurfaceState::Kind::Screen:
        return ScreenTarget(state->Area, asSource);
    }
    return {};
}

} // namespace

// ---- Bitmaps -------------------------------------------------------------------------

BitmapHandle CreateBitmap(Size size) {
    // The product is taken in 64 bits, so an oversized request ends in 0 and not in an overflow. A
    // zero side passes: the bitmap exists but has no pixels, and BitmapTarget yields an empty
    // target for it.
    if (size.Width < 0 || size.Height < 0 || size.Width > detail::MaxBitmapSide ||
        size.Height > detail::MaxBitmapSide ||
        std::int64_t{size.Width} * size.Height > detail::MaxBitmapPixels) {
        return 0;
    }
    detail::PixelImage image;
    image.Width = size.Width;
    image.Height = size.Height;
    image.Pixels.assign(static_cast<std::size_t>(size.Width) * static_cast<std::size_t>(size.Height),
                        BlackPixel);
    return detail::AddBitmap(std::move(image));
}

void DeleteBitmap(BitmapHandle bitmap) {
    TheStore().Bitmaps.erase(bitmap);
}

Size BitmapSize(BitmapHandle bitmap) {
    const auto found = TheStore().Bitmaps.find(bitmap);
    if (found == TheStore().Bitmaps.end()) {
        return {};
    }
    return Size{found->second.Width, found->second.Height};
}

bool BitmapExists(BitmapHandle bitmap) {
    return TheStore().Bitmaps.contains(bitmap);
}

// ---- Surfaces ------------------------------------------------------------------------

SurfaceHandle CreateMemorySurface() {
    // A one-pixel bitmap gives the new surface something to draw on. It is recorded twice because
    // Selected changes with SelectBitmap, while OwnBitmap remembers what DeleteSurface has to
    // free.
    const BitmapHandle own = CreateBitmap(Size{1, 1});
    detail::SurfaceState state;
    state.Type = detail::SurfaceState::Kind::Memory;
    state.Selected = own;
    state.OwnBitmap = own;
    return AddSurface(std::move(state));
}

void DeleteSurface(SurfaceHandle surface) {
    Store& store = TheStore();
    const auto found = store.Surfaces.find(surface);
    if (found == store.Surfaces.end()) {
        return;
    }
    // Frees the bitmap made with the surface, even if another is selected now; one selected by the
    // caller stays alive. These fields are read through found, so the surface itself is erased
    // last.
    if (found->second.OwnBitmap != 0) {
        DeleteBitmap(found->second.OwnBitmap);
    }
    if (found->second.Type == detail::SurfaceState::Kind::Window) {
        store.WindowSurfaces.erase(found->second.Window);
    }
    store.Surfaces.erase(found);
}

// Returns the bitmap selected before, so that the caller can put it back, or 0 with the selection
// unchanged when the surface is unknown or not a memory one, or the bitmap does not exist.
BitmapHandle SelectBitmap(SurfaceHandle memorySurface, BitmapHandle bitmap) {
    detail::SurfaceState* state = detail::FindSurface(memorySurface);
    if (state == nullptr || state->Type != detail::SurfaceState::Kind::Memory || !BitmapExists(bitmap)) {
        return 0;
    }
    return std::exchange(state->Selected, bitmap);
}

SurfaceHandle WindowSurface(WindowHandle window) {
    if (window == 0) {
        return 0;
    }
    Store& store = TheStore();
    if (const auto found = store.WindowSurfaces.find(window); found != store.WindowSurfaces.end()) {
        return found->second;
    }
    detail::SurfaceState state;
    state.Type = detail::SurfaceState::Kind::Window;
    state.Window = window;
    const SurfaceHandle handle = AddSurface(std::move(state));
    store.WindowSurfaces.emplace(window, handle);
    return handle;
}

// Resets the drawing state but keeps the surface, so the next WindowSurface call for the window
// gets the same handle with default pen, brush and colours.
void ReleaseWindowSurface(SurfaceHandle surface) {
    if (detail::SurfaceState* state = detail::FindSurface(surface)) {
        SetDefaults(*state);
    }
}

// ---- Objects -------------------------------------------------------------------------

PenHandle CreatePen(Colour colour) {
    const PenHandle pen{NewHandle()};
    TheStore().Pens.emplace(pen, detail::PackColour(colour));
    return pen;
}

BrushHandle CreateSolidBrush(Colour colour) {
    const BrushHandle brush{NewHandle()};
    TheStore().Brushes.emplace(brush, detail::PackColour(colour));
    return brush;
}

PenHandle GetStockPen(StockPen pen) {
    switch (pen) {
    case StockPen::Black:
        return BlackPenHandle;
    case StockPen::White:
        return WhitePenHandle;
    case StockPen::Null:
        return NullPenHandle;
    }
    return NullPenHandle;
}

BrushHandle GetStockBrush(StockBrush brush) {
    switch (brush) {
    case StockBrush::White:
        return WhiteBrushHandle;
    case StockBrush::Black:
        return BlackBrushHandle;
    case StockBrush::Hollow:
        return HollowBrushHandle;
    }
    return HollowBrushHandle;
}

PenHandle SelectPen(SurfaceHandle surface, PenHandle pen) {
    detail::SurfaceState* state = detail::FindSurface(surface);
    if (state == nullptr || !PenExists(pen)) {
        return 0;
    }
    return std::exchange(state->Pen, pen);
}

BrushHandle SelectBrush(SurfaceHandle surface, BrushHandle brush) {
    detail::SurfaceState* state = detail::FindSurface(surface);
    if (state == nullptr || !BrushExists(brush)) {
        return 0;
    }
    return std::exchange(state->Brush, brush);
}

void DeletePen(PenHandle pen) {
    TheStore().Pens.erase(pen);
}

void DeleteBrush(BrushHandle brush) {
    TheStore().Brushes.erase(brush);
}

// ---- Text state ----------------------------------------------------------------------

void SetTextColour(SurfaceHandle surface, Colour colour) {
    if (detail::SurfaceState* state = detail::FindSurface(surface)) {
        state->TextColour = colour;
    }
}

void SetBackgroundColour(SurfaceHandle surface, Colour colour) {
    if (detail::SurfaceState* state = detail::FindSurface(surface)) {
        state->BackgroundColour = colour;
    }
}

void SetBackgroundMode(SurfaceHandle surface, BackgroundMode mode) {
    if (detail::SurfaceState* state = detail::FindSurface(surface)) {
        state->Mode = mode;
    }
}

namespace detail {

BitmapHandle AddBitmap(PixelImage image) {
    const BitmapHandle handle{NewHandle()};
    TheStore().Bitmaps.emplace(handle, std::move(image));
    return handle;
}

// For callers that need plain pixels: a packed image is unpacked in place first. Insertions into
// the table do not move the image, so the pointer holds until the bitmap is deleted or the store
// reset.
PixelImage* FindBitmapImage(BitmapHandle bitmap) {
    Store& store = TheStore();
    const auto found = store.Bitmaps.find(bitmap);
    if (found == store.Bitmaps.end()) {
        return nullptr;
    }
    Unpack(found->second);
    return &found->second;
}

SurfaceState* FindSurface(SurfaceHandle surface) {
    Store& store = TheStore();
    const auto found = store.Surfaces.find(surface);
    return found == store.Surfaces.end() ? nullptr : &found->second;
}

// Stock pens are answered from constants before the table is searched. An empty result stands for
// both the null pen and an unknown handle, so a caller cannot tell the two apart.
std::optional<std::uint32_t> PenPixel(PenHandle pen) {
    switch (pen.Value) {
    case BlackPenHandle.Value:
        return BlackPixel;
    case WhitePenHandle.Value:
        return WhitePixel;
    case NullPenHandle.Value:
        return std::nullopt;
    default:
        break;
    }
    const auto found = TheStore().Pens.find(pen);
    if (found == TheStore().Pens.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<std::uint32_t> BrushPixel(BrushHandle brush) {
    switch (brush.Value) {
    case WhiteBrushHandle.Value:
        return WhitePixel;
    case BlackBrushHandle.Value:
        return BlackPixel;
    case HollowBrushHandle.Value:
        return std::nullopt;
    default:
        break;
    }
    const auto found = TheStore().Brushes.find(brush);
    if (found == TheStore().Brushes.end()) {
        return std::nullopt;
    }
    return found->second;
}

DrawTarget ResolveTarget(SurfaceHandle surface) {
    return Resolve(surface, false);
}

// Gives nothing if the state or the storage is lacking. The state pointer leads into the store, so
// a Drawing must not be kept past the surface's deletion.
std::optional<Drawing> ResolveDrawing(SurfaceHandle surface) {
    const SurfaceState* state = FindSurface(surface);
    if (state == nullptr) {
        return std::nullopt;
    }
    DrawTarget target = ResolveTarget(surface);
    if (target.Pixels == nullptr) {
        return std::nullopt;
    }
    return Drawing{state, std::move(target)};
}

DrawTarget ResolveSource(SurfaceHandle surface) {
    return Resolve(surface, true);
}

DrawTarget BitmapTarget(BitmapHandle bitmap) {
    PixelImage* image = FindBitmapImage(bitmap);
    if (image == nullptr || image->Pixels.empty()) {
        return {};
    }
    DrawTarget target;
    target.Pixels = image->Pixels.data();
    target.Stride = image->Width;
    target.Bounds = Rect{0, 0, image->Width, image->Height};
    target.Clips.push_back(target.Bounds);
    return target;
}

// A packed bitmap of 64 x 64, 4096 pixels, still goes through BitmapTarget and is unpacked; one of
// 65 x 64, 4160 pixels, is not. The latter comes back with Pixels null and Packed set, so a reader
// must check both.
DrawTarget BitmapSource(BitmapHandle bitmap) {
    Store& store = TheStore();
    const auto found = store.Bitmaps.find(bitmap);
    // A small bitmap, drawn again and again (a die, a chip), is converted when first drawn: its
    // copy costs little, and a converted one draws faster. A large one stays packed.
    if (found == store.Bitmaps.end() || !found->second.Packed ||
        std::int64_t{found->second.Width} * found->second.Height <= PackedFromPixels) {
        return BitmapTarget(bitmap);
    }
    DrawTarget source;
    source.Packed = &*found->second.Packed;
    source.Stride = found->second.Width;
    source.Bounds = Rect{0, 0, found->second.Width, found->second.Height};
    source.Clips.push_back(source.Bounds);
    return source;
}

// Reads without converting, by expanding a run of one pixel from a packed image. In a plain one 10
// wide, the point (3, 2) is element 2 * 10 + 3 = 23.
std::optional<std::uint32_t> BitmapPixel(BitmapHandle bitmap, Point p) {
    const auto found = TheStore().Bitmaps.find(bitmap);
    if (found == TheStore().Bitmaps.end()) {
        return std::nullopt;
    }
    const PixelImage& image = found->second;
    if (p.X < 0 || p.Y < 0 || p.X >= image.Width || p.Y >= image.Height) {
        return std::nullopt;
    }
    if (image.Packed) {
        std::uint32_t pixel = 0;
        ExpandPacked(*image.Packed, image.Height, p.X, p.Y, 1, &pixel);
        return pixel;
    }
    return image.Pixels[static_cast<std::size_t>(p.Y) * static_cast<std::size_t>(image.Width) +
                        static_cast<std::size_t>(p.X)];
}

// Uses the source form, so the clip is the whole screen, not the window's visible parts, and what
// is read may include pixels of whatever covers the window.
DrawTarget WindowTarget(WindowHandle window) {
    if (window == 0 || Provider() == nullptr) {
        return {};
    }
    return ScreenTarget(Provider()(window), true);
}

// The rectangle is in storage coordinates, so the caller has already added Origin. Intersecting
// with each clip keeps the row pointers inside the pixels.
void FillTargetRect(const DrawTarget& target, Rect storageRect, std::uint32_t pixel) {
    Rect drawn;
    for (const Rect& clip : target.Clips) {
        const Rect r = Intersect(storageRect, clip);
        for (int y = r.Top; y < r.Bottom; ++y) {
            std::fill_n(target.Pixels + static_cast<std::ptrdiff_t>(y) * target.Stride + r.Left, r.Width(),
                        pixel);
        }
        drawn = Union(drawn, r);
    }
    // One bounding rectangle is reported for the clips together: with clips 0 to 10 and 50 to 60
    // across it spans 0 to 60, including pixels not written.
    if (target.OnScreen) {
        MarkScreenChanged(drawn);
    }
}

// Stops at the first clip that contains the point. The changed rectangle ends one past it, as
// right and bottom edges are exclusive: (5, 7) gives 5, 7, 6, 8.
void PlotTargetPixel(const DrawTarget& target, Point storagePoint, std::uint32_t pixel) {
    for (const Rect& clip : target.Clips) {
        if (clip.Contains(storagePoint)) {
            target.Pixels[static_cast<std::ptrdiff_t>(storagePoint.Y) * target.Stride + storagePoint.X] =
                pixel;
            if (target.OnScreen) {
                MarkScreenChanged(
                    Rect{storagePoint.X, storagePoint.Y, storagePoint.X + 1, storagePoint.Y + 1});
            }
            return;
        }
    }
}

// Takes 64-bit edges so that callers can add coordinates before clamping. The limit is
// 536,870,911: an edge of 3,000,000,000 becomes that, and a rectangle wholly beyond it collapses
// to zero width.
Rect ClampedRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    // Far beyond any storage, and small enough that adding an origin or a size cannot overflow.
    static constexpr std::int64_t limit = std::numeric_limits<int>::max() / 4;
    const auto clamp = [](std::int64_t v) { return static_cast<int>(std::clamp(v, -limit, limit)); };
    return Rect{clamp(left), clamp(top), clamp(right), clamp(bottom)};
}

void SetDrawAreaProvider(DrawAreaProvider provider) {
    Provider() = provider;
}

SurfaceHandle CreateScreenSurface() {
    SurfaceState state;
    state.Type = SurfaceState::Kind::Screen;
    return AddSurface(std::move(state));
}

void SetScreenSurfaceArea(SurfaceHandle surface, const DrawArea& area) {
    SurfaceState* state = FindSurface(surface);
    if (state != nullptr && state->Type == SurfaceState::Kind::Screen) {
        state->Area = area;
    }
}

// Drops both records, so a later WindowSurface call makes a new surface under a new handle. No
// bitmap is freed, as window surfaces own none.
void ForgetWindowSurface(WindowHandle window) {
    Store& store = TheStore();
    const auto found = store.WindowSurfaces.find(window);
    if (found == store.WindowSurfaces.end()) {
        return;
    }
    store.Surfaces.erase(found->second);
    store.WindowSurfaces.erase(found);
}

std::size_t LiveSurfaceCount() {
    return TheStore().Surfaces.size();
}

// Restarts the handles at 32, so a handle kept from before may name a new, different object, and
// pointers into the old tables are dead. The draw area provider is held outside Store and stays
// set.
void ResetGraphics() {
    TheStore() = Store{};
}

} // namespace detail
} // namespace platform
