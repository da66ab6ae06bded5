/*
 * Exercises clicks on a dialog's checkbox and button while it is shown modally. Each test scripts
 * the user's clicks and keys in whenShown, shows the dialog, then inspects the callbacks run and
 * the box's state. Escape ends each showing, apart from the one a callback dismisses.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "field_dialog.hpp"
#include "row_name.hpp"

namespace {

using dialogs_test::FieldDialogTest;
using hdi::core::CheckState;
using testing::ElementsAre;
using testing::IsEmpty;

// Cases print as their label.
template <class Case>
requires requires(const Case& c) {
  c.label;
}
// Lets gtest print any case with a label member by that label alone.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.label;
}

struct FlipCase {
  const char* label;
  CheckState before;
  CheckState after;
};

class CheckboxClick : public FieldDialogTest, public testing::WithParamInterface<FlipCase> {};

// The callback reads the box's state, so it shows whether the flip happened before the callback
// ran.
TEST_P(CheckboxClick, FlipsTheStateBeforeTheCallbackRuns) {
  const FlipCase& c = GetParam();
  box.setState(c.before);
  std::vector<CheckState> inCallback;
  box.setClickCallback(kit_test::CountingCallback([&] { inCallback.push_back(box.state()); }));
  whenShown([&] {
    windows().click(boxControl);
    windows().pressKey(HDI_KEY_ESCAPE);
  });
  dialog.showModal();
  EXPECT_THAT(inCallback, ElementsAre(c.after));
  EXPECT_EQ(box.state(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    States, CheckboxClick,
    testing::Values(FlipCase{"OnToOff", hdi::core::CheckStateOn, hdi::core::CheckStateOff},
                    FlipCase{"OffToOn", hdi::core::CheckStateOff, hdi::core::CheckStateOn},
                    FlipCase{"MixedToOn", hdi::core::CheckStateMixed, hdi::core::CheckStateOn}),
    test_common::RowName());

TEST_F(FieldDialogTest, DisabledBoxAndButtonIgnoreClicks) {
  box.setEnabled(false);
  button.setEnabled(false);
  whenShown([&] {
    windows().click(boxControl);
    windows().click(buttonControl);
    windows().pressKey(HDI_KEY_ESCAPE);
  });
  dialog.showModal();
  EXPECT_THAT(seen, IsEmpty());
  // The box starts on in this fixture, and the ignored click leaves it so.
  EXPECT_EQ(box.state(), hdi::core::CheckStateOn);
}

TEST_F(FieldDialogTest, ClicksOnAnEnabledBoxAndButtonRunTheirCallbacksEachTime) {
  whenShown([&] {
    windows().click(boxControl);
    windows().click(buttonControl);
    windows().click(boxControl);
    windows().pressKey(HDI_KEY_ESCAPE);
  });
  dialog.showModal();
  EXPECT_THAT(seen,
              ElementsAre(dialogs_test::Seen{"box", "", ""}, dialogs_test::Seen{"button", "", ""},
                          dialogs_test::Seen{"box", "", ""}));
  // Two clicks flip the box from on to off and back to on.
  EXPECT_EQ(box.state(), hdi::core::CheckStateOn);
}

TEST_F(FieldDialogTest, ClickCallbackIsNotReEntered) {
  int runs = 0;
  button.setClickCallback(kit_test::CountingCallback([&] {
    ++runs;
    // A click sent while the callback runs must not start it again.
    windows().click(buttonControl);
  }));
  whenShown([&] {
    windows().click(buttonControl);
    windows().pressKey(HDI_KEY_ESCAPE);
  });
  dialog.showModal();
  EXPECT_EQ(runs, 1);
}

TEST_F(FieldDialogTest, CallbackMayReplaceItselfWhileItRuns) {
  int first = 0;
  int second = 0;
  button.setClickCallback(kit_test::CountingCallback([&] {
    ++first;
    // The replacement takes effect for the next click, not for the one running.
    button.setClickCallback(kit_test::CountingCallback([&] { ++second; }));
  }));
  whenShown([&] {
    windows().click(buttonControl);
    windows().click(buttonControl);
    windows().pressKey(HDI_KEY_ESCAPE);
  });
  dialog.showModal();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(FieldDialogTest, DismissFromACallbackEndsTheShowingOnceTheCallbackReturns) {
  button.setClickCallback(kit_test::CountingCallback([&] {
    // The callback still finishes after dismiss; the showing ends only once it returns.
    dialog.dismiss();
    host.timeline.push_back("callback goes on");
  }));
  whenShown([&] {
    windows().click(buttonControl);
    // Comes after the window has ended, so it is noted as ignored input and the box's callback
    // never runs.
    windows().click(boxControl);
  });
  dialog.showModal();
  EXPECT_THAT(host.timeline,
              testing::IsSupersetOf({"endModal Update Tolvenrade", "callback goes on"}));
  EXPECT_THAT(eventsStartingWith("input ignored"), ElementsAre("input ignored: click"));
  EXPECT_THAT(seenOf("box"), IsEmpty());
}

}  // namespace
