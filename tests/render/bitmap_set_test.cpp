// The bitmap set loads every embedded picture into its slot, pixel for pixel, and releases them.
#include "platform/gfx/detail/screen.h"
#include "platform/gfx/graphics.h"
#include "platform/reset.h"
#include "render/bitmap_set.h"
#include "tests/resources/bitmap_reader.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One table of picture names, sizes and slots drives both tests. The first loads the set and
// compares each pixel with a separate decoding of the same resource; the second deletes the set
// and checks that the old handles are dead and the slots empty. The slots live in the global
// render::Bitmaps, so the fixture clears them before a test and releases them after it.
struct Slot {
    const char* Name;
    // Null for the dice, since a pointer to member cannot name one element of the DieFaces array.
    platform::BitmapHandle render::BitmapSet::*Handle;
    int Face; // die face for the dice slots, else -1
    int Width, Height;
};

const Slot Slots[] = {
    {"1", &render::BitmapSet::Chip1, -1, 22, 22},
    {"5", &render::BitmapSet::Chip5, -1, 22, 22},
    {"25", &render::BitmapSet::Chip25, -1, 22, 22},
    {"100", &render::BitmapSet::Chip100, -1, 22, 22},
    {"RUXOLOGO", &render::BitmapSet::Logo, -1, 160, 38},
    {"RUXOTAB", &render::BitmapSet::Layout, -1, 640, 480},
    {"BG", &render::BitmapSet::ChipMask, -1, 22, 22},
    {"ONE", nullptr, 0, 50, 50},
    {"TWO", nullptr, 1, 50, 50},
    {"THREE", nullptr, 2, 50, 50},
    {"FOUR", nullptr, 3, 50, 50},
    {"FIVE", nullptr, 4, 50, 50},
    {"SIX", nullptr, 5, 50, 50},
    {"ON", &render::BitmapSet::PuckOn, -1, 37, 37},
    {"OFF", &render::BitmapSet::PuckOff, -1, 37, 37},
    {"POINTRBG", &render::BitmapSet::PuckMask, -1, 37, 37},
};

// Reads the slot as it is at the time of the call, so the result changes once the set is deleted.
// A row without a Handle needs a Face from 0 to 5, because -1 cast to size_t would index far
// outside the array.
platform::BitmapHandle HandleOf(const Slot& slot) {
    return slot.Handle ? render::Bitmaps.*slot.Handle
                       : render::Bitmaps.DieFaces[static_cast<std::size_t>(slot.Face)];
}

class BitmapSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetPlatform();
        render::Bitmaps = {};
    }
    void TearDown() override {
        // The bitmaps are released before the platform that holds them is reset. TearDown also
        // runs when an ASSERT has ended the test early.
        render::DeleteBitmaps();
        platform::ResetPlatform();
    }
};

TEST_F(BitmapSetTest, EverySlotHoldsItsPictureAsTheResourceHasIt) {
    render::LoadBitmaps();
    std::vector<platform::BitmapHandle> seen;
    const platform::SurfaceHandle surface = platform::CreateMemorySurface();
    for (const Slot& slot : Slots) {
        SCOPED_TRACE(slot.Name);
        const platform::BitmapHandle handle = HandleOf(slot);
        ASSERT_TRUE(platform::BitmapExists(handle));
        EXPECT_EQ(platform::BitmapSize(handle), (platform::Size{slot.Width, slot.Height}));
        // Comparing with all earlier handles catches two slots that share one bitmap, even where
        // their sizes match, as with the dice.
        for (const platform::BitmapHandle other : seen) {
            EXPECT_NE(handle, other);
        }
        seen.push_back(handle);

        const bitmap_test::DecodedBitmap expected = bitmap_test::DecodeResource(slot.Name);
        ASSERT_EQ(expected.Fault, "");
        const platform::BitmapHandle previous = platform::SelectBitmap(surface, handle);
        for (int y = 0; y < slot.Height; ++y) {
            for (int x = 0; x < slot.Width; ++x) {
                // ASSERT stops at the first wrong pixel; the layout alone has 640 * 480 = 307200
                // of them to report.
                ASSERT_EQ(platform::GetPixel(surface, {x, y}), expected.ColourAt(x, y)) << x << "," << y;
            }
        }
        // Puts the surface's own bitmap back, so that no picture of the set is still selected when
        // the surface is deleted.
        platform::SelectBitmap(surface, previous);
    }
    platform::DeleteSurface(surface);
}

TEST_F(BitmapSetTest, DeletingReleasesEveryBitmapOnceAndEmptiesTheSlots) {
    render::LoadBitmaps();
    std::vector<platform::BitmapHandle> loaded;
    // The handles are copied first, because afterwards the slots no longer tell which bitmaps were
    // loaded.
    for (const Slot& slot : Slots) {
        loaded.push_back(HandleOf(slot));
    }
    render::DeleteBitmaps();
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        SCOPED_TRACE(Slots[i].Name);
        EXPECT_FALSE(platform::BitmapExists(loaded[i]));
        EXPECT_EQ(HandleOf(Slots[i]), platform::BitmapHandle{});
    }
    // A second release finds only empty slots.
    render::DeleteBitmaps();
}

} // namespace
