// Mnemonic marks, UTF-8 stepping and word wrapping for control and help texts.
#include "platform/detail/text_layout.h"

#include <algorithm>
#include <cctype>

namespace platform::detail {

namespace {

// Splits text into lines that fit a width, reads '&' marks and steps through UTF-8 by character.
// WrapText cuts the text at line ends and hands each paragraph to WrapParagraph, which adds whole
// words while the caller's measure stays within the width and cuts inside a word through
// NextCharacter when even one word is too wide. Lines are offsets and lengths into the original
// text, so they mean something only together with it.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Appends the lines of one paragraph (no line ends inside) that starts at offset begin.
void WrapParagraph(std::string_view text, std::size_t begin, std::size_t end, int width, TextMeasure measure,
                   std::vector<TextLine>& lines) {
    std::size_t start = begin;
    // The body runs once even for an empty paragraph, so a blank line in the text still gives a
    // line of length 0.
    do {
        std::size_t fitEnd = start; // end of the longest run of whole words that fits
        std::size_t scan = start;
        while (scan < end) {
            std::size_t wordEnd = scan;
            while (wordEnd < end && IsBlank(text[wordEnd])) {
                ++wordEnd;
            }
            while (wordEnd < end && !IsBlank(text[wordEnd])) {
                ++wordEnd;
            }
            // Measured from the line's start rather than word by word, with the blanks between
            // words included.
            if (measure(text.substr(start, wordEnd - start)) > width) {
                break;
            }
            fitEnd = wordEnd;
            scan = wordEnd;
        }
        if (fitEnd == start && start < end) {
            // Not even the first word fits: cut it, keeping at least one character.
            fitEnd = NextCharacter(text, start);
            for (std::size_t next = NextCharacter(text, fitEnd); fitEnd < end;
                 next = NextCharacter(text, fitEnd)) {
                if (next > end || measure(text.substr(start, next - start)) > width) {
                    break;
                }
                fitEnd = next;
            }
        }
        std::size_t lineEnd = fitEnd;
        // Blanks at a break belong to neither line: "ab  cd" with room for two letters gives {0,
        // 2} and {4, 2}.
        while (lineEnd > start && IsBlank(text[lineEnd - 1])) {
            --lineEnd;
        }
        lines.push_back({start, lineEnd - start});
        start = fitEnd;
        while (start < end && IsBlank(text[start])) {
            ++start;
        }
    } while (start < end);
}

} // namespace

MnemonicText ParseMnemonic(std::string_view text) {
    MnemonicText result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "E&xit && &Go" gives Plain "Exit & Go", MarkAt 1 and Letter 'X': the first mark counts,
        // later ones are dropped. A lone '&' at the very end stays as text.
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&' && result.MarkAt == std::string::npos) {
                result.MarkAt = result.Plain.size();
                result.Letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
            }
        }
        result.Plain += text[i];
    }
    return result;
}

std::size_t NextCharacter(std::string_view text, std::size_t at) {
    if (at >= text.size()) {
        return text.size();
    }
    ++at;
    while (at < text.size() && IsContinuationByte(text[at])) {
        ++at;
    }
    return at;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t at) {
    if (at == 0) {
        return 0;
    }
    at = std::min(at, text.size()) - 1;
    while (at > 0 && IsContinuationByte(text[at])) {
        --at;
    }
    return at;
}

std::vector<TextLine> WrapText(std::string_view text, int width, TextMeasure measure) {
    std::vector<TextLine> lines;
    std::size_t begin = 0;
    while (true) {
        std::size_t end = text.find('\n', begin);
        const bool last = end == std::string_view::npos;
        if (last) {
            end = text.size();
        }
        std::size_t contentEnd = end;
        if (contentEnd > begin && text[contentEnd - 1] == '\r') {
            --contentEnd;
        }
        WrapParagraph(text, begin, contentEnd, width, measure, lines);
        if (last) {
            break;
        }
        // Text that ends in '\n' gets one more, empty line: "a\n" gives {0, 1} and {2, 0}.
        begin = end + 1;
    }
    return lines;
}

} // namespace platform::detail
