// Help files read into topics and laid out into the viewer's lines.
#include "platform/help/detail/help_document.h"

#include <gtest/gtest.h>

namespace platform::detail {
namespace {

// Checks both steps from help text to the viewer's lines: ParseHelpText splits the text into
// topics made of blocks, and LayoutHelp wraps those blocks to a width and puts an index before
// them. The layout measures text through a function passed to it, here 10 units for each
// character, so the line breaks depend on no font and can be worked out by hand: "two dice are"
// has 12 characters and exactly fills the width of 120.
int FixedPitch(std::string_view text) {
    return static_cast<int>(text.size()) * 10;
}

TEST(HelpDocument, ReadsTopicsParagraphsAndListItems) {
    // Begins with a UTF-8 byte order mark, which must not reach the text. The literal stops after
    // \xBF because a hex escape takes in every hex digit that follows, and the B of "Before" is
    // one.
    const HelpDocument document = ParseHelpText("\xEF\xBB\xBF"
                                                "Before any heading.\r\n"
                                                "# Rolling \xC3\xA0 deux  \r\n"
                                                "Press the right\n"
                                                "  mouse button.\n"
                                                "\n"
                                                "- first item\n"
                                                "- second item\n"
                                                "after the items\n"
                                                "#not a heading\n"
                                                "   \n"
                                                "# Bets\n");
    ASSERT_EQ(document.Topics.size(), 3u);
    // Text ahead of the first heading gets a topic of its own with an empty title.
    EXPECT_EQ(document.Topics[0].Title, "");
    ASSERT_EQ(document.Topics[0].Blocks.size(), 1u);
    EXPECT_EQ(document.Topics[0].Blocks[0].Text, "Before any heading.");

    const HelpTopic& rolling = document.Topics[1];
    // The two UTF-8 bytes C3 A0 become the single byte E0, and the spaces after the title are
    // dropped.
    EXPECT_EQ(rolling.Title, "Rolling \xE0 deux");
    using Type = HelpBlock::Type;
    // Lines of one paragraph are joined by a single space, without their indentation. A line with
    // no dash ends the list even without a blank line between, and a '#' with no space after it is
    // plain text.
    const std::vector<std::pair<Type, std::string>> expected = {
        {Type::Paragraph, "Press the right mouse button."},
        {Type::ListItem, "first item"},
        {Type::ListItem, "second item"},
        {Type::Paragraph, "after the items #not a heading"},
    };
    ASSERT_EQ(rolling.Blocks.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(rolling.Blocks[i].Kind, expected[i].first) << i;
        EXPECT_EQ(rolling.Blocks[i].Text, expected[i].second) << i;
    }
    EXPECT_EQ(document.Topics[2].Title, "Bets");
    EXPECT_TRUE(document.Topics[2].Blocks.empty());
}

TEST(HelpDocument, LaysOutIndexThenTopics) {
    const HelpDocument document = ParseHelpText("# Dice\n"
                                                "two dice are thrown\n"
                                                "# Odds\n"
                                                "- pays true odds\n"
                                                "- no house edge\n");
    const HelpLayout layout = LayoutHelp(document, 120, FixedPitch);
    using Type = HelpLine::Type;
    struct Row {
        Type Kind;
        std::string Text;
        int Topic;
    };
    // A blank line carries the number of the topic it leads into, so the one between the two
    // topics already has 1. "two dice are thrown" would take 190 units and "pays true odds" 140,
    // so both wrap.
    const std::vector<Row> expected = {
        {Type::IndexHeading, "Contents", -1},
        {Type::IndexEntry, "Dice", 0},
        {Type::IndexEntry, "Odds", 1},
        {Type::Blank, "", 0},
        {Type::Heading, "Dice", 0},
        {Type::Blank, "", 0},
        {Type::Text, "two dice are", 0},
        {Type::Text, "thrown", 0},
        {Type::Blank, "", 1},
        {Type::Heading, "Odds", 1},
        {Type::Blank, "", 1},
        {Type::ListItemStart, "pays true", 1},
        {Type::ListItemMore, "odds", 1},
        {Type::ListItemStart, "no house", 1},
        {Type::ListItemMore, "edge", 1},
    };
    ASSERT_EQ(layout.Lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(layout.Lines[i].Kind, expected[i].Kind) << i;
        EXPECT_EQ(layout.Lines[i].Text, expected[i].Text) << i;
        EXPECT_EQ(layout.Lines[i].Topic, expected[i].Topic) << i;
    }
    // Indexes of the heading lines, not of the blank lines before them.
    EXPECT_EQ(layout.TopicLine, (std::vector<int>{4, 9}));
    EXPECT_EQ(layout.Lines[1].Indent, HelpIndexIndent);
    EXPECT_GT(layout.Lines[11].Indent, 0);
    // The rest of a wrapped list item lines up with its first line.
    EXPECT_EQ(layout.Lines[12].Indent, layout.Lines[11].Indent);
}

} // namespace
} // namespace platform::detail
