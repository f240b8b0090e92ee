// Inside the platform layer: the text, caret and selection of a one-line edit control.
#pragma once

#include "platform/gfx/detail/text_layout.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::detail {

// Offsets count characters of the Latin-1 text. The selection runs between the anchor and the
// caret; it is empty when they meet.
class EditLine {
public:
    // The old edit control's default limit; a huge paste is cut there.
    static constexpr std::size_t MaximumLength = 30000;

    const std::string& Text() const { return text_; }
    std::size_t Caret() const { return caret_; }
    std::size_t Anchor() const { return anchor_; }
    bool HasSelection() const { return caret_ != anchor_; }
    std::size_t SelectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
    std::size_t SelectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
    std::string SelectedText() const;

    void SetText(std::string_view text); // caret at the end, nothing selected
    // Replaces the selection with text; line ends and other control characters are dropped.
    void Insert(std::string_view text);
    void DeleteSelection();
    void Backspace(); // the selection, or the character before the caret
    void Delete();    // the selection, or the character after the caret

    // extend keeps the anchor where it is, so the selection grows or shrinks.
    void MoveTo(std::size_t offset, bool extend);
    void MoveLeft(bool extend);
    void MoveRight(bool extend);
    void MoveHome(bool extend) { MoveTo(0, extend); }
    void MoveEnd(bool extend) { MoveTo(text_.size(), extend); }
    void SelectAll();

    // The first character shown when the text is wider than the field: moved just enough to
    // keep the caret inside width pixels.
    std::size_t ScrollStart() const { return scrollStart_; }
    void KeepCaretVisible(int width, TextMeasure measure);
    // The character boundary nearest to x pixels from the field's first shown character.
    std::size_t OffsetAtX(int x, TextMeasure measure) const;

private:
    std::string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    std::size_t scrollStart_ = 0;
};

} // namespace platform::detail
