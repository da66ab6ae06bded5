// The text of a one-line edit with its caret and selection, and the user's
// editing operations on it. Offsets are bytes of the UTF-8 text, always at
// character boundaries.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace host::windows {

class EditText {
 public:
  const std::string& text() const { return text_; }
  std::size_t caret() const { return caret_; }
  std::size_t anchor() const { return anchor_; }  // the other end of the selection
  bool hasSelection() const { return caret_ != anchor_; }
  std::string selectedText() const;

  // The program's own change: caret at the start, nothing selected, nothing
  // left to undo.
  void setText(std::string text);
  void selectAll();
  void caretToEnd();

  // The user's changes; each answers whether the text changed. A change
  // replaces the selection when there is one.
  bool insert(std::string_view characters);
  bool backspace();
  bool deleteForward();
  bool deleteWordBefore();
  // cut puts the selection on the clipboard; without a selection it does
  // nothing. paste inserts the clipboard's first line.
  bool cut(std::string& clipboard);
  bool paste(std::string_view clipboard);
  // Takes back the last change; a second undo takes back the undo.
  bool undo();

  void home();
  void end();
  void left();
  void right();

 private:
  struct State {
    std::string text;
    std::size_t caret = 0;
    std::size_t anchor = 0;
  };
  std::size_t selectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
  std::size_t selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
  // Replaces [from, to) by with, the caret after it; keeps the undo state.
  bool replace(std::size_t from, std::size_t to, std::string_view with);

  std::string text_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;
  std::optional<State> undo_;
};

}  // namespace host::windows
