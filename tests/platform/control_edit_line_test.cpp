// The edit control's model: typing, deleting, caret moves, selection and scrolling.
#include "platform/controls/detail/edit_line.h"

#include <gtest/gtest.h>

namespace platform::detail {
namespace {

int FixedPitch(std::string_view text) {
    return static_cast<int>(text.size()) * 10;
}

// Text with the selection shown as [..] and the caret as |; "[ab|]" is ab selected from the left.
std::string Show(const EditLine& line) {
    std::string shown;
    const std::string& text = line.Text();
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (line.HasSelection() && i == line.SelectionStart()) {
            shown += '[';
        }
        if (i == line.Caret()) {
            shown += '|';
        }
        if (line.HasSelection() && i == line.SelectionEnd()) {
            shown += ']';
        }
        if (i < text.size()) {
            shown += text[i];
        }
    }
    return shown;
}

TEST(ControlEditLine, TypingAndDeleting) {
    EditLine line;
    line.Insert("25");
    EXPECT_EQ(Show(line), "25|");
    line.MoveLeft(false);
    line.Insert("0");
    EXPECT_EQ(Show(line), "20|5");
    line.Backspace();
    line.Backspace();
    line.Backspace(); // nothing left before the caret
    EXPECT_EQ(Show(line), "|5");
    line.Delete();
    line.Delete();
    EXPECT_EQ(Show(line), "|");
    line.Insert("1\n2\t3");
    EXPECT_EQ(Show(line), "123|"); // a single line takes no control characters
}

TEST(ControlEditLine, ShiftSelectsAndTypingReplaces) {
    EditLine line;
    line.SetText("12.75");
    EXPECT_EQ(Show(line), "12.75|");
    line.MoveLeft(true);
    line.MoveLeft(true);
    EXPECT_EQ(Show(line), "12.[|75]");
    EXPECT_EQ(line.SelectedText(), "75");
    line.MoveHome(true);
    EXPECT_EQ(Show(line), "[|12.75]");
    line.MoveRight(true);
    EXPECT_EQ(Show(line), "1[|2.75]");
    line.Insert("0");
    EXPECT_EQ(Show(line), "10|");

    line.SelectAll();
    EXPECT_EQ(Show(line), "[10|]");
    line.MoveLeft(false); // an unshifted move drops the selection at its edge
    EXPECT_EQ(Show(line), "|10");
    line.MoveEnd(true);
    line.Backspace();
    EXPECT_EQ(Show(line), "|");
}

TEST(ControlEditLine, ScrollsToKeepTheCaretInView) {
    EditLine line;
    line.SetText("0123456789");
    line.KeepCaretVisible(45, FixedPitch); // four characters and the caret fit
    EXPECT_EQ(line.ScrollStart(), 6u);
    EXPECT_EQ(line.OffsetAtX(0, FixedPitch), 6u);
    EXPECT_EQ(line.OffsetAtX(14, FixedPitch), 7u);
    EXPECT_EQ(line.OffsetAtX(16, FixedPitch), 8u);
    EXPECT_EQ(line.OffsetAtX(500, FixedPitch), 10u);
    line.MoveHome(false);
    line.KeepCaretVisible(45, FixedPitch);
    EXPECT_EQ(line.ScrollStart(), 0u);
}

TEST(ControlEditLine, AHugePasteStopsAtTheLimit) {
    EditLine line;
    line.SetText(std::string(EditLine::MaximumLength + 10, '7'));
    EXPECT_EQ(line.Text().size(), EditLine::MaximumLength);
    line.MoveHome(false);
    line.Insert("12");
    EXPECT_EQ(line.Text().size(), EditLine::MaximumLength);
    EXPECT_EQ(line.Text().substr(0, 2), "77");
    line.MoveEnd(false);
    line.KeepCaretVisible(45, FixedPitch);
    EXPECT_EQ(line.ScrollStart(), EditLine::MaximumLength - 4);
}

} // namespace
} // namespace platform::detail
