// The editing model of a one-line edit control: typing, deleting, caret moves and selection.
#include "platform/controls/detail/edit_line.h"

#include <algorithm>

namespace platform::detail {

namespace {

// Keeps only what a single line can hold: no line ends, tabs or other control characters.
std::string PrintableOnly(std::string_view text) {
    std::string kept;
    for (char c : text) {
        // The cast matters where char is signed: a Latin-1 letter such as 0xE9 would be negative
        // there and be dropped as a control character.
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
    text_.resize(std::min(text_.size(), MaximumLength));
    caret_ = anchor_ = text_.size();
    scrollStart_ = std::min(scrollStart_, text_.size());
}

void EditLine::Insert(std::string_view text) {
    std::string kept = PrintableOnly(text);
    DeleteSelection();
    // Room is counted after the selection has gone, so replaced text makes space for the new. With
    // room for 3, a paste of 5 keeps its first 3. The subtraction cannot wrap, since SetText and
    // this line hold the text to MaximumLength.
    kept.resize(std::min(kept.size(), MaximumLength - text_.size()));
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
        // Selects the one character before the caret for DeleteSelection to remove; at offset 0
        // the selection stays empty and nothing goes.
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
        // A plain arrow collapses the selection to its edge without a further step: with 2 to 5
        // selected, Left goes to 2 and Right to 5.
        MoveTo(SelectionStart(), false);
    } else {
        MoveTo(caret_ > 0 ? caret_ - 1 : 0, extend);
    }
}

void EditLine::MoveRight(bool extend) {
    if (HasSelection() && !extend) {
        MoveTo(SelectionEnd(), false);
    } else {
        // One past the end is cut back by MoveTo.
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
    // Walks back from the caret, so that a long text costs no more than what is in view.
    const std::string_view text = text_;
    std::size_t start = caret_;
    int used = 0;
    while (start > scrollStart_) {
        const int step = measure(text.substr(start - 1, 1));
        // Stops while used is still below width, which leaves a pixel for the caret. With width
        // 20, characters 8 wide and the caret at 10, two fit (16) and the third would make 24, so
        // the view starts at 8.
        if (used + step >= width) {
            scrollStart_ = start;
            return;
        }
        used += step;
        --start;
    }
}

std::size_t EditLine::OffsetAtX(int x, TextMeasure measure) const {
    const std::string_view text = text_;
    std::size_t offset = scrollStart_;
    int left = 0;
    while (offset < text.size()) {
        const int right = left + measure(text.substr(offset, 1));
        // The nearer side of a character wins: for one from 0 to 8, x of 3 gives the offset before
        // it and 4 the one after.
        if (x < (left + right + 1) / 2) {
            break;
        }
        ++offset;
        left = right;
    }
    return offset;
}

} // namespace platform::detail
