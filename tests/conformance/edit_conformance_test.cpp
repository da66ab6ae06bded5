// The kit tests' fake host must edit a field as the real host does: the same editing character
// applied to the same field gives the same text and clipboard in both. The fake stays for the
// faults it can inject; this table keeps it from drifting.
#include <gtest/gtest.h>

#include <string>

#include "fake_host.hpp"
#include "host/windows/edit_text.hpp"
#include "row_name.hpp"

namespace {

enum class Caret { Start, End, All };

struct EditCase {
  const char* name;
  std::string text;
  Caret caret;
  char32_t character;  // as HDI_EVENT_CHAR brings it; 26 after typing "5"
};

struct Outcome {
  std::string text;
  std::string clipboard;
  bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* os) {
  *os << "text \"" << o.text << "\", clipboard \"" << o.clipboard << "\"";
}

// Both hosts start with this clipboard, so paste, cut and the reported clipboard are compared from
// the same starting content.
constexpr char kClipboard[] = "3";

// The real host's edit, given the character as its window system applies it.
Outcome real(const EditCase& c) {
  host::windows::EditText edit;
  edit.setText(c.text);
  if (c.caret == Caret::End) edit.caretToEnd();
  if (c.caret == Caret::All) edit.selectAll();
  // paste and cut are given this local string, and the outcome reports it afterwards, so whatever
  // the edit leaves in it is compared with the fake's clipboard.
  std::string clipboard = kClipboard;
  // For the undo character the case types "5" first, so the undo has an edit to take back. fake()
  // types it in the same order.
  if (c.character == 26) edit.insert("5");
  switch (c.character) {
    case 8:
      edit.backspace();
      break;
    case 127:
      edit.deleteWordBefore();
      break;
    case 22:
      edit.paste(clipboard);
      break;
    case 24:
      edit.cut(clipboard);
      break;
    case 26:
      edit.undo();
      break;
    default:
      // Any other character is narrowed to one char and inserted, so only table characters that
      // fit in a single byte, such as '1', belong here.
      edit.insert(std::string(1, static_cast<char>(c.character)));
  }
  return {edit.text(), clipboard};
}

// The fake host's edit, typed into inside a modal loop.
Outcome fake(const EditCase& c) {
  kit_test::FakeHost host;
  const HdiWindowSuite& suite = kit_test::kFakeWindowSuite;
  HdiWindowHandle window = nullptr;
  // Every window event is answered 0. The comparison looks only at the field's text and the
  // clipboard.
  auto ignore = [](void*, const HdiWindowEvent*) -> HdiBool { return 0; };
  EXPECT_EQ(
      suite.createWindow(kit_test::FakeHost::plugin(), "Edit", 100, 50, ignore, nullptr, &window),
      HDI_ERR_NONE);
  // The field's initial text points into c.text, which lives for the whole call.
  const HdiControlSpec spec{HDI_CONTROL_EDIT, 0, 0, 80, 20, c.text.c_str(), 0, 0};
  HdiControlHandle field = nullptr;
  EXPECT_EQ(suite.addControl(window, &spec, &field), HDI_ERR_NONE);
  EXPECT_EQ(suite.setFocus(field), HDI_ERR_NONE);
  // This is set before the modal loop starts, so the session's paste or cut sees the same
  // clipboard as real().
  host.windows.clipboard = kClipboard;
  // The session runs inside runModal. It places the caret, types the character, and then ends the
  // modal loop from inside, after which the field's text is read.
  host.windows.sessions.push_back([&] {
    // The end position is the text's size in bytes.
    if (c.caret == Caret::End) host.windows.placeCaret(field, c.text.size());
    if (c.caret == Caret::Start) host.windows.placeCaret(field, 0);
    if (c.caret == Caret::All) suite.selectAllText(field);
    if (c.character == 26) host.windows.type("5");
    host.windows.type(static_cast<std::uint32_t>(c.character));
    suite.endModal(window);
  });
  EXPECT_EQ(suite.runModal(window), HDI_ERR_NONE);
  const char* text = nullptr;
  EXPECT_EQ(suite.getControlText(field, &text), HDI_ERR_NONE);
  // A text pointer left null is compared as an empty string.
  return {text != nullptr ? text : "", host.windows.clipboard};
}

void PrintTo(const EditCase& c, std::ostream* os) {
  *os << c.name;
}

class EditConformance : public testing::TestWithParam<EditCase> {};

TEST_P(EditConformance, TheFakeHostEditsAsTheRealOne) {
  // The operator== of Outcome compares text and clipboard together. PrintTo shows both sides when
  // they differ.
  EXPECT_EQ(fake(GetParam()), real(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(
    Table, EditConformance,
    testing::Values(EditCase{"TypeAtEnd", "75", Caret::End, '1'},
                    EditCase{"TypeAtStart", "75", Caret::Start, '1'},
                    EditCase{"TypeOverSelection", "75", Caret::All, '1'},
                    EditCase{"BackspaceAtEnd", "75", Caret::End, 8},
                    EditCase{"BackspaceAtStart", "75", Caret::Start, 8},
                    EditCase{"BackspaceSelection", "75", Caret::All, 8},
                    EditCase{"BackspaceWholeCharacter", "7\xC3\xA9", Caret::End, 8},
                    EditCase{"WordBackAtEnd", "one two", Caret::End, 127},
                    EditCase{"WordBackAfterSpaces", "one two  ", Caret::End, 127},
                    EditCase{"WordBackAtStart", "one two", Caret::Start, 127},
                    EditCase{"PasteAtEnd", "75", Caret::End, 22},
                    EditCase{"PasteOverSelection", "75", Caret::All, 22},
                    EditCase{"CutSelection", "75", Caret::All, 24},
                    EditCase{"CutWithoutSelection", "75", Caret::End, 24},
                    EditCase{"UndoTyping", "75", Caret::End, 26}),
    test_common::RowName());

}  // namespace
