// Parsing and rewriting the "[Section]" and "key=value" lines of a settings file.
#include "platform/detail/settings_text.h"

#include <utility>
#include <vector>

namespace platform::detail {

namespace {

// Finds and changes a single "key=value" entry in text held in memory, without touching the disk.
// Lookup and rewriting share the same helpers for splitting lines and recognising headers and
// entries, so what the rewrite stores is found again by the lookup. Blanks around names and values
// are ignored, and section and key names match without regard to ASCII case. The parsing helpers
// return views into the caller's text, while the rewrite builds a new string and leaves its input
// untouched.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (IsBlank(text.front()) || text.front() == '\r')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// Only A to Z change, whatever the locale; bytes of a multi-byte UTF-8 character pass through and
// must match exactly.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// One line of the file, split at '\n'; Text keeps a '\r' of a CRLF file.
std::vector<std::string_view> SplitLines(std::string_view content) {
    // The views point into content, which must outlive them. A final '\n' adds no empty line:
    // "a\n\nb\n" gives "a", "" and "b".
    std::vector<std::string_view> lines;
    while (!content.empty()) {
        std::size_t end = content.find('\n');
        if (end == std::string_view::npos) {
            lines.push_back(content);
            break;
        }
        lines.push_back(content.substr(0, end));
        content.remove_prefix(end + 1);
    }
    return lines;
}

// The section a "[name]" line opens, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') {
        return std::nullopt;
    }
    line.remove_prefix(1);
    // Text after the bracket is ignored, and a missing ']' takes the rest of the line: "[ Video ]
    // x" and "[Video" both give "Video".
    return Trim(line.substr(0, line.find(']')));
}

struct KeyLine {
    std::string_view Key;
    std::string_view Value;
};

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
    std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';') {
        return std::nullopt;
    }
    std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    // Only the first '=' separates, so "a=b=c" has the key "a" and the value "b=c".
    return KeyLine{Trim(trimmed.substr(0, equals)), Trim(trimmed.substr(equals + 1))};
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// A section, key or value that would read back differently (or as another line) is not written.
bool IsWritableName(std::string_view section, std::string_view key, std::string_view value) {
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) || Trim(value) != value) {
        return false;
    }
    // Blanks around a value are dropped when it is read, so they could not come back.
    if (Trim(value) != value) {
        return false;
    }
    if (section.find(']') != std::string_view::npos || Trim(section) != section) {
        return false;
    }
    // A key with '=' would be cut short on reading, a leading '[' would make the line a header,
    // and a leading ';' would make it a comment.
    if (key.empty() || Trim(key) != key || key.find('=') != std::string_view::npos || key.front() == '[' ||
        key.front() == ';') {
        return false;
    }
    return true;
}

} // namespace

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// The result is a view into content, so the caller keeps that text alive while using it. An entry
// with nothing after '=' gives an empty view, not nullopt.
std::optional<std::string_view> FindSettingValue(std::string_view content, std::string_view section,
                                                 std::string_view key) {
    bool inSection = false;
    for (std::string_view line : SplitLines(content)) {
        if (auto name = SectionName(line)) {
            if (inSection) {
                return std::nullopt; // only the first section of that name counts, as when writing
            }
            inSection = EqualIgnoringCase(*name, section);
            continue;
        }
        if (!inSection) {
            continue;
        }
        if (auto entry = ParseKeyLine(line); entry && EqualIgnoringCase(entry->Key, key)) {
            return entry->Value;
        }
    }
    return std::nullopt;
}

int ParseSettingInt(std::string_view value) {
    std::size_t i = 0;
    while (i < value.size() && IsBlank(value[i])) {
        ++i;
    }
    int result = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        // With result at most 65535 beforehand, this reaches at most 655359, so a long run of
        // digits cannot overflow an int.
        result = result * 10 + (value[i] - '0');
        if (result > 65535) {
            result = 65535; // saturates; later digits cannot bring it back down
        }
    }
    return result;
}

std::optional<std::string> SetSettingValue(std::string_view content, std::string_view section,
                                           std::string_view key, std::string_view value) {
    if (!IsWritableName(section, key, value)) {
        return std::nullopt;
    }
    std::vector<std::string_view> lines = SplitLines(content);
    // The first line alone decides the ending given to added lines; its '\r' is still there
    // because lines are split at '\n'.
    bool crlf = !lines.empty() && !lines.front().empty() && lines.front().back() == '\r';
    std::string_view lineEnd = crlf ? "\r" : "";
    std::string newLine;
    newLine.append(key).append("=").append(value).append(lineEnd);

    std::optional<std::size_t> sectionLine;
    std::size_t lastEntryLine = 0; // the last non-blank line of the section
    std::optional<std::size_t> keyLine;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (auto name = SectionName(lines[i])) {
            if (sectionLine) {
                break;
            }
            if (EqualIgnoringCase(*name, section)) {
                sectionLine = i;
                // Starting at the header lets a section without entries receive its first key
                // directly below it.
                lastEntryLine = i;
            }
            continue;
        }
        if (!sectionLine) {
            continue;
        }
        if (!Trim(lines[i]).empty()) {
            lastEntryLine = i;
        }
        if (auto entry = ParseKeyLine(lines[i]); entry && EqualIgnoringCase(entry->Key, key)) {
            keyLine = i;
            break;
        }
    }

    std::vector<std::string> output(lines.begin(), lines.end());
    if (keyLine) {
        // The whole line is replaced, so the key takes the caller's spelling and any spacing
        // around the old '=' goes.
        output[*keyLine] = newLine;
    } else if (sectionLine) {
        // Inserting after the last non-blank line keeps the gap before the next section: in "[A]",
        // "x=1", "", "[B]" the new key goes to index 2, ahead of the blank line.
        output.insert(output.begin() + static_cast<std::ptrdiff_t>(lastEntryLine) + 1, newLine);
    } else {
        // A blank line sets the new section apart, unless the text is empty or already ends with
        // one.
        if (!output.empty() && !Trim(output.back()).empty()) {
            output.emplace_back(lineEnd);
        }
        std::string header;
        header.append("[").append(section).append("]").append(lineEnd);
        output.push_back(std::move(header));
        output.push_back(newLine);
    }
    std::string result;
    for (const std::string& line : output) {
        result += line;
        // The last line gets its '\n' too, even if the old text ended without one.
        result += '\n';
    }
    return result;
}

// The explicit length of 3 keeps the NUL in the search set; a plain literal would end before it.
// Refusing separators, "." and ".." keeps a name from leading out of the directory it is joined
// to.
bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

} // namespace platform::detail
