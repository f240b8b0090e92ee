// Mnemonic marks, Latin-1 conversion and word wrapping for control and help texts.
#include "platform/gfx/detail/text_layout.h"

#include <cctype>

namespace platform::detail {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

int CharacterWidth(std::string_view text, std::size_t at, TextMeasure measure) {
    return measure(text.substr(at, 1));
}

// Appends the lines of one paragraph (no line ends inside) that starts at offset begin. Widths
// add up character by character, and no character is measured more than a few times, so a
// paragraph costs time in proportion to its length, even a single word of a megabyte.
void WrapParagraph(std::string_view text, std::size_t begin, std::size_t end, int width, TextMeasure measure,
                   std::vector<TextLine>& lines) {
    std::size_t start = begin;
    do {
        std::size_t fitEnd = start; // end of the longest run of whole words that fits
        int fitWidth = 0;
        while (fitEnd < end) {
            // The next word with the blanks before it, measured only as far as the line can hold.
            std::size_t wordEnd = fitEnd;
            int lineWidth = fitWidth;
            while (wordEnd < end && IsBlank(text[wordEnd]) && lineWidth <= width) {
                lineWidth += CharacterWidth(text, wordEnd++, measure);
            }
            while (wordEnd < end && !IsBlank(text[wordEnd]) && lineWidth <= width) {
                lineWidth += CharacterWidth(text, wordEnd++, measure);
            }
            if (lineWidth > width) {
                break;
            }
            fitEnd = wordEnd;
            fitWidth = lineWidth;
        }
        if (fitEnd == start && start < end) {
            // Not even the first word fits: cut it, keeping at least one character.
            int cutWidth = CharacterWidth(text, start, measure);
            fitEnd = start + 1;
            while (fitEnd < end) {
                const int next = CharacterWidth(text, fitEnd, measure);
                if (cutWidth + next > width) {
                    break;
                }
                cutWidth += next;
                ++fitEnd;
            }
        }
        std::size_t lineEnd = fitEnd;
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

// Typographic marks the font lacks, written the plain way; anything else it cannot show
// leaves one question mark.
std::string_view PlainStandIn(std::string_view sequence) {
    struct StandIn {
        std::string_view Utf8;
        std::string_view Plain;
    };
    static constexpr StandIn standIns[] = {
        {"\u2018", "'"}, {"\u2019", "'"}, {"\u201C", "\""},  {"\u201D", "\""},
        {"\u2013", "-"}, {"\u2014", "-"}, {"\u2026", "..."}, {"\u2022", "\xB7"},
    };
    for (const StandIn& standIn : standIns) {
        if (sequence == standIn.Utf8) {
            return standIn.Plain;
        }
    }
    return "?";
}

} // namespace

MnemonicText ParseMnemonic(std::string_view text) {
    MnemonicText result;
    for (std::size_t i = 0; i < text.size(); ++i) {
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

std::string Latin1FromUtf8(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto follow = [&](std::size_t at) {
            return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
        };
        if (lead < 0x80) {
            result += static_cast<char>(lead);
            ++i;
        } else if ((lead == 0xC2 || lead == 0xC3) && follow(i + 1)) {
            result +=
                static_cast<char>(((lead & 0x03) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F));
            i += 2;
        } else {
            std::size_t end = i + 1;
            while (follow(end)) {
                ++end;
            }
            result += PlainStandIn(text.substr(i, end - i));
            i = end;
        }
    }
    return result;
}

std::string Utf8FromLatin1(std::string_view text) {
    std::string result;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x80) {
            result += c;
        } else {
            result += static_cast<char>(0xC0 | (code >> 6));
            result += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return result;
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
        begin = end + 1;
    }
    return lines;
}

} // namespace platform::detail
