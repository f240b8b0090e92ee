// Reading a help file into topics and laying its text out into lines of the viewer's width.
#include "platform/help/detail/help_document.h"

#include <algorithm>

namespace platform::detail {

namespace {

// Turns the text of a help file into topics of paragraphs and list items, then into a flat list of
// lines for one width. ParseHelpText reads line by line and keeps no positions or widths, so one
// document can be laid out again whenever the width changes. LayoutHelp wraps through
// AppendWrapped, which tags each line with its kind, indent and topic number, and the topic number
// ties an index entry to its place in TopicLine.
std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

int BulletIndent(TextMeasure measure) {
    return measure("o") + measure("  ");
}

// The indent is taken off the width and stored with every line, so continuation lines stand under
// the text of the first: at width 300 and indent 16 the text wraps at 284. At least 1 pixel is
// passed on when the indent uses up the width.
void AppendWrapped(std::string_view text, int indent, int width, int topic, HelpLine::Type first,
                   HelpLine::Type more, TextMeasure measure, HelpLayout& layout) {
    bool isFirst = true;
    for (const TextLine& line : WrapText(text, std::max(1, width - indent), measure)) {
        layout.Lines.push_back(
            {isFirst ? first : more, std::string(text.substr(line.Start, line.Length)), indent, topic});
        isFirst = false;
    }
}

} // namespace

HelpDocument ParseHelpText(std::string_view utf8) {
    // The byte order mark goes before the conversion, so that a heading on the first line still
    // starts with "# ".
    if (utf8.starts_with("\xEF\xBB\xBF")) {
        utf8.remove_prefix(3);
    }
    const std::string latin1 = Latin1FromUtf8(utf8);
    const std::string_view text = latin1;
    HelpDocument document;
    bool inParagraph = false; // the next plain line continues the last paragraph
    // Text ahead of the first heading gets a topic without a title, made when the first block
    // needs it; a file of blank lines yields no topics.
    auto currentTopic = [&document]() -> HelpTopic& {
        if (document.Topics.empty()) {
            document.Topics.emplace_back();
        }
        return document.Topics.back();
    };
    std::size_t begin = 0;
    // Running up to and including the size takes in a last line without a line break. After a
    // final line break this adds one empty line, which only ends the paragraph.
    while (begin <= text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(begin, end - begin);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        begin = end + 1;

        // Markers count only at the very start of a line, so an indented "- " is plain text.
        // "One", "two", an empty line and "- a" give the paragraph "One two" and the list item
        // "a".
        if (line.starts_with("# ")) {
            document.Topics.push_back({std::string(TrimBlanks(line.substr(2))), {}});
            inParagraph = false;
        } else if (TrimBlanks(line).empty()) {
            inParagraph = false;
        } else if (line.starts_with("- ")) {
            currentTopic().Blocks.push_back(
                {HelpBlock::Type::ListItem, std::string(TrimBlanks(line.substr(2)))});
            inParagraph = false;
        } else if (inParagraph) {
            // inParagraph is set only right after a paragraph is added and cleared by headings,
            // blank lines and list items, so the last block exists and is that paragraph.
            std::string& paragraph = currentTopic().Blocks.back().Text;
            paragraph += ' ';
            paragraph += TrimBlanks(line);
        } else {
            currentTopic().Blocks.push_back({HelpBlock::Type::Paragraph, std::string(TrimBlanks(line))});
            inParagraph = true;
        }
    }
    return document;
}

HelpLayout LayoutHelp(const HelpDocument& document, int width, TextMeasure measure) {
    HelpLayout layout;
    const bool hasIndex = std::any_of(document.Topics.begin(), document.Topics.end(),
                                      [](const HelpTopic& topic) { return !topic.Title.empty(); });
    // Without a titled topic there is nothing to list, and the layout starts straight with the
    // text.
    if (hasIndex) {
        layout.Lines.push_back({HelpLine::Type::IndexHeading, std::string(HelpIndexHeading), 0, -1});
        for (std::size_t t = 0; t < document.Topics.size(); ++t) {
            if (!document.Topics[t].Title.empty()) {
                AppendWrapped(document.Topics[t].Title, HelpIndexIndent, width, static_cast<int>(t),
                              HelpLine::Type::IndexEntry, HelpLine::Type::IndexEntry, measure, layout);
            }
        }
    }
    const int bulletIndent = BulletIndent(measure);
    for (std::size_t t = 0; t < document.Topics.size(); ++t) {
        const HelpTopic& topic = document.Topics[t];
        const int topicNumber = static_cast<int>(t);
        if (!layout.Lines.empty()) {
            layout.Lines.push_back({HelpLine::Type::Blank, {}, 0, topicNumber});
        }
        layout.TopicLine.push_back(static_cast<int>(layout.Lines.size()));
        if (!topic.Title.empty()) {
            AppendWrapped(topic.Title, 0, width, topicNumber, HelpLine::Type::Heading,
                          HelpLine::Type::Heading, measure, layout);
        }
        for (std::size_t b = 0; b < topic.Blocks.size(); ++b) {
            const HelpBlock& block = topic.Blocks[b];
            const bool followsItem = b > 0 && topic.Blocks[b - 1].Kind == HelpBlock::Type::ListItem;
            // List items stand close together; everything else is set off by a blank line.
            const bool tight = block.Kind == HelpBlock::Type::ListItem && followsItem;
            // The test of the last line avoids a double gap where an untitled topic's first block
            // follows the blank line added above.
            if (!tight && !layout.Lines.empty() && layout.Lines.back().Kind != HelpLine::Type::Blank) {
                layout.Lines.push_back({HelpLine::Type::Blank, {}, 0, topicNumber});
            }
            if (block.Kind == HelpBlock::Type::ListItem) {
                AppendWrapped(block.Text, bulletIndent, width, topicNumber, HelpLine::Type::ListItemStart,
                              HelpLine::Type::ListItemMore, measure, layout);
            } else {
                AppendWrapped(block.Text, 0, width, topicNumber, HelpLine::Type::Text, HelpLine::Type::Text,
                              measure, layout);
            }
        }
    }
    return layout;
}

} // namespace platform::detail
