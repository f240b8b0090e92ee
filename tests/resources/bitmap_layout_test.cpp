// The table picture puts every bet area, the rails, the rack and the dice squares where
// the hit test, the click flow and the status line expect them.
#include "layout/region_table.h"
#include "platform/gfx/graphics.h"
#include "tests/resources/bitmap_reader.h"

#include <gtest/gtest.h>
#include <span>
#include <string>

namespace {

using bitmap_test::DecodedBitmap;

constexpr platform::Colour Felt{0, 128, 0};
constexpr platform::Colour Rail{128, 128, 0};
constexpr platform::Colour Line{255, 255, 255};
constexpr platform::Colour Black{0, 0, 0};

const DecodedBitmap& Table() {
    static const DecodedBitmap table = bitmap_test::DecodeResource("RUXOTAB");
    return table;
}

using Region = layout::BetRegion;

// Every row but the end marker, which stands for no bet.
std::span<const Region> Regions() {
    return std::span(layout::RegionTable).first(layout::NoRegion - 1);
}

bool IsBand(const Region& r) {
    return r.Id >= 35 && r.Id <= 40;
}
// The lower come rows reach into the place box below them, where the place bet wins the click.
bool ReachesIntoPlaceBox(const Region& r) {
    return r.Id >= 42 && r.Id <= 46;
}
// The odds strip runs into the bottom rail; its box ends at the rail.
int VisibleBottom(const Region& r) {
    return r.Id == 41 ? 410 : r.Bottom;
}

TEST(BitmapLayout, EveryBetAreaIsFramedOnItsRegionAndNoLineCrossesIt) {
    const DecodedBitmap& table = Table();
    for (const Region& r : Regions()) {
        if (IsBand(r)) {
            continue;
        }
        SCOPED_TRACE("region " + std::to_string(r.Id));
        const int bottom = VisibleBottom(r);
        const int midX = (r.Left + r.Right) / 2;
        const int midY = (r.Top + bottom) / 2;
        EXPECT_EQ(table.ColourAt(r.Left, midY), Line);
        EXPECT_EQ(table.ColourAt(r.Right, midY), Line);
        EXPECT_EQ(table.ColourAt(midX, r.Top), Line);
        if (!ReachesIntoPlaceBox(r)) {
            EXPECT_EQ(table.ColourAt(midX, bottom), Line);
        }
        for (const auto& [x, y] : {std::pair{r.Left + 1, r.Top + 1},
                                   {r.Right - 1, r.Top + 1},
                                   {r.Left + 1, bottom - 1},
                                   {r.Right - 1, bottom - 1}}) {
            EXPECT_EQ(table.ColourAt(x, y), Felt) << "inside corner " << x << "," << y;
        }
        for (int y = r.Top + 1; y < bottom && !ReachesIntoPlaceBox(r); ++y) {
            bool crossed = true;
            for (int x = r.Left + 1; x < r.Right; ++x) {
                crossed = crossed && table.ColourAt(x, y) == Line;
            }
            EXPECT_FALSE(crossed) << "a line crosses at y " << y;
        }
        for (int x = r.Left + 1; x < r.Right; ++x) {
            bool crossed = true;
            for (int y = r.Top + 1; y < bottom; ++y) {
                crossed = crossed && table.ColourAt(x, y) == Line;
            }
            EXPECT_FALSE(crossed) << "a line crosses at x " << x;
        }
    }
}

TEST(BitmapLayout, NumberStripsArePlainBands) {
    const DecodedBitmap& table = Table();
    for (const Region& r : Regions()) {
        if (!IsBand(r)) {
            continue;
        }
        SCOPED_TRACE("region " + std::to_string(r.Id));
        const platform::Colour band = table.ColourAt(r.Left + 1, r.Top + 1);
        EXPECT_NE(band, Felt);
        for (int y = r.Top + 1; y < r.Bottom; ++y) {
            for (int x = r.Left + 1; x < r.Right; ++x) {
                ASSERT_EQ(table.ColourAt(x, y), band) << x << "," << y;
            }
        }
    }
}

TEST(BitmapLayout, BigSixAndEightSplitOnTheDiagonalOfTheHitTest) {
    const DecodedBitmap& table = Table();
    // x + y below 401 is the six: the line lies on the last six and the first eight pixels.
    const auto inside = [](int x) { return x > 66 && x < 128; };
    for (int y = 277; y < 338; ++y) {
        SCOPED_TRACE("row " + std::to_string(y));
        for (const int x : {400 - y, 401 - y}) {
            if (inside(x)) {
                EXPECT_EQ(table.ColourAt(x, y), Line) << x;
            }
        }
        for (const int x : {399 - y, 402 - y}) {
            if (inside(x)) {
                EXPECT_NE(table.ColourAt(x, y), Line) << x;
            }
        }
    }
}

TEST(BitmapLayout, RailsAndTheirBlackLines) {
    const DecodedBitmap& table = Table();
    EXPECT_EQ(table.ColourAt(5, 50), Rail);
    for (int x = 0; x < 640; ++x) {
        ASSERT_EQ(table.ColourAt(x, 411), Black) << x;
        ASSERT_EQ(table.ColourAt(x, 440), Black) << x;
    }
    for (int y = 0; y < 411; ++y) {
        ASSERT_EQ(table.ColourAt(5, y), Rail) << y;
    }
    for (int y = 412; y < 440; ++y) {
        ASSERT_EQ(table.ColourAt(5, y), Rail) << y;
    }
    EXPECT_EQ(table.ColourAt(300, 460), Felt);
}

TEST(BitmapLayout, DiceSquaresAreWhite) {
    const DecodedBitmap& table = Table();
    for (const int left : {101, 157}) {
        for (int y = 180; y < 230; ++y) {
            for (int x = left; x < left + 50; ++x) {
                ASSERT_EQ(table.ColourAt(x, y), Line) << x << "," << y;
            }
        }
    }
}

TEST(BitmapLayout, RackZonesShowTheirButtonsApartOnTheRail) {
    const DecodedBitmap& table = Table();
    struct Zone {
        int From, Below;
    };
    const Zone zones[] = {{41, 90}, {92, 116}, {118, 142}, {144, 167}, {169, 193}};
    for (const Zone& zone : zones) {
        SCOPED_TRACE("zone from " + std::to_string(zone.From));
        EXPECT_NE(table.ColourAt((zone.From + zone.Below) / 2, 425), Rail);
        EXPECT_EQ(table.ColourAt(zone.Below, 425), Rail);
    }
}

// The status line writes black numbers on the rail colour at y 418 over a field of blanks in
// the system font: the rail must be plain there, and the captions must end just before it.
TEST(BitmapLayout, StatusLineFieldsLieOnPlainRailBehindTheirCaptions) {
    const DecodedBitmap& table = Table();
    struct Field {
        int Left, Blanks;
    };
    const int bottom = 418 + platform::SystemFontMetrics().Height;
    for (const Field& field : {Field{200, 13}, Field{315, 16}, Field{465, 16}}) {
        SCOPED_TRACE("field at " + std::to_string(field.Left));
        const int right =
            field.Left + platform::TextWidth(std::string(static_cast<std::size_t>(field.Blanks), ' '));
        for (int y = 418; y < bottom; ++y) {
            for (int x = field.Left; x < right; ++x) {
                ASSERT_EQ(table.ColourAt(x, y), Rail) << x << "," << y;
            }
        }
    }
    for (const int end : {315, 465}) {
        bool caption = false;
        for (int y = 418; y < bottom; ++y) {
            for (int x = end - 6; x < end; ++x) {
                caption = caption || table.ColourAt(x, y) == Black;
            }
        }
        EXPECT_TRUE(caption) << "no caption ends just before " << end;
    }
}

} // namespace
