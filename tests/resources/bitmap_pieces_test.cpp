// Chips, puck, dice and logo: masks that fit their pictures, and faces with the right pips.
#include "tests/resources/bitmap_reader.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using bitmap_test::DecodedBitmap;
using bitmap_test::DecodeResource;

// Checks the decoded pieces pixel by pixel without calling the renderer. Masks and pictures are
// tested as pairs: first their shapes, then the result of combining them with the table layout
// through Or and And. Die faces are tested by counting connected black areas, and the logo by
// counting its red pixels.
constexpr platform::Colour White{255, 255, 255};
constexpr platform::Colour Black{0, 0, 0};

// White in the mask turns any colour white, and black leaves it as it is.
platform::Colour Or(platform::Colour a, platform::Colour b) {
    return {static_cast<std::uint8_t>(a.Red | b.Red), static_cast<std::uint8_t>(a.Green | b.Green),
            static_cast<std::uint8_t>(a.Blue | b.Blue)};
}

// White in the picture keeps the colour beneath, and black gives black.
platform::Colour And(platform::Colour a, platform::Colour b) {
    return {static_cast<std::uint8_t>(a.Red & b.Red), static_cast<std::uint8_t>(a.Green & b.Green),
            static_cast<std::uint8_t>(a.Blue & b.Blue)};
}

struct Masked {
    const char* Picture;
    const char* Mask;
    // Right and Bottom are exclusive: {0, 0, 22, 22} covers the pixels 0 to 21 both ways.
    platform::Rect Disc; // the square the disc fills
};

// Chips fill their square. The puck keeps to the 35 rows that the erase of its strip restores,
// so moving it leaves nothing behind.
constexpr platform::Rect ChipDisc{0, 0, 22, 22};
// Columns 1 to 35 and rows 0 to 34 of a picture of 37 by 37 pixels.
constexpr platform::Rect PuckDisc{1, 0, 36, 35};
const Masked MaskedPictures[] = {
    {"1", "BG", ChipDisc},   {"5", "BG", ChipDisc},        {"25", "BG", ChipDisc},
    {"100", "BG", ChipDisc}, {"ON", "POINTRBG", PuckDisc}, {"OFF", "POINTRBG", PuckDisc},
};

// Coordinates beyond the picture count as outside the disc, so a disc pixel on the picture's edge
// is part of the rim.
bool InMask(const DecodedBitmap& mask, int x, int y) {
    return x >= 0 && y >= 0 && x < mask.Width && y < mask.Height && mask.ColourAt(x, y) == White;
}

TEST(BitmapPieces, MasksAreWhiteDiscsOnBlackAndFitTheirPictures) {
    for (const Masked& pair : MaskedPictures) {
        SCOPED_TRACE(pair.Picture);
        const DecodedBitmap picture = DecodeResource(pair.Picture);
        const DecodedBitmap mask = DecodeResource(pair.Mask);
        ASSERT_EQ(picture.Width, mask.Width);
        for (int y = 0; y < mask.Height; ++y) {
            for (int x = 0; x < mask.Width; ++x) {
                const platform::Colour m = mask.ColourAt(x, y);
                ASSERT_TRUE(m == White || m == Black) << x << "," << y;
                // Outside the disc the picture must be white, or the And step would darken the
                // layout around the piece.
                if (!InMask(mask, x, y)) {
                    EXPECT_EQ(picture.ColourAt(x, y), White) << "outside the disc at " << x << "," << y;
                } else if (!InMask(mask, x - 1, y) || !InMask(mask, x + 1, y) || !InMask(mask, x, y - 1) ||
                           !InMask(mask, x, y + 1)) {
                    // A white rim pixel would leave a white halo around the piece on the felt.
                    EXPECT_NE(picture.ColourAt(x, y), White) << "white rim at " << x << "," << y;
                }
            }
        }
        // The box starts inside out, so the first disc pixel sets all four sides: from {22, 22, 0,
        // 0}, pixel (5, 0) gives {5, 0, 6, 1}.
        platform::Rect disc{mask.Width, mask.Height, 0, 0};
        for (int y = 0; y < mask.Height; ++y) {
            for (int x = 0; x < mask.Width; ++x) {
                if (InMask(mask, x, y)) {
                    disc = {std::min(disc.Left, x), std::min(disc.Top, y), std::max(disc.Right, x + 1),
                            std::max(disc.Bottom, y + 1)};
                }
            }
        }
        EXPECT_EQ(disc, pair.Disc);
        // A disc, not a square: its corners show what lies beneath.
        EXPECT_FALSE(InMask(mask, disc.Left, disc.Top) || InMask(mask, disc.Right - 1, disc.Top) ||
                     InMask(mask, disc.Left, disc.Bottom - 1) ||
                     InMask(mask, disc.Right - 1, disc.Bottom - 1));
    }
}

