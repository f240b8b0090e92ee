// Bitmaps and memory surfaces, and reading 16-colour bitmap files, sound or damaged.
#include "graphics_fixture.h"

#include <cstdint>
#include <random>

namespace platform {
namespace {

using testing::DrawingTest;
using Bytes = std::vector<std::uint8_t>;

// Builds 4-bit bitmaps as bytes in memory, loads them and reads the pixels back through a memory
// surface. Pictures are written as hex digits: MakeDib turns them into bytes and Indexes turns a
// loaded bitmap into digits again, so a correct load gives back the picture it came from. Both
// rest on the same sixteen colours, which TableColour repeats for the reading side. Other tests
// check handles and ownership, the refusal of malformed headers, and drawing from a resource
// bitmap still in its packed form.
constexpr Colour Black{0, 0, 0};

// Writes the low byte first whatever the machine's own order: 9 becomes 09 00 00 00. Nothing
// checks the range, so at + 3 must lie inside bytes.
void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// A 4-bit bitmap whose colour table entry i is (i * 16, 255 - i, i), pixels given top row
// first as hex digits; rows are written bottom-up and padded to four bytes.
Bytes MakeDib(const std::vector<std::string>& rows) {
    // The first row sets the width, so rows must not be empty and the others must be at least as
    // long: past a shorter row's end substr or stoi throws.
    const int width = static_cast<int>(rows.front().size());
    const int height = static_cast<int>(rows.size());
    // Eight pixels fill four bytes, rounded up: 4 pixels give 11 / 8 * 4 = 4 bytes, 10 give 17 / 8
    // * 4 = 8.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) + 7) / 8 * 4;
    // 40 bytes of header and 16 colours of 4 bytes put the pixels at offset 104. The zero fill
    // matters to the nibbles, which are ORed in below.
    Bytes bytes(40 + 64 + rowBytes * height, 0);
    PutU32(bytes, 0, 40);
    PutU32(bytes, 4, static_cast<std::uint32_t>(width));
    PutU32(bytes, 8, static_cast<std::uint32_t>(height));
    bytes[12] = 1;
    bytes[14] = 4;
    PutU32(bytes, 32, 16);
    for (int i = 0; i < 16; ++i) {
        bytes[40 + 4 * i] = static_cast<std::uint8_t>(i);           // blue
        bytes[40 + 4 * i + 1] = static_cast<std::uint8_t>(255 - i); // green
        bytes[40 + 4 * i + 2] = static_cast<std::uint8_t>(i * 16);  // red
        bytes[40 + 4 * i + 3] = 0xEE;                               // unused
    }
    for (int y = 0; y < height; ++y) {
        // The top row goes last: with three rows, y = 0 starts at 104 + 2 * rowBytes.
        std::uint8_t* row = bytes.data() + 104 + rowBytes * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t index =
                static_cast<std::uint8_t>(std::stoi(rows[y].substr(x, 1), nullptr, 16));
            // An even column takes the high nibble, so "12" becomes the byte 0x12 and a lone "7"
            // becomes 0x70.
            row[x / 2] |= static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
        }
        // Padding bytes carry junk that must not show.
        for (std::size_t pad = (static_cast<std::size_t>(width) + 1) / 2; pad < rowBytes; ++pad) {
            // Ten pixels use bytes 0 to 4 of a row, which leaves 5 to 7 for the junk.
            row[pad] = 0xFF;
        }
    }
    return bytes;
}

// Must keep to the formula of MakeDib's table, or Indexes shows '?'. The sixteen colours all
// differ, so a pixel matches one digit at most; entry 7 is (112, 248, 7).
Colour TableColour(int i) {
    return Colour{static_cast<std::uint8_t>(i * 16), static_cast<std::uint8_t>(255 - i),
                  static_cast<std::uint8_t>(i)};
}

// The bitmap's pixels as rows of hex digits of the test colour table ('?' for anything else).
std::vector<std::string> Indexes(BitmapHandle bitmap) {
    const Size size = BitmapSize(bitmap);
    const SurfaceHandle surface = CreateMemorySurface();
    SelectBitmap(surface, bitmap);
    std::vector<std::string> rows;
    for (int y = 0; y < size.Height; ++y) {
        std::string row;
        for (int x = 0; x < size.Width; ++x) {
            char symbol = '?';
            for (int i = 0; i < 16; ++i) {
                if (GetPixel(surface, Point{x, y}) == TableColour(i)) {
                    symbol = "0123456789ABCDEF"[i];
                }
            }
            row += symbol;
        }
        rows.push_back(row);
    }
    DeleteSurface(surface);
    return rows;
}

TEST_F(DrawingTest, BitmapsAreBlackAndHaveHandlesFrom32) {
    const BitmapHandle a = CreateBitmap(Size{3, 2});
    const BitmapHandle b = CreateBitmap(Size{0, 0});
    EXPECT_GE(a.Value, 32u);
    EXPECT_NE(a, b);
    EXPECT_EQ(BitmapSize(a), (Size{3, 2}));
    EXPECT_TRUE(BitmapExists(b)) << "an empty bitmap exists and draws nothing";
    // A negative side and an area of 10,000,000,000 pixels, more than 32 bits can count, both give
    // the null handle.
    EXPECT_EQ(CreateBitmap(Size{-1, 4}), BitmapHandle{});
    EXPECT_EQ(CreateBitmap(Size{100000, 100000}), BitmapHandle{});
    DeleteBitmap(a);
    // Deleting a second time, or deleting the null handle, must do nothing.
    DeleteBitmap(a);
    DeleteBitmap(0);
    EXPECT_FALSE(BitmapExists(a));
    EXPECT_EQ(BitmapSize(a), (Size{0, 0}));
}

TEST_F(DrawingTest, MemorySurfaceStartsWithOneBlackPixelAndSwapsBitmaps) {
    const SurfaceHandle surface = CreateMemorySurface();
    const BitmapHandle bitmap = CreateBitmap(Size{4, 4});
    // Selecting hands back the bitmap the surface held before, here the one it was created with.
    const BitmapHandle own = SelectBitmap(surface, bitmap);
    EXPECT_EQ(BitmapSize(own), (Size{1, 1}));
    EXPECT_EQ(SelectBitmap(surface, BitmapHandle{7777u}), BitmapHandle{}) << "unknown bitmap refused";
    FillRect(surface, Rect{0, 0, 4, 4}, Colour{1, 2, 3});
    // Getting bitmap back shows that the refused handle did not displace it.
    EXPECT_EQ(SelectBitmap(surface, own), bitmap);
    EXPECT_EQ(GetPixel(surface, Point{0, 0}), Black);
    DeleteSurface(surface);
    EXPECT_TRUE(BitmapExists(bitmap)) << "a surface does not own what was selected into it";
    EXPECT_FALSE(BitmapExists(own));
    EXPECT_EQ(SelectBitmap(WindowSurface(WindowHandle{1u}), bitmap), BitmapHandle{})
        << "only memory surfaces hold bitmaps";
}

// Both ways in: converted at once, and converted when first used (bytes that stay, as a resource's).
constexpr BitmapHandle (*Loaders[])(std::span<const std::uint8_t>) = {LoadBitmapFromDib, LoadResourceBitmap};

TEST_F(DrawingTest, DibRowsAreBottomUpWithTheLeftPixelInTheHighNibble) {
    const std::vector<std::vector<std::string>> pictures = {
        {"0123", "4567", "89AB"},                   // rows of 2 bytes padded to 4
        {"F0E1D2C3", "1234ABCD"},                   // exactly 4 bytes a row
        {"0123456789", "FEDCBA9876", "5555555555"}, // 5 bytes padded to 8
        {"7"},
    };
    for (const auto load : Loaders) {
        for (const auto& picture : pictures) {
            // Must outlive the reading in Indexes, since the second loader goes back to these
            // bytes when the bitmap is first used.
            const Bytes dib = MakeDib(picture);
            const BitmapHandle bitmap = load(dib);
            ASSERT_NE(bitmap, BitmapHandle{}) << picture.front();
            EXPECT_EQ(BitmapSize(bitmap),
                      (Size{static_cast<int>(picture.front().size()), static_cast<int>(picture.size())}));
            EXPECT_EQ(Indexes(bitmap), picture);
        }
    }
}

TEST_F(DrawingTest, DibWithAFileHeaderInFrontIsRead) {
    const Bytes dib = MakeDib({"12", "34"});
    Bytes file(14 + 4, 0); // four spare bytes before the pixels, as the header's offset says
    file[0] = 'B';
    file[1] = 'M';
    PutU32(file, 2, static_cast<std::uint32_t>(file.size() + dib.size()));
    PutU32(file, 10, 14 + 104 + 4);
    // Header and colour table go in front of the four spare bytes and the pixels after them, at
    // offset 14 + 104 + 4 = 122.
    file.insert(file.begin() + 14, dib.begin(), dib.begin() + 104);
    file.insert(file.end(), dib.begin() + 104, dib.end());
    EXPECT_EQ(Indexes(LoadBitmapFromDib(file)), (std::vector<std::string>{"12", "34"}));

    PutU32(file, 10, static_cast<std::uint32_t>(file.size() + 1));
    EXPECT_EQ(LoadBitmapFromDib(file), BitmapHandle{}) << "pixels said to start beyond the end";
    // The bitmap's own header covers bytes 14 to 53 of the file, so 20 falls inside it.
    PutU32(file, 10, 20);
    EXPECT_EQ(LoadBitmapFromDib(file), BitmapHandle{}) << "pixels said to start inside the header";
}

TEST_F(DrawingTest, MalformedDibsAreRefused) {
    // Three rows of four bytes: 104 + 12 = 116 bytes with none to spare, so one more row already
    // asks for too much.
    const Bytes good = MakeDib({"0123", "4567", "89AB"});
    struct Case {
        const char* Fault;
        std::size_t At;
        std::uint32_t Value;
    };
    // At offset 12 the low half is the planes and the high half the bits a pixel. Width 9 is the
    // smallest that outgrows the data, as 5 to 8 pixels still fit in four bytes a row.
    const Case cases[] = {
        {"header size 12", 0, 12},
        {"header size 124", 0, 124},
        {"zero width", 4, 0},
        {"negative width", 4, 0xFFFFFFFF},
        {"zero height", 8, 0},
        {"top-down rows", 8, static_cast<std::uint32_t>(-3)},
        {"two planes", 12, 2 | 4 << 16},
        {"eight bits a pixel", 12, 1 | 8 << 16},
        {"run-length compressed", 16, 2},
        {"two colours used", 32, 2},
        {"more rows than the data", 8, 4},
        {"wider than the data", 4, 9},
        {"absurdly wide", 4, 0x7FFFFFFF},
    };
    for (const auto load : Loaders) {
        for (const Case& c : cases) {
            Bytes bad = good;
            PutU32(bad, c.At, c.Value);
            if (c.At == 12) {
                bad[12] = static_cast<std::uint8_t>(c.Value);
                bad[13] = 0;
                bad[14] = static_cast<std::uint8_t>(c.Value >> 16);
                bad[15] = 0;
            }
            // The loader that converts later must refuse here as well, before the bitmap is ever
            // used.
            EXPECT_EQ(load(bad), BitmapHandle{}) << c.Fault;
        }
        EXPECT_EQ(load({}), BitmapHandle{});
        // Every shorter length, 0 to 115, which includes cuts inside the header and the colour
        // table.
        for (std::size_t length = 0; length < good.size(); ++length) {
            EXPECT_EQ(load(std::span(good).first(length)), BitmapHandle{})
                << "cut after " << length << " bytes";
        }
        // The undamaged bytes still load, so the refusals above come from the damage.
        EXPECT_NE(load(good), BitmapHandle{});
    }
}

// Gives the colours themselves, row by row from the top, because Paint and And can make colours
// that are not in the test table.
std::vector<Colour> PixelsOf(BitmapHandle bitmap) {
    const Size size = BitmapSize(bitmap);
    const SurfaceHandle surface = CreateMemorySurface();
    SelectBitmap(surface, bitmap);
    std::vector<Colour> pixels;
    for (int y = 0; y < size.Height; ++y) {
        for (int x = 0; x < size.Width; ++x) {
            pixels.push_back(GetPixel(surface, Point{x, y}));
        }
    }
    DeleteSurface(surface);
    return pixels;
}

// A resource bitmap too large to be worth converting is read from its bytes: every block of it,
// from odd columns and cut at either edge, lands as the same block of the converted bitmap does.
TEST_F(DrawingTest, APackedBitmapDrawsAsItsConvertedCopyAndIsConvertedWhenDrawnInto) {
    std::vector<std::string> picture;
    for (int y = 0; y < 60; ++y) {
        std::string row;
        for (int x = 0; x < 75; ++x) {
            // Neighbours in a row differ by 7 modulo 16, so swapped nibbles or a shift by one
            // column would show.
            row += "0123456789ABCDEF"[(x * 7 + y * 3) % 16];
        }
        picture.push_back(row);
    }
    const Bytes dib = MakeDib(picture);
    const BitmapHandle converted = LoadBitmapFromDib(dib);
    const BitmapHandle packed = LoadResourceBitmap(dib);
    struct Case {
        int X, Y, SourceX, SourceY, Width, Height;
        RasterOp Op;
    };
    // The third case starts at the odd column 3. The fifth is cut at the target's left and top,
    // the sixth at its right and bottom (50 + 75 is over 80, 10 + 60 over 64), and the last
    // reaches past the source, to 77 of 75 columns and 66 of 60 rows.
    const Case cases[] = {
        {0, 0, 0, 0, 75, 60, RasterOp::Copy},   {1, 1, 1, 0, 50, 20, RasterOp::Copy},
        {2, 0, 3, 1, 40, 20, RasterOp::Paint},  {0, 2, 2, 0, 1, 1, RasterOp::And},
        {-2, -1, 0, 0, 75, 60, RasterOp::Copy}, {50, 10, 0, 0, 75, 60, RasterOp::Paint},
        {3, 4, 68, 57, 9, 9, RasterOp::Copy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.X << "," << c.Y << " from " << c.SourceX << "," << c.SourceY);
        std::vector<Colour> results[2];
        for (int i = 0; i < 2; ++i) {
            const SurfaceHandle source = CreateMemorySurface();
            SelectBitmap(source, i == 0 ? converted : packed);
            const BitmapHandle canvas = CreateBitmap(Size{80, 64});
            const SurfaceHandle target = CreateMemorySurface();
            SelectBitmap(target, canvas);
            // A background of mixed bits shows whether Paint and And take in what the target held;
            // pixels outside the block are compared too.
            FillRect(target, Rect{0, 0, 80, 64}, Colour{0x35, 0x5A, 0xA5});
            BlockTransfer(target, c.X, c.Y, c.Width, c.Height, source, c.SourceX, c.SourceY, c.Op);
            results[i] = PixelsOf(canvas);
            DeleteSurface(target);
            DeleteSurface(source);
            DeleteBitmap(canvas);
        }
        EXPECT_EQ(results[1], results[0]);
    }
    const SurfaceHandle surface = CreateMemorySurface();
    SelectBitmap(surface, packed);
    // Right and bottom are exclusive, so this colours columns 1 and 2 of row 1, the two digits
    // replaced below. The rest must come through unchanged.
    FillRect(surface, Rect{1, 1, 3, 2}, TableColour(7));
    picture[1].replace(1, 2, "77");
    EXPECT_EQ(Indexes(packed), picture);
    DeleteSurface(surface);
}

// Random damage must be refused or read within the bytes given; under the address
// sanitizer this catches any read past the end.
TEST_F(DrawingTest, DamagedDibsNeverReadOutsideTheirBytes) {
    const Bytes good = MakeDib({"0123456", "89ABCDE", "1111111"});
    // The fixed seed gives the same 3000 cases on each run, so a failure can be repeated.
    std::mt19937 random(20240601);
    for (int round = 0; round < 3000; ++round) {
        Bytes bad = good;
        const int damages = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < damages; ++i) {
            // Offsets 0 to 47 cover the 40-byte header and the first two colours.
            bad[random() % 48] = static_cast<std::uint8_t>(random());
        }
        // The new length is anything from 0 to all 116 bytes; the + 1 lets a round keep the data
        // uncut.
        bad.resize(random() % (bad.size() + 1));
        // An exact-size copy on the heap, so the sanitizer sees one byte past the end.
        const auto exact = std::make_unique<std::uint8_t[]>(bad.size());
        std::copy(bad.begin(), bad.end(), exact.get());
        // The copy is freed at the end of the round, so this uses the loader that converts at
        // once.
        const BitmapHandle bitmap = LoadBitmapFromDib(std::span(exact.get(), bad.size()));
        if (bitmap != 0) {
            const Size size = BitmapSize(bitmap);
            EXPECT_GT(size.Width, 0);
            EXPECT_GT(size.Height, 0);
            DeleteBitmap(bitmap);
        }
    }
}

} // namespace
} // namespace platform
