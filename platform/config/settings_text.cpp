// Parsing and rewriting the "[Section]" and "key=value" lines of a settings file.
#include "platform/config/detail/settings_text.h"

#include <cstddef>

namespace platform::detail {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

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

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view WithoutByteOrderMark(std::string_view content) {
    if (content.starts_with(ByteOrderMark)) {
        content.remove_prefix(ByteOrderMark.size());
    }
    return content;
}

// Calls visit with each line, split at '\n' (a '\r' of a CRLF file stays in the line), until
// visit returns false. Nothing is copied, so a pass costs the length of the content.
template <typename Visit>
void ForEachLine(std::string_view content, Visit visit) {
    while (!content.empty()) {
        const std::size_t end = content.find('\n');
        if (!visit(content.substr(0, end)) || end == std::string_view::npos) {
            return;
        }
        content.remove_prefix(end + 1);
    }
}

// The section a "[name]" line opens, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') {
        return std::nullopt;
    }
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt; // "[name" without its bracket opens nothing
    }
    return Trim(line.substr(1, close - 1));
}

// Where a "; comment" starts in the text after '=': a ';' that opens it or follows a blank.
std::size_t CommentStart(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ';' && (i == 0 || IsBlank(text[i - 1]))) {
            return i;
        }
    }
    return std::string_view::npos;
}

struct KeyLine {
    std::string_view Key;
    std::string_view Value;
    std::string_view Comment; // the comment with the blanks before it, kept when the value changes
};

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';') {
        return std::nullopt;
    }
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view after = trimmed.substr(equals + 1);
    const std::size_t comment = CommentStart(after);
    std::size_t commentBlanks = comment == std::string_view::npos ? after.size() : comment;
    while (commentBlanks > 0 && IsBlank(after[commentBlanks - 1])) {
        --commentBlanks;
    }
    return KeyLine{Trim(trimmed.substr(0, equals)), Trim(after.substr(0, comment)),
                   after.substr(commentBlanks)};
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// A section that would read back differently (or as another line) is not written.
bool IsWritableSection(std::string_view section) {
    return !HasLineBreak(section) && section.find(']') == std::string_view::npos && Trim(section) == section;
}

// The same for a key and its value. Blanks around a value are dropped when it is read, and a
// "; comment" in it would be cut off, so neither could come back.
bool IsWritableEntry(std::string_view key, std::string_view value) {
    if (HasLineBreak(key) || HasLineBreak(value) || Trim(value) != value ||
        CommentStart(value) != std::string_view::npos) {
        return false;
    }
    return !key.empty() && Trim(key) == key && key.find('=') == std::string_view::npos &&
           key.front() != '[' && key.front() != ';';
}

bool IsWritable(std::string_view section, const std::vector<SettingText>& changes) {
    if (!IsWritableSection(section)) {
        return false;
    }
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (!IsWritableEntry(changes[i].Key, changes[i].Value)) {
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (EqualIgnoringCase(changes[i].Key, changes[j].Key)) {
                return false;
            }
        }
    }
    return true;
}

void AppendKeyLine(std::string& out, const SettingText& change, std::string_view comment,
                   std::string_view lineEnd) {
    out.append(change.Key).append("=").append(change.Value);
    if (!comment.empty() && !IsBlank(comment.front())) {
        out += ' '; // the comment stood right after '='
    }
    out.append(comment).append(lineEnd).append("\n");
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

std::vector<std::optional<std::string_view>> FindSettingValues(std::string_view content,
                                                               std::string_view section,
                                                               const std::vector<std::string_view>& keys) {
    std::vector<std::optional<std::string_view>> values(keys.size());
    bool inSection = false;
    ForEachLine(WithoutByteOrderMark(content), [&](std::string_view line) {
        if (auto name = SectionName(line)) {
            if (inSection) {
                return false; // only the first section of that name counts, as when writing
            }
            inSection = EqualIgnoringCase(*name, section);
            return true;
        }
        if (inSection) {
            if (auto entry = ParseKeyLine(line)) {
                for (std::size_t k = 0; k < keys.size(); ++k) {
                    if (!values[k] && EqualIgnoringCase(entry->Key, keys[k])) {
                        values[k] = entry->Value; // the first line of a key counts
                    }
                }
            }
        }
        return true;
    });
    return values;
}

std::optional<std::string_view> FindSettingValue(std::string_view content, std::string_view section,
                                                 std::string_view key) {
    return FindSettingValues(content, section, {key}).front();
}

int ParseSettingInt(std::string_view value) {
    std::size_t i = 0;
    while (i < value.size() && IsBlank(value[i])) {
        ++i;
    }
    int result = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        result = result * 10 + (value[i] - '0');
        if (result > 65535) {
            result = 65535; // saturates; later digits cannot bring it back down
        }
    }
    return result;
}

