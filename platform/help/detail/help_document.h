// Inside the platform layer: a help file read into topics, and laid out into lines to show.
#pragma once

#include "platform/gfx/detail/text_layout.h"
#include "platform/gfx/graphics.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::detail {

struct HelpBlock {
    enum class Type { Paragraph, ListItem };
    Type Kind = Type::Paragraph;
    std::string Text; // the lines of a paragraph joined with single blanks
};

struct HelpTopic {
    std::string Title; // empty only for text that comes before the first heading
    std::vector<HelpBlock> Blocks;
};

struct HelpDocument {
    std::vector<HelpTopic> Topics;
};

// The viewer shows no larger file (a notice says so instead): the program's own help is a few
// kilobytes, and a runaway file would cost memory and time out of all proportion.
inline constexpr std::size_t MaxHelpFileBytes = std::size_t{1} << 20;

// From the file's UTF-8 into the layer's Latin-1.
HelpDocument ParseHelpText(std::string_view utf8);

struct HelpLine {
    enum class Type { Blank, IndexHeading, IndexEntry, Heading, Text, ListItemStart, ListItemMore };
    Type Kind = Type::Blank;
    std::string Text;
    int Indent = 0; // pixels from the left margin
    int Topic = -1; // the topic an index entry jumps to, or the topic the line belongs to
};

struct HelpLayout {
    std::vector<HelpLine> Lines;
    std::vector<int> TopicLine; // for each topic, the line of its heading (or first line)
};

inline constexpr std::string_view HelpIndexHeading = "Contents";
inline constexpr int HelpIndexIndent = 16;

// The index of titled topics first, then every topic with its heading and wrapped blocks.
HelpLayout LayoutHelp(const HelpDocument& document, int width, TextMeasure measure);

// What the viewer shows: its window (0 when closed), the first line in view and the lines.
struct HelpView {
    WindowHandle Window = 0;
    int TopLine = 0;
    const HelpLayout* Layout = nullptr;
};
HelpView CurrentHelpView();
// The scroll bar's thumb: how far down its track of `track` pixels it stands for the first line
// shown, and the first line for a thumb dragged that far. Worked out in 64 bits, so that no
// length of document overflows; out-of-range inputs are clamped.
int ThumbOffset(int track, int topLine, int maxTop);
int TopLineAtThumb(int offset, int track, int maxTop);
// Forgets the viewer without closing it (between tests).
void ResetHelpViewer();

} // namespace platform::detail
