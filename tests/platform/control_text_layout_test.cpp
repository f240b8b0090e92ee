// Mnemonic marks and word wrapping of control texts, measured at a fixed pitch.
#include "platform/gfx/detail/text_layout.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform::detail {
namespace {

int FixedPitch(std::string_view text) {
    return static_cast<int>(text.size()) * 10;
}

std::vector<std::string> Wrapped(std::string_view text, int width) {
    std::vector<std::string> lines;
    for (const TextLine& line : WrapText(text, width, FixedPitch)) {
        lines.emplace_back(text.substr(line.Start, line.Length));
    }
    return lines;
}

TEST(ControlTextLayout, MnemonicMarks) {
    struct Case {
        std::string_view Text;
        std::string_view Plain;
        std::size_t MarkAt;
        char Letter;
    };
    const Case cases[] = {
        {"&Roll", "Roll", 0, 'R'},
        {"About &ruxo", "About ruxo", 6, 'R'},
        {"Fish && Chips", "Fish & Chips", std::string::npos, 0},
        {"&&&Go", "&Go", 1, 'G'},
        {"A&b&c", "Abc", 1, 'B'}, // only the first mark counts
        {"Trailing&", "Trailing&", std::string::npos, 0},
        {"Plain", "Plain", std::string::npos, 0},
    };
    for (const Case& c : cases) {
        const MnemonicText parsed = ParseMnemonic(c.Text);
        EXPECT_EQ(parsed.Plain, c.Plain) << c.Text;
        EXPECT_EQ(parsed.MarkAt, c.MarkAt) << c.Text;
        EXPECT_EQ(parsed.Letter, c.Letter) << c.Text;
    }
}

TEST(ControlTextLayout, WrapsAtBlanksAndLineEnds) {
    struct Case {
        std::string_view Text;
        int Width;
        std::vector<std::string> Lines;
    };
    const Case cases[] = {
        {"A Full Featured Ruxo Game", 185, {"A Full Featured", "Ruxo Game"}},
        {"fits exactly", 120, {"fits exactly"}},
        {"one  two", 40, {"one", "two"}}, // the blanks at the break are dropped
        {"first\nsecond", 200, {"first", "second"}},
        {"dos\r\nline\n\nend", 200, {"dos", "line", "", "end"}},
        {"  indented start", 200, {"  indented start"}},
        {"", 100, {""}},
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}}, // a word wider than the line is cut
        {"x", 3, {"x"}},                            // a line holds at least one character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Wrapped(c.Text, c.Width), c.Lines) << c.Text;
    }
}

TEST(ControlTextLayout, ConvertsBetweenUtf8AndLatin1) {
    struct Case {
        std::string_view Utf8;
        std::string_view Latin1;
    };
    const Case cases[] = {
        {"plain", "plain"},          {"For MS Windows\xC2\xAE 3.X", "For MS Windows\xAE 3.X"},
        {"caf\xC3\xA9", "caf\xE9"},  {"5 \xE2\x82\xAC", "5 ?"}, // the euro sign is not in the font
        {"\xF0\x9F\x8E\xB2!", "?!"},                            // nor is a die
        {"bad \xC3", "bad ?"},                                  // a sequence cut short
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Latin1FromUtf8(c.Utf8), c.Latin1) << c.Utf8;
    }
    EXPECT_EQ(Utf8FromLatin1("caf\xE9 \xAE"), "caf\xC3\xA9 \xC2\xAE");
}

} // namespace
} // namespace platform::detail
