// A clean drawing layer for each test, with windows whose draw areas the test sets.
#pragma once

#include "platform/gfx/detail/screen.h"
#include "platform/gfx/graphics.h"
#include "platform/reset.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace platform::testing {

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPlatform();
        Areas().clear();
        detail::SetDrawAreaProvider(&ProvideArea);
    }
    void TearDown() override { ResetPlatform(); }

    static std::map<WindowHandle, detail::DrawArea>& Areas() {
        static std::map<WindowHandle, detail::DrawArea> areas;
        return areas;
    }
    static detail::DrawArea ProvideArea(WindowHandle window) {
        const auto found = Areas().find(window);
        return found == Areas().end() ? detail::DrawArea{} : found->second;
    }

    static std::uint32_t& ScreenAt(int x, int y) { return detail::ScreenPixels()[y * ScreenWidth + x]; }

    // A memory surface holding a new bitmap of the size, every pixel set to fill.
    static SurfaceHandle SurfaceOf(Size size, Colour fill) {
        const SurfaceHandle surface = CreateMemorySurface();
        SelectBitmap(surface, CreateBitmap(size));
        FillRect(surface, Rect{0, 0, size.Width, size.Height}, fill);
        return surface;
    }

    // The surface's pixels as rows of characters, one per pixel, through the legend.
    static std::vector<std::string> Picture(SurfaceHandle surface, Size size,
                                            const std::map<char, Colour>& legend) {
        std::vector<std::string> rows;
        for (int y = 0; y < size.Height; ++y) {
            std::string row;
            for (int x = 0; x < size.Width; ++x) {
                const Colour c = GetPixel(surface, Point{x, y});
                char symbol = '?';
                for (const auto& [key, colour] : legend) {
                    if (colour == c) {
                        symbol = key;
                    }
                }
                row += symbol;
            }
            rows.push_back(row);
        }
        return rows;
    }
};

} // namespace platform::testing
