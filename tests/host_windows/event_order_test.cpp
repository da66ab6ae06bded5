// The order in which typing and keys reach a window and change its edit.
#include <gtest/gtest.h>

#include "abi/hdi_keyboard_suite.h"
#include "window_fixture.hpp"

namespace {

using namespace wintest;
using host::windows::parseKey;

// Checks the order of key, character, change and focus events that typing produces in a window
// with one edit field holding 7 and one button, and how a handler's answer stops the rest. play
// queues a click on the field, which focuses it and puts the caret at the end, then the given
// steps, then endModal, and runs the loop. So every full expected list ends with the field's focus
// loss at close. The KeyCase table drives single editing keys on the text 75 and builds the
// expected events from the key that parseKey returns.
class EventOrder : public testing::Test {
 protected:
  WindowHarness h;
  TestWindow w{h, "Numbers", 200, 100};
  HdiControlHandle field = w.add(HDI_CONTROL_EDIT, 10, 10, 60, 23, "7");
  HdiControlHandle button = w.add(HDI_CONTROL_BUTTON, 10, 50, 70, 21, "Done");

  // Clicks the field (focus, caret at the end), runs the steps, then closes.
  void play(std::vector<std::function<void()>> steps) {
    h.input.steps.push_back([&] { h.windows.click(*h.windows.findControl(field)); });
    for (auto& s : steps) h.input.steps.push_back(std::move(s));
    h.input.steps.push_back([&] { h.suite.endModal(w.window); });
    // ASSERT in a void helper only returns from play; the calling test carries on.
    ASSERT_EQ(w.run(), HDI_ERR_NONE);
  }
};

TEST_F(EventOrder, ATypedCharacterComesAsKeyThenCharacterThenChange) {
  play({[&] { h.windows.type("5"); }});
  // One typed character gives key down, then the character, then the change carrying the whole new
  // text.
  EXPECT_EQ(w.events, (std::vector<Event>{keyDown(field, '5'), charTyped(field, '5'),
                                          changed(field, "75"), focusLost(field)}));
  EXPECT_EQ(w.text(field), "75");
}

TEST_F(EventOrder, LettersComeAsTheirCapitalKeysAndBeyondAsciiAsKeyZero) {
  // Lower-case a is reported as key A with no modifier, upper-case B as key B with shift, and the
  // two-byte é as key 0 with character 0xE9. All three still land in the text.
  play({[&] { h.windows.type("aB\xC3\xA9"); }});
  const auto keys = w.only({HDI_EVENT_KEY_DOWN});
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[0], keyDown(field, 'A'));
  EXPECT_EQ(keys[1], keyDown(field, 'B', HDI_MODIFIER_SHIFT));
  EXPECT_EQ(keys[2], keyDown(field, 0));
  const auto chars = w.only({HDI_EVENT_CHAR});
  ASSERT_EQ(chars.size(), 3u);
  EXPECT_EQ(chars[2], charTyped(field, 0xE9));
  EXPECT_EQ(w.text(field), "7aB\xC3\xA9");
}

TEST_F(EventOrder, AHandledKeyStopsEverythingElse) {
  // Answering true for key down swallows both the typed character and the backspace, so no
  // character or change events come and the text stays 7.
  w.onEvent = [](const HdiWindowEvent& e) { return e.type == HDI_EVENT_KEY_DOWN; };
  play({[&] { h.windows.type("5"); }, [&] { h.windows.press(parseKey("backspace")); }});
  EXPECT_EQ(w.only({HDI_EVENT_CHAR, HDI_EVENT_CHANGED}), std::vector<Event>{});
  EXPECT_EQ(w.text(field), "7");
}

