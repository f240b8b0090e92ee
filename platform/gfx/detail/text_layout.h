// Inside the platform layer: control texts with '&' mnemonics, their encoding and word wrapping.
//
// Texts inside the layer are Latin-1, one byte a character, as the system font draws them;
// UTF-8 from outside (typed text, the clipboard, help files) is converted where it comes in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::detail {

// Width in pixels of a piece of text; TextWidth in the program, a fixed pitch in tests. The width
// of a text is the sum of its characters' widths, none below zero.
using TextMeasure = int (*)(std::string_view text);

struct MnemonicText {
    std::string Plain;                      // the text as shown: marks removed, "&&" read as "&"
    std::size_t MarkAt = std::string::npos; // byte offset in Plain of the underlined character
    char Letter = 0;                        // that character in upper case, 0 when there is none
};
MnemonicText ParseMnemonic(std::string_view text);

// Characters beyond Latin-1 and broken sequences become '?'.
std::string Latin1FromUtf8(std::string_view text);
std::string Utf8FromLatin1(std::string_view text);

// One line of wrapped text: a piece of the source text, blanks at the break left out.
struct TextLine {
    std::size_t Start = 0;
    std::size_t Length = 0;
};
// Breaks at line ends and, where a line would be wider than width, at blanks; a word wider
// than the whole width is cut between characters, so that nothing is lost off the edge.
std::vector<TextLine> WrapText(std::string_view text, int width, TextMeasure measure);

} // namespace platform::detail
