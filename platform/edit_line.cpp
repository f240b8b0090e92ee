// The editing model of a one-line edit control: typing, deleting, caret moves and selection.
#include "platform/detail/edit_line.h"

#include <algorithm>

namespace platform::detail {

namespace {

// Keeps only what a single line can hold: no line ends, tabs or other control characters.
std::string PrintableOnly(std::string_view text) {
    std::string kept;
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
            kept += c;
        }
    }
    return kept;
}

// The nearest character boundary at or before offset.
std::size_t OnBoundary(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    while (offset > 0 && offset < text.size() && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80) {
        --offset;
    }
    return offset;
}

} // namespace

std::string EditLine::SelectedText() const {
    return text_.substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void EditLine::SetText(std::string_view text) {
    text_ = PrintableOnly(text);
    caret_ = anchor_ = text_.size();
    scrollStart_ = std::min(scrollStart_, text_.size());
    scrollStart_ = OnBoundary(text_, scrollStart_);
}

void EditLine::Insert(std::string_view text) {
    const std::string kept = PrintableOnly(text);
    DeleteSelection();
    text_.insert(caret_, kept);
    caret_ += kept.size();
    anchor_ = caret_;
}

void EditLine::DeleteSelection() {
    const std::size_t start = SelectionStart();
    text_.erase(start, SelectionEnd() - start);
    caret_ = anchor_ = start;
    scrollStart_ = std::min(scrollStart_, start);
}

void EditLine::Backspace() {
    if (!HasSelection()) {
        anchor_ = PreviousCharacter(text_, caret_);
    }
    DeleteSelection();
}

void EditLine::Delete() {
    if (!HasSelection()) {
        anchor_ = NextCharacter(text_, caret_);
    }
    DeleteSelection();
}

void EditLine::MoveTo(std::size_t offset, bool extend) {
    caret_ = OnBoundary(text_, offset);
    if (!extend) {
        anchor_ = caret_;
    }
}

void EditLine::MoveLeft(bool extend) {
    if (HasSelection() && !extend) {
        MoveTo(SelectionStart(), false);
    } else {
        MoveTo(PreviousCharacter(text_, caret_), extend);
    }
}

void EditLine::MoveRight(bool extend) {
    if (HasSelection() && !extend) {
        MoveTo(SelectionEnd(), false);
    } else {
        MoveTo(NextCharacter(text_, caret_), extend);
    }
}

void EditLine::SelectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

void EditLine::KeepCaretVisible(int width, TextMeasure measure) {
    if (caret_ < scrollStart_) {
        scrollStart_ = caret_;
    }
    std::string_view text = text_;
    while (scrollStart_ < caret_ && measure(text.substr(scrollStart_, caret_ - scrollStart_)) >= width) {
        scrollStart_ = NextCharacter(text, scrollStart_);
    }
}

std::size_t EditLine::OffsetAtX(int x, TextMeasure measure) const {
    std::string_view text = text_;
    std::size_t offset = scrollStart_;
    int left = 0;
    while (offset < text.size()) {
        const std::size_t next = NextCharacter(text, offset);
        const int right = measure(text.substr(scrollStart_, next - scrollStart_));
        if (x < (left + right + 1) / 2) {
            break;
        }
        offset = next;
        left = right;
    }
    return offset;
}

} // namespace platform::detail
