// The sixteen bitmaps every picture of the table is drawn from, loaded once at start-up and
// drawn straight from the program's resources.
#include "render/bitmap_set.h"

#include "resources/resources.h"

#include <string_view>

namespace render {

BitmapSet Bitmaps;

namespace {

struct Slot {
    std::string_view Name;
    platform::BitmapHandle& Handle;
};

// Start-up loads them in this order.
std::array<Slot, 16> LoadOrder() {
    BitmapSet& b = Bitmaps;
    return {{
        {"1", b.Chip1},
        {"5", b.Chip5},
        {"25", b.Chip25},
        {"100", b.Chip100},
        {"RUXOLOGO", b.Logo},
        {"RUXOTAB", b.Layout},
        {"BG", b.ChipMask},
        {"ONE", b.DieFaces[0]},
        {"TWO", b.DieFaces[1]},
        {"THREE", b.DieFaces[2]},
        {"FOUR", b.DieFaces[3]},
        {"FIVE", b.DieFaces[4]},
        {"SIX", b.DieFaces[5]},
        {"ON", b.PuckOn},
        {"OFF", b.PuckOff},
        {"POINTRBG", b.PuckMask},
    }};
}

// ShutDown releases them in this order, the layout first.
std::array<platform::BitmapHandle*, 16> ReleaseOrder() {
    BitmapSet& b = Bitmaps;
    return {&b.Layout,      &b.Logo,        &b.Chip1,       &b.Chip5,       &b.Chip25,      &b.Chip100,
            &b.ChipMask,    &b.DieFaces[0], &b.DieFaces[1], &b.DieFaces[2], &b.DieFaces[3], &b.DieFaces[4],
            &b.DieFaces[5], &b.PuckOn,      &b.PuckOff,     &b.PuckMask};
}

} // namespace

void LoadBitmaps() {
    for (const Slot& slot : LoadOrder()) {
        const auto bytes = resources::FindResource(slot.Name);
        slot.Handle = bytes.empty() ? 0 : platform::LoadResourceBitmap(bytes);
    }
}

void DeleteBitmaps() {
    for (platform::BitmapHandle* handle : ReleaseOrder()) {
        if (*handle != 0) {
            platform::DeleteBitmap(*handle);
            *handle = 0;
        }
    }
}

} // namespace render