TEST(BitmapPieces, DrawingAPieceOverTheLayoutLeavesTheLayoutInItsCorners) {
    const DecodedBitmap table = DecodeResource("RUXOTAB");
    for (const Masked& pair : MaskedPictures) {
        SCOPED_TRACE(pair.Picture);
        const DecodedBitmap picture = DecodeResource(pair.Picture);
        const DecodedBitmap mask = DecodeResource(pair.Mask);
        // The uneven steps of 37 and 41 pixels sample many different parts of the layout without
        // trying every position, and the piece always lies wholly on the table.
        for (int top = 0; top + mask.Height <= table.Height; top += 37) {
            for (int left = 0; left + mask.Width <= table.Width; left += 41) {
                for (int y = 0; y < mask.Height; ++y) {
                    for (int x = 0; x < mask.Width; ++x) {
                        const platform::Colour under = table.ColourAt(left + x, top + y);
                        // On felt {0, 128, 0}, a black mask pixel keeps the felt and the white
                        // picture pixel keeps it again. A white mask pixel first turns the felt
                        // white, and the And then leaves just the picture's colour.
                        const platform::Colour drawn =
                            And(Or(under, mask.ColourAt(x, y)), picture.ColourAt(x, y));
                        const platform::Colour expected = InMask(mask, x, y) ? picture.ColourAt(x, y) : under;
                        ASSERT_EQ(drawn, expected) << "at " << left + x << "," << top + y;
                    }
                }
            }
        }
    }
}

// Pips are the black blobs inside the frame of a face.
std::vector<std::pair<int, int>> PipCentres(const DecodedBitmap& face) {
    // Indexed by row first, and sized for a face of 50 by 50 pixels.
    std::vector<std::vector<bool>> seen(50, std::vector<bool>(50));
    std::vector<std::pair<int, int>> centres;
    // The two outer pixels on each side are left out, so a black frame there is not counted as a
    // pip.
    for (int y = 2; y < 48; ++y) {
        for (int x = 2; x < 48; ++x) {
            if (seen[y][x] || face.ColourAt(x, y) != Black) {
                continue;
            }
            // A flood fill from the first pixel found collects the whole blob, so each blob yields
            // one centre.
            std::vector<std::pair<int, int>> todo{{x, y}};
            seen[y][x] = true;
            long sumX = 0, sumY = 0, count = 0;
            while (!todo.empty()) {
                const auto [px, py] = todo.back();
                todo.pop_back();
                sumX += px;
                sumY += py;
                ++count;
                for (const auto& [nx, ny] :
                     {std::pair{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}}) {
                    // The same margin holds here, so the fill cannot run out into the frame or
                    // past the arrays.
                    if (nx >= 2 && ny >= 2 && nx < 48 && ny < 48 && !seen[ny][nx] &&
                        face.ColourAt(nx, ny) == Black) {
                        // Marked when queued, not when taken out, so that a pixel reached from two
                        // neighbours is summed once.
                        seen[ny][nx] = true;
                        todo.push_back({nx, ny});
                    }
                }
            }
            // The mean is cut to a whole pixel: a blob over columns 10 and 11 in equal parts has
            // its centre at 10.
            centres.push_back({static_cast<int>(sumX / count), static_cast<int>(sumY / count)});
        }
    }
    return centres;
}

TEST(BitmapPieces, DieFacesShowTheirPipsBlackOnWhite) {
    const char* names[] = {"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX"};
    for (int pips = 1; pips <= 6; ++pips) {
        SCOPED_TRACE(names[pips - 1]);
        const DecodedBitmap face = DecodeResource(names[pips - 1]);
        // A point near the top edge must be white, since counting black blobs says nothing about
        // the background.
        EXPECT_EQ(face.ColourAt(25, 4), White);
        const auto centres = PipCentres(face);
        EXPECT_EQ(centres.size(), static_cast<std::size_t>(pips));
        // A six has two columns of three pips. Turned on its side it would have three columns,
        // which the count of six alone would not show.
        if (pips == 6) {
            std::set<int> columns;
            for (const auto& [x, y] : centres) {
                columns.insert(x);
            }
            EXPECT_EQ(columns.size(), 2u);
        }
    }
}

TEST(BitmapPieces, LogoIsRedOnWhite) {
    const DecodedBitmap logo = DecodeResource("RUXOLOGO");
    int red = 0;
    for (const std::uint8_t index : logo.Indices) {
        // The comparison adds 1 for a red pixel and 0 for any other.
        red += logo.Palette[index] == platform::Colour{255, 0, 0};
    }
    // More than a tenth of the logo, 608 pixels, must be red.
    EXPECT_GT(red, 160 * 38 / 10);
    EXPECT_EQ(logo.ColourAt(0, 0), White);
    EXPECT_EQ(logo.ColourAt(159, 37), White);
}

} // namespace