TEST_F(EventOrder, AHandledCharacterIsNotApplied) {
  // Only the character is swallowed. Its key-down and character events are still reported, but the
  // text is not changed and no change event follows.
  w.onEvent = [](const HdiWindowEvent& e) { return e.type == HDI_EVENT_CHAR; };
  play({[&] { h.windows.type("5"); }});
  EXPECT_EQ(w.only({HDI_EVENT_KEY_DOWN, HDI_EVENT_CHAR, HDI_EVENT_CHANGED}),
            (std::vector<Event>{keyDown(field, '5'), charTyped(field, '5')}));
  EXPECT_EQ(w.text(field), "7");
}

TEST_F(EventOrder, TheProgramsOwnTextChangeSendsNothing) {
  // Text set through the suite is not the user's editing, so no change is reported; only the focus
  // loss at close remains.
  play({[&] { h.suite.setControlText(field, "12"); }});
  EXPECT_EQ(w.events, std::vector<Event>{focusLost(field)});
  EXPECT_EQ(w.text(field), "12");
}

TEST_F(EventOrder, KeysGoToTheWindowEvenWithoutAFocusedControl) {
  // No control is clicked first, so the key events carry a null control, and typing x gives key X
  // but no character.
  h.input.steps.push_back([&] { h.windows.press(parseKey("enter")); });
  h.input.steps.push_back([&] { h.windows.type("x"); });
  h.input.steps.push_back([&] { h.suite.endModal(w.window); });
  w.run();
  EXPECT_EQ(w.events, (std::vector<Event>{keyDown(nullptr, HDI_KEY_ENTER), keyDown(nullptr, 'X')}))
      << "no character without a focused edit";
  EXPECT_EQ(w.text(field), "7");
}

TEST_F(EventOrder, UndoTakesBackTheLastTypedChangeAndRedoes) {
  // The first ctrl+z takes back the typed 5 and the second undoes that undo; each is reported as a
  // change.
  play({[&] { h.windows.type("5"); }, [&] { h.windows.press(parseKey("ctrl+z")); },
        [&] { h.windows.press(parseKey("ctrl+z")); }});
  EXPECT_EQ(w.only({HDI_EVENT_CHANGED}),
            (std::vector<Event>{changed(field, "75"), changed(field, "7"), changed(field, "75")}));
}

TEST_F(EventOrder, ADisabledFieldWithTheFocusTakesNoCharacters) {
  // The field is disabled while it already holds the focus, and typing still yields no character
  // and no change.
  play({[&] { h.suite.setControlStyle(field, HDI_STYLE_DISABLED); }, [&] { h.windows.type("5"); }});
  EXPECT_EQ(w.only({HDI_EVENT_CHAR, HDI_EVENT_CHANGED}), std::vector<Event>{});
  EXPECT_EQ(w.text(field), "7");
}

TEST_F(EventOrder, TypingRefusesControlCharactersAndBrokenText) {
  h.input.steps.push_back([&] {
    // A tab is a control character and a lone \xC3 is an incomplete sequence; both throw before
    // any event is sent. The checks sit inside the step because they must run in the loop.
    EXPECT_THROW(h.windows.type("1\t2"), host::windows::InputError);
    EXPECT_THROW(h.windows.type("\xC3"), host::windows::InputError);
  });
  h.input.steps.push_back([&] { h.suite.endModal(w.window); });
  w.run();
  EXPECT_TRUE(w.events.empty());
}

// One editing key in the focused field "75" with the caret placed first:
// the control character it types (0: none), whether the text changed, and
// the text and clipboard afterwards.
struct KeyCase {
  const char* name;
  const char* place;  // "end", "home" or "all"
  std::uint32_t character;
  bool changes;
  std::string text;
  std::string clipboard;  // starts as "3"
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name << " at " << c.place;
}

class EditingKeys : public EventOrder, public testing::WithParamInterface<KeyCase> {};

