/*
 * Tests the dialog's keys: Tab puts the focus into an enabled field and selects all its text
 * without a callback, Enter and Escape end the showing at once, and other keys are left to the
 * controls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "abi/hdi_keyboard_suite.h"
#include "field_dialog.hpp"
#include "row_name.hpp"

namespace {

using dialogs_test::FieldDialogTest;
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

enum class Focus { MainWindow, Field, Box, Button };

struct TabCase {
  const char* label;
  bool fieldEnabled;
  Focus from;
  int32_t modifiers;
  Focus to;
};

class TabKey : public FieldDialogTest, public testing::WithParamInterface<TabCase> {
 protected:
  HdiControlHandle handleOf(Focus focus) const {
    switch (focus) {
      case Focus::Field:
        return fieldControl;
      case Focus::Box:
        return boxControl;
      case Focus::Button:
        return buttonControl;
      case Focus::MainWindow:
        break;
    }
    // MainWindow maps to null, the fake's own mark for the host's main window having the focus.
    return nullptr;
  }
};

TEST_P(TabKey, PutsTheFocusIntoTheEnabledFieldAndSelectsItsTextWithoutACallback) {
  const TabCase& c = GetParam();
  field.setEnabled(c.fieldEnabled);
  windows().focus = handleOf(c.from);
  HdiControlHandle focusAfter = nullptr;
  whenShown([&] {
    // A caret at 1 in the one-character text selects nothing, so a whole selection afterwards can
    // come only from Tab.
    windows().placeCaret(fieldControl, 1);
    windows().pressKey(HDI_KEY_TAB, c.modifiers);
    // Taken at once, before anything else can move the focus.
    focusAfter = windows().focus;
    // Cleared directly rather than through moveFocus, so the field gets no focus loss and the
    // close on Escape runs no value-changed callback.
    windows().focus = nullptr;
    windows().pressKey(HDI_KEY_ESCAPE);
  });
  dialog.showModal();

  EXPECT_EQ(focusAfter, handleOf(c.to));
  const kit_test::FakeControl& edit = control(fieldControl);
  // An anchor at 0 and a caret at the text's end mean the whole text is selected.
  const bool selectedAll = edit.content.anchor() == 0 && edit.content.caret() == edit.text().size();
  EXPECT_EQ(selectedAll, c.to == Focus::Field);
  EXPECT_THAT(seen, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TabKey,
    testing::Values(
        TabCase{"FromNothing", true, Focus::MainWindow, 0, Focus::Field},
        TabCase{"FromTheBox", true, Focus::Box, 0, Focus::Field},
        TabCase{"ShiftFromTheButton", true, Focus::Button, HDI_MODIFIER_SHIFT, Focus::Field},
        TabCase{"StaysInTheField", true, Focus::Field, 0, Focus::Field},
        TabCase{"ShiftStaysInTheField", true, Focus::Field, HDI_MODIFIER_SHIFT, Focus::Field},
        TabCase{"DisabledFieldLeavesTheBox", false, Focus::Box, 0, Focus::Box},
        TabCase{"DisabledFieldLeavesNothing", false, Focus::MainWindow, HDI_MODIFIER_SHIFT,
                Focus::MainWindow}),
    test_common::RowName());

struct CloseCase {
  const char* label;
  int32_t key;
  bool focusInField;
};

class CloseKey : public FieldDialogTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(CloseKey, EndsTheShowingAtOnceWithoutAnyButtonsCallback) {
  const CloseCase& c = GetParam();
  if (c.focusInField) {
    field.focus();
  }
  whenShown([&] {
    // Enter or Escape ends the showing; the click and the typed 5 after it come to a closed window
    // and are noted as ignored.
    windows().pressKey(c.key);
    windows().click(buttonControl);
    windows().type('5');
  });
  dialog.showModal();

  EXPECT_THAT(eventsStartingWith("endModal"), ElementsAre("endModal Update Tolvenrade"));
  EXPECT_THAT(eventsStartingWith("modal left open"), IsEmpty());
  EXPECT_THAT(eventsStartingWith("input ignored"),
              ElementsAre("input ignored: click", "input ignored: character"));
  // Only the field's own focus loss as the window closes.
  EXPECT_EQ(seenOf("button").size(), 0u);
  // Closing takes the focus from the field when it has it, which runs value-changed once.
  EXPECT_EQ(seenOf("changed").size(), c.focusInField ? 1u : 0u);
  // The typed 5 never reached the field, which keeps its starting 7.
  EXPECT_EQ(control(fieldControl).text(), "7");
}

INSTANTIATE_TEST_SUITE_P(Keys, CloseKey,
                         testing::Values(CloseCase{"Enter", HDI_KEY_ENTER, false},
                                         CloseCase{"Escape", HDI_KEY_ESCAPE, false},
                                         CloseCase{"EnterInTheField", HDI_KEY_ENTER, true},
                                         CloseCase{"EscapeInTheField", HDI_KEY_ESCAPE, true}),
                         test_common::RowName());

TEST_F(FieldDialogTest, OtherKeysAreLeftToTheControls) {
  field.focus();
  whenShown([&] {
    // A bare key press carries no character, so the field's text does not change and no changing
    // callback runs.
    windows().pressKey('A');
    windows().pressKey(HDI_KEY_LEFT);
    windows().pressKey(HDI_KEY_ESCAPE);
  });
  dialog.showModal();
  EXPECT_THAT(eventsStartingWith("endModal"), ElementsAre("endModal Update Tolvenrade"));
  EXPECT_THAT(seenOf("changing"), IsEmpty());
}

}  // namespace
