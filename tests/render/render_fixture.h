// A table drawn into memory: a plain layout copy, a target surface and bitmaps of flat colours.
#pragma once

#include "platform/gfx/detail/screen.h"
#include "platform/gfx/graphics.h"
#include "platform/reset.h"
#include "render/bitmap_set.h"
#include "render/chip_stack.h"
#include "render/reset.h"
#include "rules/reset.h"
#include "rules/table_state.h"
#include "table/reset.h"
#include "table/table_window.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace render_test {

using platform::Colour;

// Tests built on RenderTest draw into a virtual screen of 640 by 480 and read it back through At
// or Screen. SetUp resets the modules, then fills the globals table::Table and render::Bitmaps
// with surfaces and flat-coloured bitmaps. The layout copy is Felt and the target starts out
// Dirty, so a pixel's colour tells whether the layout, a picture or nothing was drawn there. A
// test that needs a clean table calls CopyLayout before it draws.
inline constexpr Colour Felt{0, 128, 0};
// No bitmap of the fixture uses this colour, so a pixel that still has it was not drawn on.
inline constexpr Colour Dirty{128, 0, 128};
inline constexpr Colour Chip1Colour{255, 255, 0};
inline constexpr Colour Chip5Colour{255, 0, 0};
inline constexpr Colour Chip25Colour{0, 0, 255};
inline constexpr Colour Chip100Colour{0, 0, 0};
inline constexpr Colour PuckOnColour{0, 255, 255};
inline constexpr Colour PuckOffColour{128, 128, 0};

// Die face f is drawn in this grey, so a pixel tells the face.
inline Colour DieColour(int face) {
    // Faces 0 to 5 give 20, 60, 100, 140, 180 and 220. A face 6 would give 260, which wraps to 4
    // in a byte.
    const auto level = static_cast<std::uint8_t>(40 * face + 20);
    return {level, level, level};
}

inline Colour At(int x, int y) {
    // Pixels lie row by row, so (102, 211) is at 211 * 640 + 102 = 135142. Keep x below 640, or
    // the index lands in the next row.
    const std::uint32_t pixel = platform::detail::ScreenPixels()[static_cast<std::size_t>(y * 640 + x)];
    // Each cast keeps the low eight bits of the shifted value: 0x008000 gives {0, 128, 0}, which
    // is Felt.
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel)};
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the surfaces and bitmaps below are created, as they belong to the
        // platform being reset.
        platform::ResetPlatform();
        rules::ResetRules();
        table::ResetTable();
        render::ResetRender();
        table::Table.LayoutCopy = Surface({640, 480}, Felt);
        // The target is the virtual screen seen through a window covering it, read back directly.
        platform::detail::SetDrawAreaProvider(&WholeScreen);
        table::Table.DrawingTarget = platform::WindowSurface(FakeWindow);
        platform::FillRect(table::Table.DrawingTarget, {0, 0, 640, 480}, Dirty);
        render::Bitmaps.Chip1 = Masked({22, 22}, Chip1Colour);
        render::Bitmaps.Chip5 = Masked({22, 22}, Chip5Colour);
        render::Bitmaps.Chip25 = Masked({22, 22}, Chip25Colour);
        render::Bitmaps.Chip100 = Masked({22, 22}, Chip100Colour);
        render::Bitmaps.ChipMask = Mask({22, 22});
        // The dice get no white corners, because they are drawn opaque and have no mask.
        for (int face = 0; face < 6; ++face)
            render::Bitmaps.DieFaces[face] = Filled({50, 50}, DieColour(face));
        render::Bitmaps.PuckOn = Masked({37, 37}, PuckOnColour);
        render::Bitmaps.PuckOff = Masked({37, 37}, PuckOffColour);
        render::Bitmaps.PuckMask = Mask({37, 37});
    }
    void TearDown() override { platform::ResetPlatform(); }

    // Returns a copy, so a test can keep it and compare it with the screen after drawing again.
    static std::vector<std::uint32_t> Screen() {
        const auto pixels = platform::detail::ScreenPixels();
        return {pixels.begin(), pixels.end()};
    }

    // Paints the target with the clean layout, as a full repaint starts.
    static void CopyLayout() {
        platform::BlockTransfer(table::Table.DrawingTarget, 0, 0, 640, 480, table::Table.LayoutCopy, 0, 0,
                                platform::RasterOp::Copy);
    }

    // The bitmap stays selected in the surface, and only the surface's handle is returned.
    static platform::SurfaceHandle Surface(platform::Size size, Colour fill) {
        const platform::SurfaceHandle surface = platform::CreateMemorySurface();
        platform::SelectBitmap(surface, Filled(size, fill));
        return surface;
    }

    static platform::BitmapHandle Filled(platform::Size size, Colour fill) {
        const platform::BitmapHandle bitmap = platform::CreateBitmap(size);
        const platform::SurfaceHandle surface = platform::CreateMemorySurface();
        const platform::BitmapHandle old = platform::SelectBitmap(surface, bitmap);
        platform::FillRect(surface, {0, 0, size.Width, size.Height}, fill);
        // The new bitmap is taken out of the temporary surface before that is deleted, so the
        // caller can select it elsewhere.
        platform::SelectBitmap(surface, old);
        platform::DeleteSurface(surface);
        return bitmap;
    }

    // An image of the colour with white corners, as the chips and pucks are.
    static platform::BitmapHandle Masked(platform::Size size, Colour fill) {
        const platform::BitmapHandle bitmap = Filled(size, fill);
        // Mask paints the same four corners black, so image and mask agree on what lies outside
        // the disc.
        PaintCorners(bitmap, size, {255, 255, 255});
        return bitmap;
    }

    // White with black corners: the disc of a mask.
    static platform::BitmapHandle Mask(platform::Size size) {
        const platform::BitmapHandle bitmap = Filled(size, {255, 255, 255});
        PaintCorners(bitmap, size, {0, 0, 0});
        return bitmap;
    }

private:
    static constexpr platform::WindowHandle FakeWindow{1u};
    // The answer is the same for any window: origin (0, 0) and one visible rectangle over the
    // whole screen. Window coordinates are thus screen coordinates, as At expects.
    static platform::detail::DrawArea WholeScreen(platform::WindowHandle) {
        return {{0, 0}, {platform::Rect{0, 0, 640, 480}}};
    }

    static void PaintCorners(platform::BitmapHandle bitmap, platform::Size size, Colour colour) {
        const platform::SurfaceHandle surface = platform::CreateMemorySurface();
        const platform::BitmapHandle old = platform::SelectBitmap(surface, bitmap);
        const int w = size.Width;
        const int h = size.Height;
        // Right and bottom are exclusive: in a chip 22 wide, the right corners cover x 20 and 21.
        for (const platform::Rect corner :
             {platform::Rect{0, 0, 2, 2}, platform::Rect{w - 2, 0, w, 2}, platform::Rect{0, h - 2, 2, h},
              platform::Rect{w - 2, h - 2, w, h}})
            platform::FillRect(surface, corner, colour);
        platform::SelectBitmap(surface, old);
        platform::DeleteSurface(surface);
    }
};

} // namespace render_test
