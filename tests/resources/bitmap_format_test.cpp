// Every embedded picture is a 16-colour uncompressed bitmap of its size with the standard colours.
#include "resources/resources.h"
#include "tests/resources/bitmap_reader.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Decodes each listed picture and compares its header fields and palette with fixed expectations,
// then checks how resource names are matched. The table of names and sizes drives the first test,
// and a picture added there is checked without further code.
struct Expected {
    const char* Name;
    int Width;
    int Height;
};

const Expected Pictures[] = {
    {"RUXOTAB", 640, 480}, {"RUXOLOGO", 160, 38}, {"1", 22, 22},        {"5", 22, 22},   {"25", 22, 22},
    {"100", 22, 22},       {"BG", 22, 22},        {"ONE", 50, 50},      {"TWO", 50, 50}, {"THREE", 50, 50},
    {"FOUR", 50, 50},      {"FIVE", 50, 50},      {"SIX", 50, 50},      {"ON", 37, 37},  {"OFF", 37, 37},
    {"POINTRBG", 37, 37},  {"ICON", 32, 32},      {"ICONMASK", 32, 32},
};

TEST(BitmapFormat, EveryPictureHasItsSizeDepthAndTheStandardColourTable) {
    const std::vector<platform::Colour> standard(platform::StandardPalette.begin(),
                                                 platform::StandardPalette.end());
    for (const Expected& picture : Pictures) {
        SCOPED_TRACE(picture.Name);
        const bitmap_test::DecodedBitmap bitmap = bitmap_test::DecodeResource(picture.Name);
        // This must stop the test, because a decoder that reports a fault may have left the
        // palette and pixels empty.
        ASSERT_EQ(bitmap.Fault, "");
        EXPECT_EQ(bitmap.HeaderSize, 40u);
        EXPECT_EQ(bitmap.Width, picture.Width);
        EXPECT_EQ(bitmap.Height, picture.Height);
        EXPECT_EQ(bitmap.Planes, 1);
        EXPECT_EQ(bitmap.BitsPerPixel, 4);
        EXPECT_EQ(bitmap.Compression, 0u);
        // Comparing whole vectors checks the number and order of the colours too, on which the
        // pixel indices depend.
        EXPECT_EQ(bitmap.Palette, standard);
    }
}

TEST(BitmapFormat, NamesAreExactTexts) {
    // An unknown name gives an empty result. Ignoring case would find "ruxotab", and matching by
    // prefix would find "100" for "10".
    EXPECT_TRUE(resources::FindResource("ruxotab").empty());
    EXPECT_TRUE(resources::FindResource("").empty());
    EXPECT_TRUE(resources::FindResource("10").empty());
    EXPECT_FALSE(resources::FindResource("100").empty());
}

} // namespace