std::optional<std::string> SetSettingValues(std::string_view content, std::string_view section,
                                            const std::vector<SettingText>& changes) {
    if (!IsWritable(section, changes)) {
        return std::nullopt;
    }
    const bool hasMark = content.starts_with(ByteOrderMark);
    const std::string_view text = WithoutByteOrderMark(content);
    const std::string_view firstLine = text.substr(0, text.find('\n'));
    const std::string_view lineEnd = !firstLine.empty() && firstLine.back() == '\r' ? "\r" : "";

    // First pass: the section's line, its last non-blank line and the line of each key.
    std::optional<std::size_t> sectionLine;
    std::size_t lastEntryLine = 0;
    std::vector<std::optional<std::size_t>> keyLines(changes.size());
    std::size_t index = 0;
    ForEachLine(text, [&](std::string_view line) {
        const std::size_t at = index++;
        if (auto name = SectionName(line)) {
            if (sectionLine) {
                return false;
            }
            if (EqualIgnoringCase(*name, section)) {
                sectionLine = at;
                lastEntryLine = at;
            }
            return true;
        }
        if (!sectionLine) {
            return true;
        }
        if (!Trim(line).empty()) {
            lastEntryLine = at;
        }
        if (auto entry = ParseKeyLine(line)) {
            for (std::size_t c = 0; c < changes.size(); ++c) {
                if (!keyLines[c] && EqualIgnoringCase(entry->Key, changes[c].Key)) {
                    keyLines[c] = at;
                }
            }
        }
        return true;
    });

    // Second pass: every line again, the changed ones replaced and the new keys put in place.
    std::string out;
    out.reserve(content.size() + 32 * changes.size() + section.size() + 8);
    if (hasMark) {
        out.append(ByteOrderMark);
    }
    std::string_view lastLine;
    index = 0;
    ForEachLine(text, [&](std::string_view line) {
        const std::size_t at = index++;
        bool replaced = false;
        for (std::size_t c = 0; c < changes.size() && !replaced; ++c) {
            if (keyLines[c] == at) {
                AppendKeyLine(out, changes[c], ParseKeyLine(line)->Comment, lineEnd);
                replaced = true;
            }
        }
        if (!replaced) {
            out.append(line).append("\n");
        }
        if (sectionLine && at == lastEntryLine) {
            for (std::size_t c = 0; c < changes.size(); ++c) {
                if (!keyLines[c]) {
                    AppendKeyLine(out, changes[c], {}, lineEnd);
                }
            }
        }
        lastLine = line;
        return true;
    });
    if (!sectionLine) {
        if (index > 0 && !Trim(lastLine).empty()) {
            out.append(lineEnd).append("\n");
        }
        out.append("[").append(section).append("]").append(lineEnd).append("\n");
        for (const SettingText& change : changes) {
            AppendKeyLine(out, change, {}, lineEnd);
        }
    }
    return out;
}

std::optional<std::string> SetSettingValue(std::string_view content, std::string_view section,
                                           std::string_view key, std::string_view value) {
    return SetSettingValues(content, section, {{key, value}});
}

bool IsPlainFileName(std::string_view name) {
    // A colon would name a drive or a file's stream on Windows; no name of ours has one anywhere.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

} // namespace platform::detail
