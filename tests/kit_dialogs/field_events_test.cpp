/*
 * Tests the field's editing callbacks: changing runs for each edit, with the typed character's
 * UTF-8 as lastTypedText, and value-changed runs when the field loses the focus, whether by a
 * click elsewhere, the dialog's close or returnFocusToHost. Each Seen entry holds the callback's
 * name, the typed text and the field's text at that moment.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "field_dialog.hpp"
#include "row_name.hpp"

namespace {

using dialogs_test::FieldDialogTest;
using dialogs_test::Seen;
using testing::ElementsAre;
using testing::IsEmpty;

// Cases print as their label.
template <class Case>
requires requires(const Case& c) {
  c.label;
}
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.label;
}

struct KeyCase {
  const char* label;
  uint32_t codepoint;
  bool selectAll;
  std::string typedText;
  std::string textAfter;
};

class TypedCharacter : public FieldDialogTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(TypedCharacter, IsRecordedAsItsUtf8BeforeTheFieldAppliesIt) {
  const KeyCase& c = GetParam();
  // Only Ctrl+V reads this: pasting 12 after the 7 gives 712.
  windows().clipboard = "12";
  std::string typedAfterward = "unread";
  showWithFieldFocused([&] {
    // Tab selects the field's whole text, so the typed character replaces it.
    if (c.selectAll) windows().pressKey(HDI_KEY_TAB);
    windows().type(c.codepoint);
    // Read after type returns, once the changing callback has run and the typed text has cleared.
    typedAfterward = field.lastTypedText();
  });
  EXPECT_THAT(seenOf("changing"), ElementsAre(Seen{"changing", c.typedText, c.textAfter}));
  EXPECT_EQ(typedAfterward, "");
}

// The field starts as 7 with the caret at its end: backspace (8) and Ctrl+Backspace (127) delete
// the 7, and Ctrl+X (24) cuts the selected whole text, each leaving the field empty.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypedCharacter,
    testing::Values(
        KeyCase{"Digit", '5', false, "5", "75"}, KeyCase{"DigitOverSelection", '5', true, "5", "5"},
        KeyCase{"Letter", 'a', false, "a", "7a"}, KeyCase{"Space", ' ', false, " ", "7 "},
        KeyCase{"Minus", '-', false, "-", "7-"}, KeyCase{"Backspace", 8, false, "\x08", ""},
        KeyCase{"CtrlV", 22, false, "\x16", "712"}, KeyCase{"CtrlX", 24, true, "\x18", ""},
        KeyCase{"CtrlBackspace", 127, false, "\x7f", ""},
        KeyCase{"FullWidthDigit", 0xff15, false, "\xef\xbc\x95", "7\xef\xbc\x95"},
        KeyCase{"AccentedLetter", 0xe9, false, "\xc3\xa9", "7\xc3\xa9"},
        KeyCase{"OutsideTheBasicPlane", 0x1f600, false, "\xf0\x9f\x98\x80", "7\xf0\x9f\x98\x80"}),
    test_common::RowName());

TEST_F(FieldDialogTest, UndoArrivesAsItsControlCharacter) {
  showWithFieldFocused([&] {
    windows().type('5');
    // 26 is Ctrl+Z, which undoes the 5 and is recorded as its control character.
    windows().type(26);
  });
  EXPECT_THAT(seenOf("changing"),
              ElementsAre(Seen{"changing", "5", "75"}, Seen{"changing", "\x1a", "7"}));
}

TEST_F(FieldDialogTest, ChangeWithoutACharacterReachesTheCallbackWithEmptyTypedText) {
  showWithFieldFocused([&] {
    windows().placeCaret(fieldControl, 0);
    windows().pressKey(HDI_KEY_DELETE);
    // Delete and a menu edit carry no character, so both changing callbacks see empty typed text.
    windows().editByMenu("12");
  });
  EXPECT_THAT(seenOf("changing"),
              ElementsAre(Seen{"changing", "", ""}, Seen{"changing", "", "12"}));
}

TEST_F(FieldDialogTest, CharacterThatChangesNothingStaysRecordedUntilTheNextChange) {
  std::string recorded;
  showWithFieldFocused([&] {
    windows().placeCaret(fieldControl, 0);
    // Backspace with the caret at 0 changes nothing, so no callback runs and its character stays
    // recorded for the next change, the Delete.
    windows().type(8);
    recorded = field.lastTypedText();
    windows().pressKey(HDI_KEY_DELETE);
  });
  EXPECT_EQ(recorded, "\x08");
  EXPECT_THAT(seenOf("changing"), ElementsAre(Seen{"changing", "\x08", ""}));
}

TEST_F(FieldDialogTest, EditsJudgedByTheTypedKeyAreKeptOrUndoneWithoutAnotherCallback) {
  std::string accepted = field.text();
  onChanging = [&] {
    const std::string typed = field.lastTypedText();
    const auto first = typed.empty() ? 0 : static_cast<unsigned char>(typed[0]);
    // Accepts digits, 127, and 239, the first UTF-8 byte of characters U+F000 to U+FFFF such as
    // the full-width digits; anything else is put back by setText, which runs no callback.
    if ((first >= '0' && first <= '9') || first == 127 || first == 239) {
      accepted = field.text();
    } else {
      field.setText(accepted);
    }
  };
  // Where the caret stands after a rejected edit is the host's; the user puts it back at the end.
  const auto caretToEnd = [&] { windows().placeCaret(fieldControl, std::string::npos); };
  // Traced from 7: a gives 7a and is undone to 7; 5 gives 75 and is kept; backspace gives 7 and is
  // undone to 75; the full-width zero is kept, so four changing callbacks run.
  showWithFieldFocused([&] {
    windows().type('a');
    caretToEnd();
    windows().type('5');
    windows().type(8);
    caretToEnd();
    windows().type(0xff10);
  });
  EXPECT_EQ(seenOf("changing").size(), 4u);
  EXPECT_EQ(accepted, "75\xef\xbc\x90");
  EXPECT_EQ(field.text(), accepted);
  EXPECT_EQ(control(fieldControl).text(), accepted);
}

TEST_F(FieldDialogTest, SetTextRunsNeitherCallback) {
  showWithFieldFocused([&] { field.setText("42"); });
  EXPECT_EQ(control(fieldControl).text(), "42");
  EXPECT_EQ(field.text(), "42");
  EXPECT_THAT(seenOf("changing"), IsEmpty());
}

TEST_F(FieldDialogTest, LosingTheFocusRunsValueChangedAndThenClearsTheTypedText) {
  std::string typedAfterward = "unread";
  showWithFieldFocused([&] {
    windows().placeCaret(fieldControl, 0);
    windows().type(8);
    // The click takes the focus from the field, so value-changed runs with the recorded backspace
    // before the box's callback.
    windows().click(boxControl);
    typedAfterward = field.lastTypedText();
  });
  EXPECT_THAT(seen, ElementsAre(Seen{"changed", "\x08", "7"}, Seen{"box", "", ""}));
  EXPECT_EQ(typedAfterward, "");
}

TEST_F(FieldDialogTest, ClosingTheDialogTakesTheFocusFromTheFieldAndRunsValueChanged) {
  showWithFieldFocused([&] { windows().type('5'); });
  // The 5's typed text has cleared by the time the close runs value-changed.
  EXPECT_THAT(seen, ElementsAre(Seen{"changing", "5", "75"}, Seen{"changed", "", "75"}));
}

struct NestingCase {
  const char* label;
  bool insideChanging;   // else inside value-changed
  bool hostSendsChange;  // else a focus loss
  const char* callbacksRun;
};

class NestedNotification : public FieldDialogTest,
                           public testing::WithParamInterface<NestingCase> {};

TEST_P(NestedNotification, IsDroppedWhileAnEditCallbackRuns) {
  const NestingCase& c = GetParam();
  const std::function<void()> nested = [&] {
    if (c.hostSendsChange) {
      windows().changeText(fieldControl, "99");
    } else {
      HdiWindowEvent lost{};
      lost.type = HDI_EVENT_FOCUS_LOST;
      lost.control = fieldControl;
      windows().deliver(window(kTitle), lost);
    }
  };
  (c.insideChanging ? onChanging : onChanged) = nested;
  showWithFieldFocused([&] {
    if (c.insideChanging) {
      windows().type('5');
    } else {
      windows().click(buttonControl);
    }
  });
  std::string run;
  for (const Seen& s : seen) {
    // The button's own callback is left out, so only the field's callbacks are compared.
    if (s.callback != "button") run += s.callback + " ";
  }
  EXPECT_EQ(run, c.callbacksRun);
}

// A nested notification adds no run: changing is followed only by the close's value-changed, and
// value-changed runs once.
INSTANTIATE_TEST_SUITE_P(
    Notifications, NestedNotification,
    testing::Values(NestingCase{"ChangeInsideChanging", true, true, "changing changed "},
                    NestingCase{"FocusLossInsideChanging", true, false, "changing changed "},
                    NestingCase{"ChangeInsideChanged", false, true, "changed "},
                    NestingCase{"FocusLossInsideChanged", false, false, "changed "}),
    test_common::RowName());

TEST_F(FieldDialogTest, FocusGoesOnlyToAnEnabledFieldAndBackToTheHostWithAFocusLoss) {
  field.setEnabled(false);
  field.focus();
  // Focus on a disabled field is refused, even before the dialog is shown.
  EXPECT_EQ(windows().focus, nullptr);
  field.setEnabled(true);
  whenShown([&] {
    field.focus();
    EXPECT_EQ(windows().focus, fieldControl);
    // Handing the focus back runs value-changed and asks the host to focus its main window.
    field.returnFocusToHost();
    EXPECT_EQ(windows().focus, nullptr);
    windows().pressKey(HDI_KEY_ESCAPE);
  });
  dialog.showModal();
  // Only one value-changed: the focus is already back with the host when Escape closes the window.
  EXPECT_THAT(seen, ElementsAre(Seen{"changed", "", "7"}));
  EXPECT_THAT(eventsStartingWith("focusMainWindow"), ElementsAre("focusMainWindow"));
}

}  // namespace