TEST_P(EditingKeys, TypeTheirCharacterFirstAndReportChangesOnly) {
  const KeyCase& c = GetParam();
  // The field is reset to 75 before play, whose click then puts the caret at the end. The first
  // step moves the caret home or selects everything when the row asks for it.
  h.suite.setControlText(field, "75");
  // The clipboard starts as 3, so a paste shows as 753 or 3, and a cut replaces the clipboard with
  // 75.
  h.windows.setClipboard("3");
  play({[&] {
          auto& text = h.windows.findControl(field)->content;
          if (std::string(c.place) == "home") text.home();
          if (std::string(c.place) == "all") text.selectAll();
        },
        [&] { h.windows.press(parseKey(c.name)); }});
  const host::windows::KeyPress key = parseKey(c.name);
  // Only rows with a nonzero character expect a character event, and only rows that change the
  // text expect a change event with the new text.
  std::vector<Event> expected = {keyDown(field, key.key, key.modifiers)};
  if (c.character) expected.push_back(charTyped(field, c.character));
  if (c.changes) expected.push_back(changed(field, c.text));
  expected.push_back(focusLost(field));
  EXPECT_EQ(w.events, expected);
  EXPECT_EQ(w.text(field), c.text);
  EXPECT_EQ(h.windows.clipboard(), c.clipboard);
}

// shift+insert and shift+delete type no character, while ctrl+v and ctrl+x do, yet they edit
// alike. ctrl+z with nothing typed gives 26 but changes nothing. The caret, tab, enter and escape
// keys send only key down.
INSTANTIATE_TEST_SUITE_P(Table, EditingKeys,
                         testing::Values(KeyCase{"backspace", "end", 8, true, "7", "3"},
                                         KeyCase{"backspace", "home", 8, false, "75", "3"},
                                         KeyCase{"ctrl+backspace", "end", 127, true, "", "3"},
                                         KeyCase{"ctrl+backspace", "home", 127, false, "75", "3"},
                                         KeyCase{"delete", "home", 0, true, "5", "3"},
                                         KeyCase{"delete", "end", 0, false, "75", "3"},
                                         KeyCase{"ctrl+v", "end", 22, true, "753", "3"},
                                         KeyCase{"ctrl+v", "all", 22, true, "3", "3"},
                                         KeyCase{"shift+insert", "end", 0, true, "753", "3"},
                                         KeyCase{"ctrl+x", "all", 24, true, "", "75"},
                                         KeyCase{"ctrl+x", "end", 24, false, "75", "3"},
                                         KeyCase{"shift+delete", "all", 0, true, "", "75"},
                                         KeyCase{"ctrl+z", "end", 26, false, "75", "3"},
                                         KeyCase{"home", "end", 0, false, "75", "3"},
                                         KeyCase{"end", "home", 0, false, "75", "3"},
                                         KeyCase{"left", "end", 0, false, "75", "3"},
                                         KeyCase{"right", "home", 0, false, "75", "3"},
                                         KeyCase{"tab", "end", 0, false, "75", "3"},
                                         KeyCase{"shift+tab", "end", 0, false, "75", "3"},
                                         KeyCase{"enter", "end", 0, false, "75", "3"},
                                         KeyCase{"escape", "end", 0, false, "75", "3"}),
                         [](const auto& test) {
                           // Parameter names may hold only letters, digits and underscores, so
                           // each + in a key name becomes _.
                           std::string name = std::string(test.param.name) + "_" + test.param.place;
                           for (char& ch : name)
                             if (ch == '+') ch = '_';
                           return name;
                         });

// The caret starts after the 7. home and typing 1 give 17 with the caret after the 1; right and
// typing 2 give 172; two lefts go back to after the 1; end moves past the 2, and typing 3 gives
// 1723.
TEST_F(EventOrder, TheCaretKeysMoveWhereTypingGoes) {
  play({[&] { h.windows.press(parseKey("home")); }, [&] { h.windows.type("1"); },
        [&] { h.windows.press(parseKey("right")); }, [&] { h.windows.type("2"); },
        [&] { h.windows.press(parseKey("left")); }, [&] { h.windows.press(parseKey("left")); },
        [&] { h.windows.press(parseKey("end")); }, [&] { h.windows.type("3"); }});
  EXPECT_EQ(w.text(field), "1723");
}

}  // namespace
