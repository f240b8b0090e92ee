// The editing model of a one-line edit control: typing, deleting, caret moves and selection.
#include "platform/detail/edit_line.h"

#include <algorithm>

namespace platform::detail {

namespace {

// Keeps only what a single line can hold: no line ends, tabs or other control characters.
std::string PrintableOnly(std::string_view text) {
    std::string kept;
    for (char c : text) {
        // The cast keeps Latin-1 bytes from 0x80 up, which are negative where char is signed.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
            kept += c;
        }
    }
    return kept;
}

} // namespace

std::string EditLine::SelectedText() const {
    return text_.substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void EditLine::SetText(std::string_view text) {
    text_ = PrintableOnly(text);
    caret_ = anchor_ = text_.size();
    // A start past the end would make the substr calls in KeepCaretVisible and OffsetAtX throw.
    scrollStart_ = std::min(scrollStart_, text_.size());
}

void EditLine::Insert(std::string_view text) {
    // Copied before the deletion, so text may even be a view of text_ itself.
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

// Without a selection it selects the character before the caret and deletes that: in "abc" with
// the caret at 2, the anchor goes to 1 and "b" is erased. At offset 0 nothing is selected or
// erased.
void EditLine::Backspace() {
    if (!HasSelection()) {
        anchor_ = caret_ > 0 ? caret_ - 1 : 0;
    }
    DeleteSelection();
}

void EditLine::Delete() {
    if (!HasSelection()) {
        anchor_ = std::min(caret_ + 1, text_.size());
    }
    DeleteSelection();
}

void EditLine::MoveTo(std::size_t offset, bool extend) {
    caret_ = std::min(offset, text_.size());
    if (!extend) {
        anchor_ = caret_;
    }
}

void EditLine::MoveLeft(bool extend) {
    if (HasSelection() && !extend) {
        // A plain move only collapses the selection to its left edge, without a further step.
        MoveTo(SelectionStart(), false);
    } else {
        MoveTo(caret_ > 0 ? caret_ - 1 : 0, extend);
    }
}

void EditLine::MoveRight(bool extend) {
    if (HasSelection() && !extend) {
        MoveTo(SelectionEnd(), false);
    } else {
        // May be one past the end; MoveTo clamps it.
        MoveTo(caret_ + 1, extend);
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
    const std::string_view text = text_;
    // Stopping below width leaves a pixel column for the caret: with 8-pixel characters, width 40
    // and the caret at 10, the start moves from 0 to 6, as four characters take 32.
    while (scrollStart_ < caret_ && measure(text.substr(scrollStart_, caret_ - scrollStart_)) >= width) {
        ++scrollStart_;
    }
}

std::size_t EditLine::OffsetAtX(int x, TextMeasure measure) const {
    const std::string_view text = text_;
    std::size_t offset = scrollStart_;
    int left = 0;
    while (offset < text.size()) {
        const std::size_t next = offset + 1;
        const int right = measure(text.substr(scrollStart_, next - scrollStart_));
        // The nearer edge wins: with 8-pixel characters, x up to 3 gives the first offset, 4 to 11
        // the next.
        if (x < (left + right + 1) / 2) {
            break;
        }
        offset = next;
        left = right;
    }
    return offset;
}

} // namespace platform::detail
