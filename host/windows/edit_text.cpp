/*
 * Implements EditText's operations. Every change of text goes through replace, which keeps the
 * state before the change as the single undo step and places the caret after the new text. Caret
 * moves never touch the undo state. Steps of one character use previousBoundary and nextBoundary,
 * so offsets stay on character boundaries.
 */
#include "host/windows/edit_text.hpp"

#include <utility>

#include "host/base/utf8.hpp"

namespace host::windows {

std::string EditText::selectedText() const {
  return text_.substr(selectionStart(), selectionEnd() - selectionStart());
}

void EditText::setText(std::string text) {
  text_ = std::move(text);
  caret_ = anchor_ = 0;
  undo_.reset();
}

void EditText::selectAll() {
  anchor_ = 0;
  caret_ = text_.size();
}

void EditText::caretToEnd() {
  caret_ = anchor_ = text_.size();
}

bool EditText::replace(std::size_t from, std::size_t to, std::string_view with) {
  std::string changed = text_;
  changed.replace(from, to - from, with);
  // A replacement that leaves the text as it was, such as typing "a" over a selected "a", only
  // moves the caret and keeps the earlier undo step.
  if (changed == text_) {
    caret_ = anchor_ = from + with.size();
    return false;
  }
  undo_ = State{text_, caret_, anchor_};
  text_ = std::move(changed);
  caret_ = anchor_ = from + with.size();
  return true;
}

bool EditText::insert(std::string_view characters) {
  return replace(selectionStart(), selectionEnd(), characters);
}

bool EditText::backspace() {
  if (hasSelection()) return replace(selectionStart(), selectionEnd(), {});
  if (caret_ == 0) return false;
  return replace(previousBoundary(text_, caret_), caret_, {});
}

bool EditText::deleteForward() {
  if (hasSelection()) return replace(selectionStart(), selectionEnd(), {});
  if (caret_ == text_.size()) return false;
  return replace(caret_, nextBoundary(text_, caret_), {});
}

bool EditText::deleteWordBefore() {
  if (hasSelection()) return replace(selectionStart(), selectionEnd(), {});
  std::size_t from = caret_;
  // blank looks at the byte just before at. For "foo bar  " with the caret at 9, the blanks take
  // from down to 7, and the word takes it to 4, so "bar  " is deleted.
  const auto blank = [&](std::size_t at) { return text_[at - 1] == ' ' || text_[at - 1] == '\t'; };
  while (from > 0 && blank(from)) --from;
  while (from > 0 && !blank(from)) --from;
  if (from == caret_) return false;
  return replace(from, caret_, {});
}

bool EditText::cut(std::string& clipboard) {
  if (!hasSelection()) return false;
  clipboard = selectedText();
  return replace(selectionStart(), selectionEnd(), {});
}

bool EditText::paste(std::string_view clipboard) {
  // Only the text before the first CR or LF is inserted, so a clipboard that starts with a line
  // break changes nothing.
  const std::string_view line = clipboard.substr(0, clipboard.find_first_of("\r\n"));
  if (line.empty()) return false;
  return insert(line);
}

bool EditText::undo() {
  if (!undo_) return false;
  // Undo swaps the current state with the saved one, so the saved step is now the redo.
  State before{text_, caret_, anchor_};
  text_ = std::move(undo_->text);
  caret_ = undo_->caret;
  anchor_ = undo_->anchor;
  undo_ = std::move(before);
  return text_ != undo_->text;
}

void EditText::home() {
  caret_ = anchor_ = 0;
}

void EditText::end() {
  caret_ = anchor_ = text_.size();
}

void EditText::left() {
  // With a selection, left collapses it to its start and right to its end, without stepping any
  // further.
  caret_ = anchor_ = hasSelection() ? selectionStart() : previousBoundary(text_, caret_);
}

void EditText::right() {
  caret_ = anchor_ = hasSelection() ? selectionEnd() : nextBoundary(text_, caret_);
}

}  // namespace host::windows
