// How fast the drawing layer moves pixels: a full-window transfer, a layout-sized bitmap file
// read, and one number of the status line.
#include "platform/gfx/detail/screen.h"
#include "platform/gfx/graphics.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace {

using namespace platform;

// Times three drawing jobs with Google Benchmark, without opening a window. Each job resets the
// graphics state and prepares its data before the timed loop. The two that draw on the window
// surface install this provider, which ignores the handle it is given and offers the whole screen
// as one rectangle.
detail::DrawArea WholeScreen(WindowHandle) {
    return detail::DrawArea{Point{0, 0}, {Rect{0, 0, ScreenWidth, ScreenHeight}}};
}

void FullWindowTransfer(benchmark::State& state) {
    detail::ResetGraphics();
    detail::SetDrawAreaProvider(&WholeScreen);
    const SurfaceHandle layout = CreateMemorySurface();
    SelectBitmap(layout, CreateBitmap(Size{ScreenWidth, ScreenHeight}));
    FillRect(layout, Rect{0, 0, ScreenWidth, ScreenHeight}, Colour{0, 128, 0});
    const SurfaceHandle window = WindowSurface(WindowHandle{1u});
    const auto op = static_cast<RasterOp>(state.range(0));
    for (auto _ : state) {
        BlockTransfer(window, 0, 0, ScreenWidth, ScreenHeight, layout, 0, 0, op);
        benchmark::DoNotOptimize(detail::ScreenPixels().data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * ScreenWidth * ScreenHeight * 4);
}
BENCHMARK(FullWindowTransfer)
    ->ArgName("op")
    ->Arg(static_cast<int>(RasterOp::Copy))
    ->Arg(static_cast<int>(RasterOp::Paint))
    ->Arg(static_cast<int>(RasterOp::And))
    ->Unit(benchmark::kMicrosecond);

// A 640 x 480 bitmap file, 4 bits a pixel, bottom-up, with a pattern in every nibble.
std::vector<std::uint8_t> LayoutSizedDib() {
    const std::size_t rowBytes = ScreenWidth / 2;
    // A 40-byte header, 16 palette entries of 4 bytes, then the rows. A row is 320 bytes, already
    // a multiple of four, so it needs no padding.
    std::vector<std::uint8_t> bytes(40 + 64 + rowBytes * ScreenHeight);
    const auto put = [&bytes](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
        }
    };
    put(0, 40);
    put(4, ScreenWidth);
    put(8, ScreenHeight);
    bytes[12] = 1;
    bytes[14] = 4;
    for (std::size_t i = 0; i < 16; ++i) {
        const Colour c = StandardPalette[i];
        bytes[40 + 4 * i] = c.Blue;
        bytes[41 + 4 * i] = c.Green;
        bytes[42 + 4 * i] = c.Red;
    }
    for (std::size_t i = 104; i < bytes.size(); ++i) {
        // As 37 is odd, any 256 bytes in a row hold every byte value once; the first, at 104, is
        // 3848 modulo 256, or 8.
        bytes[i] = static_cast<std::uint8_t>(i * 37);
    }
    return bytes;
}

void LayoutDibRead(benchmark::State& state) {
    detail::ResetGraphics();
    const std::vector<std::uint8_t> dib = LayoutSizedDib();
    for (auto _ : state) {
        const BitmapHandle bitmap = LoadBitmapFromDib(dib);
        benchmark::DoNotOptimize(bitmap);
        // Deleting inside the loop keeps bitmaps from piling up, and its cost is part of the time.
        DeleteBitmap(bitmap);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(dib.size()));
}
BENCHMARK(LayoutDibRead)->Unit(benchmark::kMicrosecond);

void StatusLineNumber(benchmark::State& state) {
    detail::ResetGraphics();
    detail::SetDrawAreaProvider(&WholeScreen);
    const SurfaceHandle window = WindowSurface(WindowHandle{1u});
    SetBackgroundColour(window, Colour{128, 128, 0});
    for (auto _ : state) {
        DrawText(window, 315, 418, "                ");
        DrawText(window, 315, 418, "-1234567");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(StatusLineNumber)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
