// The one-line edit's text, caret and selection under the user's editing.
#include <gtest/gtest.h>

#include <functional>

#include "host/windows/edit_text.hpp"

namespace {

using host::windows::EditText;

// Tests the single-line edit model on its own, without a window. Each table row sets a starting
// text, places the caret or a selection, and applies one edit with a clipboard string. It then
// checks the edit's return value, the text, the caret as a byte offset and the clipboard. Every
// row also requires that no selection is left afterwards. Two further tests cover undo, which
// swaps the last change back and forth, and caret movement, which steps over whole multibyte
// characters.
struct Edit {
  const char* label;
  std::string start;
  std::function<void(EditText&)> place;  // caret and selection before the edit
  std::function<bool(EditText&, std::string&)> edit;
  std::string text;       // afterwards
  bool changed;           // what the edit answered
  std::size_t caret;      // afterwards
  std::string clipboard;  // afterwards; starts as "9"
};

void PrintTo(const Edit& e, std::ostream* os) {
  *os << e.label;
}

class Editing : public testing::TestWithParam<Edit> {};

TEST_P(Editing, ChangesTextCaretAndClipboard) {
  const Edit& c = GetParam();
  EditText edit;
  edit.setText(c.start);
  c.place(edit);
  // The clipboard starts as 9 so that a paste of it, or a cut that replaces it, can be told apart
  // from an unchanged clipboard.
  std::string clipboard = "9";
  EXPECT_EQ(c.edit(edit, clipboard), c.changed);
  EXPECT_EQ(edit.text(), c.text);
  EXPECT_EQ(edit.caret(), c.caret);
  EXPECT_FALSE(edit.hasSelection());
  EXPECT_EQ(clipboard, c.clipboard);
}

const auto atEnd = [](EditText& e) { e.caretToEnd(); };
// A fresh setText leaves the caret at 0, as the type_at_start row shows, so placing it at the
// start needs no call.
const auto atStart = [](EditText&) {};
const auto all = [](EditText& e) { e.selectAll(); };
// Moves to 0 and then one character right, so the caret sits between the first and second
// characters.
const auto afterFirst = [](EditText& e) {
  e.home();
  e.right();
};

const auto typing = [](const char* s) {
  return [s](EditText& e, std::string&) { return e.insert(s); };
};
const auto backspace = [](EditText& e, std::string&) { return e.backspace(); };
const auto del = [](EditText& e, std::string&) { return e.deleteForward(); };
const auto word = [](EditText& e, std::string&) { return e.deleteWordBefore(); };
const auto cut = [](EditText& e, std::string& clip) { return e.cut(clip); };
const auto paste = [](EditText& e, std::string& clip) { return e.paste(clip); };
// Pastes two lines; only the part before the newline is kept.
const auto pasteLines = [](EditText& e, std::string&) { return e.paste("12\n34"); };
const auto undo = [](EditText& e, std::string&) { return e.undo(); };

// Rows that answer false leave the text and the clipboard as they were. Typing the selected 5 over
// itself still answers false, but it collapses the selection and leaves the caret at 1. The
// multibyte row adds three bytes after the 7, so the caret ends at byte 4. Deleting the word
// before the caret also removes the blanks between that word and the caret, which leaves 12 and
// one space.
INSTANTIATE_TEST_SUITE_P(
    Table, Editing,
    testing::Values(Edit{"type_at_end", "7", atEnd, typing("5"), "75", true, 2, "9"},
                    Edit{"type_at_start", "7", atStart, typing("5"), "57", true, 1, "9"},
                    Edit{"type_replaces_selection", "75", all, typing("3"), "3", true, 1, "9"},
                    Edit{"type_the_selected_text_again", "5", all, typing("5"), "5", false, 1, "9"},
                    Edit{"type_multibyte", "7", atEnd, typing("\xEF\xBC\x95"), "7\xEF\xBC\x95",
                         true, 4, "9"},
                    Edit{"backspace", "75", atEnd, backspace, "7", true, 1, "9"},
                    Edit{"backspace_at_start", "75", atStart, backspace, "75", false, 0, "9"},
                    Edit{"backspace_selection", "75", all, backspace, "", true, 0, "9"},
                    Edit{"backspace_multibyte", "a\xC3\xA9", atEnd, backspace, "a", true, 1, "9"},
                    Edit{"delete", "75", atStart, del, "5", true, 0, "9"},
                    Edit{"delete_at_end", "75", atEnd, del, "75", false, 2, "9"},
                    Edit{"delete_inside", "123", afterFirst, del, "13", true, 1, "9"},
                    Edit{"word_back", "12 34", atEnd, word, "12 ", true, 3, "9"},
                    Edit{"word_back_over_blanks", "12 34  ", atEnd, word, "12 ", true, 3, "9"},
                    Edit{"word_back_one_word", "75", atEnd, word, "", true, 0, "9"},
                    Edit{"word_back_at_start", "75", atStart, word, "75", false, 0, "9"},
                    Edit{"word_back_selection", "12 34", all, word, "", true, 0, "9"},
                    Edit{"cut_selection", "75", all, cut, "", true, 0, "75"},
                    Edit{"cut_nothing_selected", "75", atEnd, cut, "75", false, 2, "9"},
                    Edit{"paste", "7", atEnd, paste, "79", true, 2, "9"},
                    Edit{"paste_over_selection", "75", all, paste, "9", true, 1, "9"},
                    Edit{"paste_first_line_only", "", atStart, pasteLines, "12", true, 2, "9"},
                    Edit{"undo_nothing", "75", atEnd, undo, "75", false, 2, "9"}),
    [](const auto& test) { return std::string(test.param.label); });

// The first undo removes the 3, and the second undoes that undo, which restores 753. setText
// clears the history, so undo then answers false.
TEST(EditText, UndoTakesBackTheLastChangeAndThenTheUndo) {
  EditText edit;
  edit.setText("7");
  edit.caretToEnd();
  ASSERT_TRUE(edit.insert("5"));
  ASSERT_TRUE(edit.insert("3"));
  EXPECT_TRUE(edit.undo());
  EXPECT_EQ(edit.text(), "75");
  EXPECT_TRUE(edit.undo());
  EXPECT_EQ(edit.text(), "753");
  edit.setText("1");
  EXPECT_FALSE(edit.undo()) << "the program's own text leaves nothing to undo";
  EXPECT_EQ(edit.text(), "1");
}

// In a, é, z the bytes are 1, 2 and 1. From the end at 4, one left reaches 3 and the next skips
// both bytes of é to 1. With a selection, left collapses to its start and right to its end, and
// right at the end stays put.
TEST(EditText, CaretMovesByWholeCharactersAndCollapsesTheSelection) {
  EditText edit;
  edit.setText("a\xC3\xA9z");
  edit.caretToEnd();
  edit.left();
  EXPECT_EQ(edit.caret(), 3u);
  edit.left();
  EXPECT_EQ(edit.caret(), 1u) << "é is two bytes";
  edit.selectAll();
  edit.left();
  EXPECT_EQ(edit.caret(), 0u);
  edit.selectAll();
  edit.right();
  EXPECT_EQ(edit.caret(), 4u);
  edit.home();
  EXPECT_EQ(edit.caret(), 0u);
  edit.end();
  EXPECT_EQ(edit.caret(), 4u);
  edit.right();
  EXPECT_EQ(edit.caret(), 4u);
}

}  // namespace
